#pragma once

// How screens and flows reach the service. A screen serves several kinds of process; the choice among their mediators
// is made here, once. What a kind does not have, or has only with a user's token that is missing, is a `DefaultError`.

#include "Models/RequestBodies.h"
#include "Platform/Async/Promise.h"
#include "Services/Process/StartedProcess.h"
#include "UIComponents/Process/Dependencies.h"

namespace quorvex {

/// Starts processes. Each mediator is made on first use and kept; destroying the interactor cancels what is under way.
class ProcessInteractor {
public:
    using Start = Promise<Started<Process>>;

    explicit ProcessInteractor(const Dependencies& dependencies);
    ~ProcessInteractor();

    [[nodiscard]] const Dependencies& dependencies() const { return m_dependencies; }

    /// The plain start of that kind. A login or an enrollment may continue an earlier login through a provider.
    Start startProcess(ProcessType type, const std::optional<QString>& loginOauthProcessId = {});
    Start startLogin(const LoginType& type);
    Start startMigration(const MigrationType& type);

protected:
    struct Mediators;
    const Dependencies m_dependencies;
    const std::unique_ptr<Mediators> m_mediators;
};

/// Also sends the steps of one running process.
class StepInteractor final : public ProcessInteractor {
public:
    using Step = Promise<Process>;

    explicit StepInteractor(const StepContext& step);

    [[nodiscard]] const ProcessIdentifier& processId() const { return m_processId; }
    void setProcessId(const ProcessIdentifier& processId) { m_processId = processId; }

    Step submitIdentifier(const QString& identifier);
    Step enterPhone(const QString& phone);
    Step chooseAccount(const QString& uid);
    Step skipSuggestAccount();

    Step confirmPhone(const QString& code);
    Step resendPhoneConfirmationCode();
    Step rejectConfirmPhoneAsUnable();
    Step confirmEmail(const QString& code);
    Step resendEmailConfirmationCode();
    Step rejectConfirmEmailAsUnable();

    Step submitPassword(const QString& password);
    Step rejectSubmitPasswordAsUnable();
    Step setPassword(const QString& password);

    Step setPhone(const QString& phone, const QString& countryCode);
    Step setEmail(const QString& email);
    /// A migration's suggestion, in place of a typed value.
    Step setPhone(const SetPhoneType& choice);
    Step setEmail(const SetEmailType& choice);

    Step sendDrumveldToken(const QString& token);
    Step enterOauthCode(const EnterCodeData& data);
    Step fetchAccessToken();

private:
    template <class Operation>
    Step send(const Operation& operation);

    ProcessIdentifier m_processId;
};

} // namespace quorvex
