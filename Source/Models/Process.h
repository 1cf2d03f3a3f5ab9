#pragma once

// The processes that the identity service drives: one envelope, and the steps that each kind can be at.

#include "Models/Steps.h"

#include <Quorvex/ProcessType.h>

#include <memory>

namespace quorvex {

/// The handle that a step screen keeps of its process.
struct ProcessIdentifier {
    ProcessType type;
    QString value;
};

/// A step of any kind of process.
using ProcessStep =
    std::variant<step::Unknown, step::EnterIdentifier, step::EnterPhone, step::SetDrumveldToken, step::ConfirmPhone,
                 step::ConfirmEmail, step::ChooseAccount, step::SuggestAccount, step::EnterPassword, step::SetPassword,
                 step::SetPhone, step::SetEmail, step::PickOrSetPhone, step::PickOrSetEmail, step::AcquireAuthorization,
                 step::EnterOauthCode, step::SignInSuccess, step::RecoverySuccess, step::Success, step::Failure>;

/// Whether `Step` is one of the alternatives of the variant `Steps`.
template <class Step, class Steps>
constexpr bool isAlternative = false;

template <class Step, class... Steps>
constexpr bool isAlternative<Step, std::variant<Steps...>> = (std::is_same_v<Step, Steps> || ...);

namespace detail {

/// Stops the build at a step of a kind that `ProcessStep` lacks, with the step in the first line of the message.
template <class Step>
struct StepOfAnyKind {
    static_assert(isAlternative<Step, ProcessStep>, "A kind of process has a step that ProcessStep lacks");
    static constexpr bool isChecked = true;
};

template <class Steps>
constexpr bool areStepsOfAnyKind = false;

template <class... Steps>
constexpr bool areStepsOfAnyKind<std::variant<Steps...>> = (StepOfAnyKind<Steps>::isChecked && ...);

} // namespace detail

/// The state of a running process of one kind.
template <ProcessType kind, class Step>
struct ProcessOf {
    static_assert(detail::areStepsOfAnyKind<Step>);

    static constexpr ProcessType type = kind;

    QString id;
    QDateTime expireAt;
    bool addToBackStack = false;
    Step step;
};

using LoginProcessStep = std::variant<step::Unknown, step::EnterIdentifier, step::ConfirmPhone, step::ConfirmEmail,
                                      step::ChooseAccount, step::EnterPassword, step::AcquireAuthorization,
                                      step::EnterOauthCode, step::SignInSuccess, step::Failure>;
using LoginProcess = ProcessOf<ProcessType::login, LoginProcessStep>;

using EnrollmentProcessStep =
    std::variant<step::Unknown, step::SetPhone, step::ConfirmPhone, step::SetPassword, step::SuggestAccount,
                 step::SetEmail, step::ConfirmEmail, step::AcquireAuthorization, step::SignInSuccess, step::Failure>;
using EnrollmentProcess = ProcessOf<ProcessType::enrollment, EnrollmentProcessStep>;

using MigrationProcessStep = std::variant<step::Unknown, step::PickOrSetPhone, step::ConfirmPhone, step::SetPassword,
                                          step::PickOrSetEmail, step::ConfirmEmail, step::SetDrumveldToken,
                                          step::AcquireAuthorization, step::SignInSuccess, step::Failure>;
using MigrationProcess = ProcessOf<ProcessType::migration, MigrationProcessStep>;

using PasswordRecoveryProcessStep =
    std::variant<step::Unknown, step::EnterPhone, step::ChooseAccount, step::ConfirmPhone, step::ConfirmEmail,
                 step::SetPassword, step::RecoverySuccess, step::Failure>;
using PasswordRecoveryProcess = ProcessOf<ProcessType::passwordRecovery, PasswordRecoveryProcessStep>;

using ChangeEmailProcessStep = std::variant<step::Unknown, step::EnterPassword, step::ConfirmPhone, step::ConfirmEmail,
                                            step::SetEmail, step::Success, step::Failure>;
using ChangeEmailProcess = ProcessOf<ProcessType::changeEmail, ChangeEmailProcessStep>;

using ChangePasswordProcessStep = std::variant<step::Unknown, step::ConfirmEmail, step::ConfirmPhone, step::SetPassword,
                                               step::EnterPassword, step::Success, step::Failure>;
using ChangePasswordProcess = ProcessOf<ProcessType::changePassword, ChangePasswordProcessStep>;

using ChangePhoneProcessStep =
    std::variant<step::Unknown, step::ConfirmPhone, step::SetPhone, step::Success, step::Failure>;
using ChangePhoneProcess = ProcessOf<ProcessType::changePhone, ChangePhoneProcessStep>;

using ConnectSocialAccountProcessStep = std::variant<step::Unknown, step::EnterOauthCode, step::Success, step::Failure>;
using ConnectSocialAccountProcess = ProcessOf<ProcessType::connectSocialAccount, ConnectSocialAccountProcessStep>;

void codeJson(JsonCoder& json, LoginProcess& process);
void codeJson(JsonCoder& json, EnrollmentProcess& process);
void codeJson(JsonCoder& json, MigrationProcess& process);
void codeJson(JsonCoder& json, PasswordRecoveryProcess& process);
void codeJson(JsonCoder& json, ChangeEmailProcess& process);
void codeJson(JsonCoder& json, ChangePasswordProcess& process);
void codeJson(JsonCoder& json, ChangePhoneProcess& process);
void codeJson(JsonCoder& json, ConnectSocialAccountProcess& process);

/// A running process of any kind, as screens and coordinators pass it on. Immutable, and cheap to copy.
class Process {
public:
    template <ProcessType kind, class Step>
    Process(ProcessOf<kind, Step> process);

    [[nodiscard]] const ProcessIdentifier& id() const { return m_id; }
    [[nodiscard]] const QDateTime& expireAt() const { return m_expireAt; }
    [[nodiscard]] bool addToBackStack() const { return m_addToBackStack; }
    [[nodiscard]] const ProcessStep& step() const { return *m_step; }

    /// The current step if it is a `Step`, otherwise null.
    template <class Step>
    [[nodiscard]] const Step* stepAs() const
    {
        return std::get_if<Step>(m_step.get());
    }

    [[nodiscard]] std::optional<QString> accessToken() const;
    [[nodiscard]] std::optional<BindSocialAccountResult> bindSocialAccountResult() const;
    [[nodiscard]] std::optional<ProcessFailureError> failureError() const;

private:
    ProcessIdentifier m_id;
    QDateTime m_expireAt;
    bool m_addToBackStack;
    std::shared_ptr<const ProcessStep> m_step;
};

} // namespace quorvex
