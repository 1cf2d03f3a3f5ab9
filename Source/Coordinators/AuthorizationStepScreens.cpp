// Which screen each step of a sign-in, a registration or a migration gets, beyond those that other flows have too.

#include "Coordinators/AuthorizationFlow.h"
#include "Coordinators/CommonStepScreens.h"
#include "Models/Event.h"
#include "Modules/AccountList/AccountListModule.h"
#include "Modules/ChoosedOption/ChoosedOptionModule.h"
#include "Modules/ConfirmScope/ConfirmScopeModule.h"
#include "Modules/DVTokenWebView/DVTokenWebViewModule.h"
#include "Modules/EnterIdentifier/EnterIdentifierModule.h"
#include "Modules/NotRegisteredAccount/NotRegisteredAccountModule.h"

namespace quorvex {
namespace {

using EmailPreset = SetEmailModuleInputData::Preset;

/// For a step that offers no way of input. The user can only go back or leave.
ProcessModule blankScreen()
{
    return {std::make_unique<kit::ViewController>()};
}

template <class T>
bool hasAny(const std::optional<std::vector<T>>& list)
{
    // A list that is absent and one that is empty count alike.
    return list && !list->empty();
}

} // namespace

bool AuthorizationFlow::runs(ProcessType type) const
{
    // Kinds serves here and in makeModule, so the accepted types and the choice of screens rest on
    // one list.
    return Kinds::has(type);
}

ProcessModule AuthorizationFlow::makeModule(const Process& process)
{
    const StepContext context = stepContext(process);
    // Reaching the password step is what counts as having been shown the user agreement;
    // finishIfDone reports it as userAgreementAccepted. Only a restart clears it.
    if (process.stepAs<step::SetPassword>())
        m_consents.isUserAgreementPresented = true;

    return Kinds::screenFor(
        process, [&](const step::EnterIdentifier&) { return EnterIdentifierAssembly::makeModule({context}, this); },
        [&](const step::SuggestAccount& step) {
            return AccountListAssembly::makeModule({context, step.accounts}, this);
        },
        [&](const step::SetEmail& step) {
            return SetEmailAssembly::makeModule({context, EmailPreset::enrollment, step.prefilledEmail}, this);
        },
        [&](const step::PickOrSetPhone& step) { return makeMigrationPhoneModule(context, step.inputType); },
        [&](const step::PickOrSetEmail& step) { return makeMigrationEmailModule(context, step.inputType); },
        [&](const step::SetDrumveldToken&) {
            ProcessModule page = DVTokenWebViewAssembly::makeModule({context}, this);
            // Lets processModuleDidReceive recognise answers from this page. The reference is
            // weak, so it doesn't keep the page alive.
            m_drumveldPage = page.input;
            return page;
        },
        [&](const step::AcquireAuthorization& step) {
            // The scope screen needs the application's data, and an empty optional must not be
            // dereferenced below.
            if (!step.applicationInfo)
                throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
            return ConfirmScopeAssembly::makeModule({context, *step.applicationInfo}, this);
        },
        [&](const step::EnterOauthCode& step) {
            // Without a URL scheme no provider is tried. The empty module then fails the check
            // below, just as a provider without a view does.
            ProcessModule provider =
                config().urlScheme ? makeProviderModule(context, step.parameters) : ProcessModule{};
            if (!provider.view)
                throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
            return provider;
        },
        [&](const step::Failure& step) { return makeFailureModule(process, step.error); },
        FinishesAt<step::SignInSuccess>{}, CommonStepScreens(context, *this));
}

ProcessModule AuthorizationFlow::makeMigrationPhoneModule(const StepContext& context, const PhoneInputType& input)
{
    // A suggestion wins over raw input: with one suggested phone and one raw entry, the choice of
    // suggestions is shown. If both lists are absent or empty, the screen stays blank.
    if (hasAny(input.suggestion))
        return ChoosePhoneAssembly::makeModule({context, *input.suggestion}, this);
    return hasAny(input.raw) ? SetUpPhoneAssembly::makeModule({context, *input.raw}, this) : blankScreen();
}

ProcessModule AuthorizationFlow::makeMigrationEmailModule(const StepContext& context, const EmailInputType& input)
{
    if (hasAny(input.suggestion))
        return ChooseEmailAssembly::makeModule({context, *input.suggestion}, this);
    // Unlike the phone's, raw e-mail input only has to be present; its content is neither checked
    // nor passed on.
    return input.raw ? SetEmailAssembly::makeModule({context, EmailPreset::migration}, this) : blankScreen();
}

ProcessModule AuthorizationFlow::makeFailureModule(const Process& process, const ProcessFailureError& error)
{
    const ProcessIdentifier& id = process.id();
    const auto* unbound = std::get_if<ProcessFailureError::OauthAccountNotConnected>(&error.value);
    // All three must hold. After appleAccounNotConnectedModuleDidPressLogin the social account is
    // gone, so the same error in the next login gets the common failure screen.
    if (const auto& provider = dependencies().socialAccount; unbound && provider && id.type == ProcessType::login)
        return AccounNotConnectedAssembly::makeModule(
            {id.value, *provider, unbound->phone, unbound->email, customization()}, this);

    if (id.type == ProcessType::migration && error.is<ProcessFailureError::NotRegistered>())
        return NotRegisteredAccountAssembly::makeModule({dependencies()}, this);
    // This only tracks. The screen comes from the common failure below, and its button starts a
    // login through simpleInformationModuleDidPressSubmit.
    if (id.type == ProcessType::migration && error.is<ProcessFailureError::NotNeedMigration>())
        trackLater(config(), Event::Migration::afterDrumveldLogin(Event::Migration::Type::alreadyMigrated));
    return CommonStepScreens(stepContext(process), *this)(step::Failure{error});
}

} // namespace quorvex
