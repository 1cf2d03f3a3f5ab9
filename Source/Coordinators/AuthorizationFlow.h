#pragma once

#include "Coordinators/ChangeEmailFlow.h"
#include "Coordinators/PasswordRecoveryFlow.h"
#include "Coordinators/ProviderRelay.h"
#include "Modules/AccounNotConnected/AccounNotConnectedModule.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>

namespace quorvex {

/// A sign-in, registration or migration. Its screens may turn one of the three into another, and it may run a password
/// recovery or the adding of an e-mail over itself.
class AuthorizationFlow final : public ProcessFlow, public ProviderRelay, public AccounNotConnectedModuleOutput {
public:
    AuthorizationFlow(AuthorizationCoordinator* coordinator, const AuthorizationProcessType& processType,
                      const Config& config, const Customization& customization);

    /// Restarts, and tells the host if that fails.
    void restartOrFail(ProcessType type, const std::optional<QString>& loginOauthProcessId = {});

private:
    using Delegate = AuthorizationCoordinatorDelegate;
    using Kinds = FlowKinds<LoginProcess, EnrollmentProcess, MigrationProcess>;

    /// What the user has agreed to since the last restart.
    struct Consents {
        bool phoneOffersAccepted = false;
        bool emailOffersAccepted = false;
        bool isUserAgreementPresented = false;
    };

    /// Tells the coordinator's delegate, if it has one, with the coordinator before the arguments.
    template <class Operation, class... Arguments>
    void tellHost(Operation operation, const Arguments&... arguments)
    {
        tell(m_coordinator->delegate(), operation, *m_coordinator, arguments...);
    }

    [[nodiscard]] bool runs(ProcessType type) const override;
    void willRestart() override;
    void restartOrPresentError(ProcessType type);

    // The steps that no other flow has.
    ProcessModule makeModule(const Process& process) override;
    ProcessModule makeMigrationPhoneModule(const StepContext& context, const PhoneInputType& input);
    ProcessModule makeMigrationEmailModule(const StepContext& context, const EmailInputType& input);
    ProcessModule makeFailureModule(const Process& process, const ProcessFailureError& error);

    // From the token to the host.
    bool finishIfDone(const Process& process) override;
    void didReadAccount(const AuthorizationResult& result);
    void requestEmail(const AuthorizationResult& result);
    void closeEmailRequest();
    void completeAuthorization(const AuthorizationResult& result);

    void processModuleDidReceive(ProcessModuleInput& module, const Process& process) override;
    void enterPasswordModuleDidPressPasswordRecovery(ProcessModuleInput& module) override;
    void setUpPhoneModuleDidAcceptOffers(bool isAccepted) override { m_consents.phoneOffersAccepted = isAccepted; }
    void setEmailModuleDidAcceptOffers(bool isAccepted) override { m_consents.emailOffersAccepted = isAccepted; }
    void simpleInformationModuleDidPressSubmit() override;
    void appleAccounNotConnectedModuleDidPressEnroll(const QString& processId) override;
    void appleAccounNotConnectedModuleDidPressLogin(const QString& processId) override;

    void requestSberAuth(const SberAuthRequest& request, std::function<void(bool)> completion) override;
    void requestVkAuth(const VkAuthRequest& request) override;
    void requestEsiaAuth(const EsiaAuthRequest& request,
                         std::function<void(std::optional<EsiaAuth>)> completion) override;
    void providerDidCancel() override;

    AuthorizationCoordinator* const m_coordinator; ///< Its owner.
    Consents m_consents;
    WeakRef<ProcessModuleInput> m_drumveldPage;
    std::unique_ptr<QObject> m_accountRead; ///< Owns the read that follows the token, and stays until a restart.
    std::unique_ptr<PasswordRecoveryFlow> m_recovery;
    std::unique_ptr<ChangeEmailFlow> m_emailRequest;
};

} // namespace quorvex
