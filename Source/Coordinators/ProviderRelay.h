#pragma once

#include "Modules/EnterOauthCode/EnterOauthCodeModule.h"

namespace quorvex {

/// The output of the three provider screens: it passes their requests to the host, and the host's answers back to
/// whichever screen still waits. Any of its handlers may destroy it.
class ProviderRelay : public EnterSberIdCodeModuleOutput,
                      public EnterVkIdCodeModuleOutput,
                      public EnterEsiaCodeModuleOutput {
public:
    /// The screen for the provider that `parameters` name; no view for Apple or an unknown provider.
    [[nodiscard]] ProcessModule makeProviderModule(const StepContext& step, const OauthCodeParameters& parameters);

    void continueVkAuth(const std::optional<SilentToken>& silentToken);

protected:
    virtual void requestSberAuth(const SberAuthRequest& request, std::function<void(bool)> completion) = 0;
    virtual void requestVkAuth(const VkAuthRequest& request) = 0;
    virtual void requestEsiaAuth(const EsiaAuthRequest& request,
                                 std::function<void(std::optional<EsiaAuth>)> completion) = 0;
    virtual void providerDidCancel() = 0;

private:
    void enterSberIdCodeModuleRequestSberAuth(EnterSberIdCodeModuleInput& module, const SberAuthRequest& request) final;
    void enterVkIdCodeModuleRequestVkAuth(EnterVkIdCodeModuleInput& module, const VkAuthRequest& request) final;
    void enterEsiaCodeModuleRequestEsiaAuth(EnterEsiaCodeModuleInput& module, const EsiaAuthRequest& request) final;
    void enterSberIdCodeModuleDidCancel() final { providerDidCancel(); }
    void enterVkIdCodeModuleDidCancel() final { providerDidCancel(); }
    void enterEsiaCodeModuleDidCancel() final { providerDidCancel(); }

    WeakRef<EnterVkIdCodeModuleInput> m_enterVkIdCodeModuleInput;
};

} // namespace quorvex
