/*
 * Makes the code screen for a sign-in provider, with the relay as its output, and carries the
 * screen's request to the virtual functions of the subclass. The answers for Sber and Esia come
 * back through a completion, the one for VK through a separate call of `continueVkAuth`.
 */
#include "Coordinators/ProviderRelay.h"

#include "Platform/Async/Overloaded.h"

namespace quorvex {

ProcessModule ProviderRelay::makeProviderModule(const StepContext& step, const OauthCodeParameters& parameters)
{
    return match(
        parameters.value,
        [&](const OauthCodeParameters::Sber& sber) {
            return EnterSberIdCodeAssembly::makeModule({step, sber}, this);
        },
        [&](const OauthCodeParameters::VKID& vk) {
            return EnterVkIdCodeAssembly::makeModule({step, vk}, this);
        },
        [&](const OauthCodeParameters::Esia& esia) {
            return EnterEsiaCodeAssembly::makeModule({step, esia}, this);
        },
        [](const OauthCodeParameters::Apple&) { return ProcessModule{}; },
        [](const OauthCodeParameters::Unknown&) { return ProcessModule{}; });
}

void ProviderRelay::continueVkAuth(const std::optional<SilentToken>& silentToken)
{
    if (m_enterVkIdCodeModuleInput)
        m_enterVkIdCodeModuleInput->continueAuth(silentToken);
}

void ProviderRelay::enterSberIdCodeModuleRequestSberAuth(EnterSberIdCodeModuleInput& module,
                                                         const SberAuthRequest& request)
{
    // The completion holds a weak reference to the screen and nothing of the relay, so it may
    // outlive both.
    requestSberAuth(request, [screen = WeakRef(&module)](bool isHandledByHost) {
        if (screen && !isHandledByHost)
            screen->webAuth();
    });
}

void ProviderRelay::enterVkIdCodeModuleRequestVkAuth(EnterVkIdCodeModuleInput& module, const VkAuthRequest& request)
{
    // Stored before the request goes out, so that an answer given during that call already finds
    // its screen; a later request replaces it.
    m_enterVkIdCodeModuleInput = &module;
    requestVkAuth(request);
}

void ProviderRelay::enterEsiaCodeModuleRequestEsiaAuth(EnterEsiaCodeModuleInput& module, const EsiaAuthRequest& request)
{
    // An answer continues the screen, an empty one sends it to the web, and with the screen gone
    // neither happens.
    requestEsiaAuth(request, [screen = WeakRef(&module)](const std::optional<EsiaAuth>& auth) {
        if (screen && auth)
            screen->continueAuth(*auth);
        else if (screen)
            screen->webAuth();
    });
}

} // namespace quorvex
