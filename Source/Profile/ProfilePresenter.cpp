/*
 * Fetches the account when the view is ready, then either fills the screen through the shared
 * context or shows a placeholder with a reload button. Presses on rows go on to the part that
 * handles them, and the host is told of closing, dismissal and a refused token.
 */
#include "Profile/ProfilePresenter.h"

#include "Profile/ProfileTexts.h"

namespace quorvex {

ProfilePresenter::ProfilePresenter(ProfileViewInput& view, kit::ViewController& screen,
                                   const ProfileModuleInputData& inputData, ProfileModuleOutput* output)
    : m_profile(view, screen, inputData, output)
{
}

void ProfilePresenter::setupView()
{
    // Also runs on reload, so it must stay fit to be called repeatedly.
    m_profile.runRequest([this] { return m_profile.interactor.fetchAccount(); },
                         std::bind_front(&ProfileContext::updateAccount, &m_profile),
                         std::bind_front(&ProfilePresenter::didFailFetchAccount, this));
}

void ProfilePresenter::didPressClose()
{
    // The account is empty here if the user closes before a load has succeeded.
    m_profile.host.tell(&ProfileModuleOutput::profileModuleDidPressCloseWithAccount, m_profile.account());
}

void ProfilePresenter::didDismiss()
{
    m_profile.host.tell(&ProfileModuleOutput::profileModuleDidDismissWithAccount, m_profile.account());
}

void ProfilePresenter::didPressEdit(ProfileViewModel::AccountParameterType type)
{
    using Type = ProfileViewModel::AccountParameterType;
    switch (type) {
    case Type::email:
        return m_changes.didPressEditEmail();
    case Type::phone:
        return m_changes.didPressEditPhone();
    case Type::name:
        return m_changes.didPressEditName();
    case Type::password:
        return m_changes.didPressEditPassword();
    }
}

void ProfilePresenter::didPressReload()
{
    // The placeholder from the failed attempt goes first, so that it does not stay over the new
    // one.
    m_profile.view.hidePlaceholder();
    setupView();
}

void ProfilePresenter::didFailFetchAccount(const Error& error)
{
    m_profile.view.showPlaceholder({.text = ProfileTexts::loadFailed,
                                    .buttonTitle = ProfileTexts::reload,
                                    .onPress = [this] { didPressReload(); }});
    presentError(m_profile.view, error);
    // Telling the host stays last, after the view has been used, because the host may destroy this
    // presenter during the call.
    if (isAuthorizationError(error))
        m_profile.host.tell(&ProfileModuleOutput::profileModuleDidReceiveAuthorizationError);
}

} // namespace quorvex
