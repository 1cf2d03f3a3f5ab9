/*
 * Runs the edits of a profile: e-mail, phone and password each through a flow held in m_flow, the
 * name through a module that reports back to this object. At most one flow is kept, and storing
 * another destroys the one before. Successful e-mail, phone and name changes update the account in
 * the profile's context, while password changes only tell the host. Closing and failure are
 * handled alike for all flows by the callbacks from reports.
 */
#include "Profile/ProfileChanges.h"

#include "Coordinators/ChangeEmailFlow.h"
#include "Coordinators/ChangePasswordFlow.h"
#include "Coordinators/ChangePhoneFlow.h"
#include "Coordinators/PasswordRecoveryFlow.h"
#include "Models/Event.h"
#include "Profile/ProfileTexts.h"

namespace quorvex {

void ProfileChanges::confirm(const QString& title, const QString& message, std::function<void()> onConfirm)
{
    // Declining has no handler, so it changes nothing.
    const kit::AlertAction yes{
        .title = ProfileTexts::confirmChange, .handler = std::move(onConfirm), .isPreferred = true};
    m_profile.view.presentAlert({title, message, {{.title = ProfileTexts::declineChange}, yes}});
}

// E-mail

void ProfileChanges::didPressEditEmail()
{
    // Relies on the account being loaded. A missing title and an empty one both mean that there is
    // no address to lose, so adding the first one needs no confirmation.
    if (m_profile.account()->email.title.value_or(QString()).isEmpty())
        return changeEmail(/*oldEmailIsEmpty=*/true);
    confirm(ProfileTexts::changeEmailTitle, ProfileTexts::changeEmailMessage,
            [this] { changeEmail(/*oldEmailIsEmpty=*/false); });
}

void ProfileChanges::changeEmail(bool oldEmailIsEmpty)
{
    // The callback carries oldEmailIsEmpty along, because by the time of success the account holds
    // the new address and no longer tells what was there before.
    run(std::make_unique<ChangeEmailFlow>(
        m_profile.config, m_profile.oauthToken, m_profile.account()->uid, oldEmailIsEmpty, m_profile.customization,
        ChangeEmailFlow::Reports{.common = reports(),
                                 .didSucceed = std::bind_front(&ProfileChanges::didChangeEmail, this, oldEmailIsEmpty),
                                 .didRecoverPassword = [this] {
                                     m_profile.host.tell(&ProfileModuleOutput::profileModuleDidSuccessRecoverPassword);
                                 }}));
}

void ProfileChanges::didChangeEmail(bool oldEmailWasEmpty, const UserAccount& account)
{
    // The account passed in may belong to the flow, so it is stored and shown before the flow is
    // released. The host is told last, when the profile already holds the new address.
    m_profile.updateAccount(account);
    m_profile.router.openNotification({ProfileTexts::emailChanged.format(account.email.title.value_or(QString())),
                                       ProfileTexts::emailChangedSubtitle, ProfileTexts::successButtonTitle});
    m_flow.reset();
    m_profile.host.tell(&ProfileModuleOutput::profileModuleDidSuccessChangeEmailWithOldEmailWasEmpty, oldEmailWasEmpty);
}

// Phone

void ProfileChanges::didPressEditPhone()
{
    // This flow is given the current screen and started directly, where the others are run over
    // it, so it does not go through run. Its cancellation arrives as a report of its own, beside
    // the common ones.
    auto flow = std::make_unique<ChangePhoneFlow>(
        m_profile.config, m_profile.oauthToken, m_profile.account()->uid, m_profile.customization,
        &m_profile.router.screen(),
        ChangePhoneFlow::Reports{.common = reports(),
                                 .didSucceed = std::bind_front(&ProfileChanges::didChangePhone, this),
                                 .didCancel = [this] { closeFlow(); }});
    flow->start();
    m_flow = std::move(flow);
}

void ProfileChanges::didChangePhone(const UserAccount& account)
{
    // As with the e-mail, the account is read for the last time before the reset.
    m_profile.updateAccount(account);
    m_profile.router.openNotification({ProfileTexts::phoneChanged.format(account.phone.title.value_or(QString())),
                                       ProfileTexts::phoneChangedSubtitle, ProfileTexts::successButtonTitle});
    m_flow.reset();
    trackLater(m_profile.config, Event::Profile::changePhoneSuccess);
}

// Password

void ProfileChanges::didPressEditPassword()
{
    confirm(ProfileTexts::changePasswordTitle, ProfileTexts::changePasswordMessage, [this] { changePassword(); });
}

void ProfileChanges::changePassword()
{
    // Closing is up to the host. The flow is kept meanwhile, so that its close button goes on working.
    const auto didSucceed = [this](const UserAccount&) {
        m_profile.host.tell(&ProfileModuleOutput::profileModuleDidSuccessChangePassword);
    };
    const auto didRequirePasswordRecovery = [this] {
        // The order matters: both flows use m_flow, and closing after recoverPassword had stored
        // its flow would discard that one instead.
        closeFlow();
        recoverPassword();
    };
    run(std::make_unique<ChangePasswordFlow>(
        m_profile.config, m_profile.oauthToken, m_profile.account()->uid, m_profile.customization,
        ChangePasswordFlow::Reports{
            .common = reports(), .didSucceed = didSucceed, .didRequirePasswordRecovery = didRequirePasswordRecovery}));
}

void ProfileChanges::recoverPassword()
{
    // Recovery closes itself on success, unlike the change of password, which stays open until the
    // host closes it.
    const auto didSucceed = [this] {
        closeFlow();
        m_profile.host.tell(&ProfileModuleOutput::profileModuleDidSuccessRecoverPassword);
    };
    run(std::make_unique<PasswordRecoveryFlow>(
        m_profile.config, m_profile.customization, /*isAccountAuthorized=*/true,
        PasswordRecoveryFlow::Reports{.common = reports(), .didSucceed = didSucceed}));
}

// Name

void ProfileChanges::didPressEditName()
{
    using Preset = DisplayNameModuleInputData::Preset;
    // Only the presence of a title counts here, whereas the e-mail is also tested for being empty.
    const Preset preset = m_profile.account()->displayName.title ? Preset::change : Preset::new_;
    // No flow is involved: the module gets this object as its output and answers through the two
    // displayNameModule methods below.
    m_profile.router.presentInNavigation(
        DisplayNameAssembly::makeModule({m_profile.config, m_profile.oauthToken, preset}, this));
}

void ProfileChanges::displayNameModuleDidCreateNameInfo(const UserAccount::DisplayNameInfo& info)
{
    nameDidChange(ProfileTexts::nameAdded, info);
}

void ProfileChanges::displayNameModuleDidChangeNameInfo(const UserAccount::DisplayNameInfo& info)
{
    nameDidChange(ProfileTexts::nameChanged, info);
}

void ProfileChanges::nameDidChange(const QString& message, const UserAccount::DisplayNameInfo& info)
{
    // The module delivers the name alone, not a whole account as the flows do. Replacing that one
    // field in a copy keeps the e-mail, phone and the rest.
    UserAccount account = *m_profile.account();
    account.displayName = info;
    m_profile.updateAccount(account);
    // The name screen goes first, since the toast is shown on the profile's own view, which it
    // covers.
    m_profile.router.closePresented();
    m_profile.view.presentNotification(ToastFactory::makeSuccessToast(message));
    trackLater(m_profile.config, Event::Profile::changeNameSuccess);
    m_profile.host.tell(&ProfileModuleOutput::profileModuleDidSuccessChangeName);
}

// What the flows have in common

ProcessFlow::Reports ProfileChanges::reports()
{
    // Capturing this is sound as long as the flow that holds these callbacks is owned through
    // m_flow and ends with this object.
    const auto close = [this] { closeFlow(); };
    const auto fail = [this](const Error& error) {
        // The flow's screens are closed before the error is presented on the profile's view
        // beneath them. The three ways of closing below end without a message.
        closeFlow();
        presentError(m_profile.view, error);
    };
    return {.didFailPrepareProcess = fail,
            .didFail = fail,
            .didPressClose = close,
            .didDismiss = close,
            .didCloseAtFailure = close};
}

void ProfileChanges::run(std::unique_ptr<ProcessFlow> flow)
{
    // Stored before it runs, so that a report arriving during runOver finds it in m_flow and
    // closeFlow can release it.
    m_flow = std::move(flow);
    m_flow->runOver(m_profile.router.screen(), ProfileContext::activityStyle);
}

void ProfileChanges::closeFlow()
{
    // The screens are closed while the flow behind them still exists; only then is it destroyed.
    // With no flow held, the reset does nothing.
    m_profile.router.closePresented();
    m_flow.reset();
}

} // namespace quorvex
