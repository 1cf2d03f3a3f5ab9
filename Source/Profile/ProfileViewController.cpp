/*
 * Builds the avatar and the list, and turns the presenter's sections into list rows. Data comes in
 * through `setSections`, and presses go back out through the closures that each row carries.
 */
#include "Profile/ProfileViewController.h"

#include "Profile/ProfileTexts.h"

namespace quorvex {

void ProfileViewController::loadView()
{
    m_avatarView = contentView()->add<kit::Stack>(Qt::Horizontal)->add<kit::AvatarView>();
    m_avatarView->setObjectName("Profile.avatar.view.placeholder");
    // The avatar stays hidden until the first sections arrive, so no empty circle shows during
    // loading or after a failed load.
    m_avatarView->hide();

    m_listView = contentView()->add<kit::ListView>();
    m_listView->setObjectName("Profile.PersonalData.screen");
    setFocusedControl(m_listView);

    // Closing by the button and dismissal by the user are reported separately, as the host has a
    // call for each.
    addCloseButtonIfNeeded([this] { m_output->didPressClose(); });
    onUserDismiss([this] { m_output->didDismiss(); });
}

void ProfileViewController::setSections(const std::vector<ProfileSection>& sections)
{
    std::vector<kit::ListSection> list;
    for (const ProfileSection& section : sections) {
        // `list.size()` is read before the section is added, so identifiers count from 0. They
        // give the position, not the kind: if personal data is left out, safety becomes
        // "Profile.section.0.header.title".
        kit::ListSection shown{section.title.toUpper(), QString("Profile.section.%1.header.title").arg(list.size())};
        for (const ProfileViewModel& item : section.items) {
            // The type held by the variant selects the `makeRow` overload, so a new kind of row
            // needs its own overload to compile.
            shown.rows.push_back(std::visit([this](const auto& row) { return makeRow(row); }, item.value));
            shown.rows.back().identifier = item.accessibilityId();
        }
        list.push_back(std::move(shown));
    }
    m_listView->setSections(std::move(list));
    m_avatarView->show();
}

kit::ListRow ProfileViewController::makeRow(const ProfileViewModel::AccountParameter& parameter)
{
    kit::ListRow row{.caption = parameter.title, .title = parameter.value, .isDimmed = !parameter.changeable};
    if (parameter.changeable) {
        row.accessory = kit::ListRow::Accessory::disclosure;
        // The type is copied into the closure because `parameter` belongs to the caller and may be
        // gone by the time of a press. A row that can't be changed gets no handler.
        row.onPress = [this, type = parameter.type] { m_output->didPressEdit(type); };
    }
    return row;
}

kit::ListRow ProfileViewController::makeRow(const ProfileViewModel::SocialAccount& socialAccount)
{
    // Keeping the provider's pointer is fine here, as it leads into the constant table.
    return {.title = socialAccount.title,
            .icon = kit::image(socialAccount.provider->imageName),
            .tag = socialAccount.connected ? ProfileTexts::disconnect : ProfileTexts::connect,
            .isTagFaded = socialAccount.connected,
            .onPress = [this, provider = socialAccount.provider] { m_output->didPressSocialAccount(*provider); }};
}

kit::ListRow ProfileViewController::makeRow(const ProfileViewModel::DeleteAccount& action)
{
    return {.title = action.title, .onPress = [this] { m_output->didPressDeleteAccount(); }};
}

} // namespace quorvex
