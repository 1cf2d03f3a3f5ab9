/*
 * Ties each kind of process to its JSON, then folds every kind into the one type that screens
 * hold. Each codeJson overload passes codeProcess the tags of its own steps, and codeProcess codes
 * the shared envelope before the step. The tags belong to a kind: the same step type can have
 * another tag, or other keys, in another process. The Process constructor then moves the step into
 * a shared constant ProcessStep, which the accessors at the end query by type.
 */
#include "Models/Process.h"

#include "Models/Json.h"

namespace quorvex {
namespace {

/// The envelope and the step stand side by side in one flat object.
template <class Kind, class... Steps>
void codeProcess(JsonCoder& json, Kind& process, When<Steps>... steps)
{
    // The step's own keys land beside these, so a step that used id, expireAt, addToBackStack or
    // step as a key would collide with the envelope.
    json("id", process.id);
    json("expireAt", process.expireAt);
    json("addToBackStack", process.addToBackStack);
    json.oneOf("step", process.step, steps..., otherwise<step::Unknown>);
}

// Takes the place of the usual ChooseAccount coding in a login, reading the list through
// lossyArray; password recovery keeps the plain form.
void codeReadableAccounts(JsonCoder& json, step::ChooseAccount& step)
{
    json.lossyArray("accounts", step.accounts);
}

void codeChangedEmail(JsonCoder& json, step::ConfirmEmail& step)
{
    // Codes the common keys first, then the flag. The shared overload never touches the flag, so
    // in other processes it keeps the value it was built with.
    codeJson(json, step);
    json("isCurrentUserAccountEmail", step.isCurrentUserAccountEmail);
}

void codeChangedPhone(JsonCoder& json, step::ConfirmPhone& step)
{
    // The same extension as for e-mail: only a phone change carries this flag, so it stays out of
    // the shared overload.
    codeJson(json, step);
    json("isCurrentUserAccountPhone", step.isCurrentUserAccountPhone);
}

// A phone change codes the calling codes without prefilledPhone, which the shared SetPhone
// overload would also code.
void codeCountriesAlone(JsonCoder& json, step::SetPhone& step)
{
    json("countryCallingCodes", step.countryCallingCodes);
}

} // namespace

// clang-format off
void codeJson(JsonCoder& json, LoginProcess& process)
{
    // SignInSuccess goes under LoginSuccess here, but under EnrollmentSuccess and MigrationSuccess
    // in those processes. All three give the same C++ type, so code that looks for a signed-in
    // user needs one check.
    codeProcess(json, process,
                When<step::EnterIdentifier>{"EnterIdentifier"},
                When<step::ConfirmPhone>{"ConfirmPhone"},
                When<step::ConfirmEmail>{"ConfirmEmail"},
                When<step::ChooseAccount>{"ChooseAccount", codeReadableAccounts},
                When<step::EnterPassword>{"EnterPassword"},
                When<step::AcquireAuthorization>{"AcquireAuthorization"},
                When<step::EnterOauthCode>{"EnterOauthCode"},
                When<step::SignInSuccess>{"LoginSuccess"},
                When<step::Failure>{"LoginFailure"});
}

void codeJson(JsonCoder& json, EnrollmentProcess& process)
{
    // With noKeys, AcquireAuthorization is coded by its tag alone here, whereas login and
    // migration also code its applicationInfo.
    codeProcess(json, process,
                When<step::SetPhone>{"SetPhone"},
                When<step::ConfirmPhone>{"ConfirmPhone"},
                When<step::SetPassword>{"SetPassword"},
                When<step::SuggestAccount>{"SuggestAccount"},
                When<step::SetEmail>{"SetEmail"},
                When<step::ConfirmEmail>{"ConfirmEmail"},
                When<step::AcquireAuthorization>{"AcquireAuthorization", noKeys},
                When<step::SignInSuccess>{"EnrollmentSuccess"},
                When<step::Failure>{"EnrollmentFailure"});
}

void codeJson(JsonCoder& json, MigrationProcess& process)
{
    // The tags SetPhone and SetEmail stand for the PickOrSet types here, which carry an inputType.
    // In an enrollment the same tags mean step::SetPhone and step::SetEmail, so stepAs must ask
    // for the type that fits the process.
    codeProcess(json, process,
                When<step::PickOrSetPhone>{"SetPhone"},
                When<step::ConfirmPhone>{"ConfirmPhone"},
                When<step::SetPassword>{"SetPassword"},
                When<step::PickOrSetEmail>{"SetEmail"},
                When<step::ConfirmEmail>{"ConfirmEmail"},
                When<step::SetDrumveldToken>{"SetDrumveldToken"},
                When<step::AcquireAuthorization>{"AcquireAuthorization"},
                When<step::SignInSuccess>{"MigrationSuccess"},
                When<step::Failure>{"MigrationFailure"});
}

void codeJson(JsonCoder& json, PasswordRecoveryProcess& process)
{
    // SetPassword has no keys here, so isEmailSet says nothing about a recovery. RecoverySuccess
    // is a type apart from Success and SignInSuccess.
    codeProcess(json, process,
                When<step::EnterPhone>{"EnterPhone"},
                When<step::ChooseAccount>{"ChooseAccount"},
                When<step::ConfirmPhone>{"ConfirmPhone"},
                When<step::ConfirmEmail>{"ConfirmEmail"},
                When<step::SetPassword>{"SetPassword", noKeys},
                When<step::RecoverySuccess>{"Success"},
                When<step::Failure>{"Failure"});
}

void codeJson(JsonCoder& json, ChangeEmailProcess& process)
{
    // EnterPassword and SetEmail come as bare tags, so their account and prefilledEmail are not
    // filled from JSON in this process.
    codeProcess(json, process,
                When<step::EnterPassword>{"EnterPassword", noKeys},
                When<step::ConfirmPhone>{"ConfirmPhone"},
                When<step::ConfirmEmail>{"ConfirmEmail", codeChangedEmail},
                When<step::SetEmail>{"SetEmail", noKeys},
                When<step::Success>{"Success"},
                When<step::Failure>{"Failure"});
}

void codeJson(JsonCoder& json, ChangePasswordProcess& process)
{
    // Both password steps are bare tags, while the two confirmations use the shared overloads
    // without the current-account flags.
    codeProcess(json, process,
                When<step::ConfirmEmail>{"ConfirmEmail"},
                When<step::ConfirmPhone>{"ConfirmPhone"},
                When<step::SetPassword>{"SetPassword", noKeys},
                When<step::EnterPassword>{"EnterPassword", noKeys},
                When<step::Success>{"Success"},
                When<step::Failure>{"Failure"});
}

void codeJson(JsonCoder& json, ChangePhoneProcess& process)
{
    // Both steps that take input need their own function here: one adds a key to the shared form,
    // the other drops one.
    codeProcess(json, process,
                When<step::ConfirmPhone>{"ConfirmPhone", codeChangedPhone},
                When<step::SetPhone>{"SetPhone", codeCountriesAlone},
                When<step::Success>{"Success"},
                When<step::Failure>{"Failure"});
}

void codeJson(JsonCoder& json, ConnectSocialAccountProcess& process)
{
    codeProcess(json, process,
                When<step::EnterOauthCode>{"EnterOauthCode"},
                When<step::Success>{"Success"},
                When<step::Failure>{"Failure"});
}
// clang-format on

template <ProcessType kind, class Step>
Process::Process(ProcessOf<kind, Step> process)
    : m_id{kind, process.id}
    , m_expireAt(std::move(process.expireAt))
    , m_addToBackStack(process.addToBackStack)
    , m_step(std::visit(
          []<class Any>(Any&& step) -> std::shared_ptr<const ProcessStep> {
              // A step that `ProcessStep` lacks has already stopped the build, with a message of ours.
              if constexpr (isAlternative<std::remove_cvref_t<Any>, ProcessStep>)
                  return std::make_shared<const ProcessStep>(std::forward<Any>(step));
              else
                  return nullptr;
          },
          std::move(process.step)))
{
}

// The constructor template is defined in this file and only declared in the header, so each kind
// must be instantiated here or its callers fail to link. A new kind needs a line here as well as
// its alias and its codeJson.
template Process::Process(LoginProcess);
template Process::Process(EnrollmentProcess);
template Process::Process(MigrationProcess);
template Process::Process(PasswordRecoveryProcess);
template Process::Process(ChangeEmailProcess);
template Process::Process(ChangePasswordProcess);
template Process::Process(ChangePhoneProcess);
template Process::Process(ConnectSocialAccountProcess);

std::optional<QString> Process::accessToken() const
{
    // stepAs gives null for any other step, so Success and RecoverySuccess yield no token even
    // though their processes ended well.
    const auto* success = stepAs<step::SignInSuccess>();
    return success ? std::optional(success->accessToken) : std::nullopt;
}

std::optional<BindSocialAccountResult> Process::bindSocialAccountResult() const
{
    const auto* success = stepAs<step::SignInSuccess>();
    // The field is itself optional and is passed on as it is. An empty result therefore means
    // either that the step is no SignInSuccess or that the sign-in came without a binding result.
    return success ? success->bindSocialAccountResult : std::nullopt;
}

std::optional<ProcessFailureError> Process::failureError() const
{
    const auto* failure = stepAs<step::Failure>();
    // Empty means that the process is not at a Failure step, not that it has succeeded: it may
    // still be running.
    return failure ? std::optional(failure->error) : std::nullopt;
}

} // namespace quorvex
