#pragma once

#include "UIComponents/Process/ProcessInteractor.h"

namespace quorvex {

/// Starts processes, and sends the steps of one running process to the mediator of its kind. An operation that the
/// kind does not have is a `DefaultError`, and sends nothing.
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
    /// Sends `operation` to the mediator of the process's kind if that kind is one of `Served`.
    template <class Served, class Operation>
    Step send(const Operation& operation);

    ProcessIdentifier m_processId;
};

} // namespace quorvex
