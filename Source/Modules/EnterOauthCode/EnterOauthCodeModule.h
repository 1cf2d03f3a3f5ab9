#pragma once

// The three screens that get a code from an outside provider, for a sign-in or for binding its account.

#include "UIComponents/Process/ProcessModule.h"

#include <Quorvex/Ui/ProviderRequests.h>

namespace quorvex {

struct EnterSberIdCodeModuleInputData {
    StepContext step;
    OauthCodeParameters::Sber parameters;
};

class EnterSberIdCodeModuleInput : public virtual ProcessModuleInput {
public:
    /// Opens the bank's application if it is installed, or else its page in the system's browser.
    virtual void webAuth() = 0;
};

class EnterSberIdCodeModuleOutput : public virtual ProcessModuleOutput {
public:
    virtual void enterSberIdCodeModuleRequestSberAuth(EnterSberIdCodeModuleInput& module,
                                                      const SberAuthRequest& request) = 0;
    virtual void enterSberIdCodeModuleDidCancel() = 0;
};

struct EnterVkIdCodeModuleInputData {
    StepContext step;
    OauthCodeParameters::VKID parameters;
};

class EnterVkIdCodeModuleInput : public virtual ProcessModuleInput {
public:
    virtual void continueAuth(const std::optional<SilentToken>& silentToken) = 0;
};

class EnterVkIdCodeModuleOutput : public virtual ProcessModuleOutput {
public:
    virtual void enterVkIdCodeModuleRequestVkAuth(EnterVkIdCodeModuleInput& module, const VkAuthRequest& request) = 0;
    virtual void enterVkIdCodeModuleDidCancel() = 0;
};

struct EnterEsiaCodeModuleInputData {
    StepContext step;
    OauthCodeParameters::Esia parameters;
};

class EnterEsiaCodeModuleInput : public virtual ProcessModuleInput {
public:
    virtual void continueAuth(const EsiaAuth& auth) = 0;
    /// Shows the provider's page in the in-app browser.
    virtual void webAuth() = 0;
};

class EnterEsiaCodeModuleOutput : public virtual ProcessModuleOutput {
public:
    virtual void enterEsiaCodeModuleRequestEsiaAuth(EnterEsiaCodeModuleInput& module,
                                                    const EsiaAuthRequest& request) = 0;
    virtual void enterEsiaCodeModuleDidCancel() = 0;
};

namespace EnterSberIdCodeAssembly {

ProcessModule makeModule(const EnterSberIdCodeModuleInputData& inputData, EnterSberIdCodeModuleOutput* moduleOutput);

} // namespace EnterSberIdCodeAssembly

namespace EnterVkIdCodeAssembly {

ProcessModule makeModule(const EnterVkIdCodeModuleInputData& inputData, EnterVkIdCodeModuleOutput* moduleOutput);

} // namespace EnterVkIdCodeAssembly

namespace EnterEsiaCodeAssembly {

ProcessModule makeModule(const EnterEsiaCodeModuleInputData& inputData, EnterEsiaCodeModuleOutput* moduleOutput);

} // namespace EnterEsiaCodeAssembly

} // namespace quorvex
