/*
 * Leaves the provider's sign-in to the host: requestAuth hands over the client id and state, and
 * the host answers through continueAuth. A token is turned into a code submission, and its absence
 * into a failure.
 */
#include "Modules/EnterOauthCode/EnterVkIdCodePresenter.h"

#include "Models/ConfigQueries.h"
#include "Services/UrlProvider/UrlProvider.h"

namespace quorvex {

EnterVkIdCodePresenter::EnterVkIdCodePresenter(kit::ViewInput& view, const EnterVkIdCodeModuleInputData& inputData,
                                               EnterVkIdCodeModuleOutput* moduleOutput)
    : EnterOauthCodePresenter(view, inputData.step, moduleOutput, EnterOauthCodeTexts::vkId)
    , m_parameters(inputData.parameters)
    , m_moduleOutput(moduleOutput)
{
}

void EnterVkIdCodePresenter::continueAuth(const std::optional<SilentToken>& silentToken)
{
    const auto redirect = redirectUrl(config(), UrlProvider::zelvanta().host());
    // Both are needed: without a token there is no code, and without a redirect address the
    // submission cannot be filled in.
    if (!silentToken || !redirect)
        return handleProccessError();
    // The state is the one issued with the step, while the code and session id come from the
    // token, whose uuid serves as the session id.
    submit({EnterCodeData::Vk{.code = silentToken->code,
                              .state = m_parameters.state,
                              .redirectUrl = *redirect,
                              .sessionId = silentToken->uuid}});
}

void EnterVkIdCodePresenter::requestAuth()
{
    if (m_moduleOutput)
        m_moduleOutput->enterVkIdCodeModuleRequestVkAuth(
            *this, {.clientId = m_parameters.clientId, .state = m_parameters.state});
}

void EnterVkIdCodePresenter::reportCancel()
{
    if (m_moduleOutput)
        m_moduleOutput->enterVkIdCodeModuleDidCancel();
}

} // namespace quorvex
