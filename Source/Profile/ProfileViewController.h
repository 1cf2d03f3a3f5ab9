/*
 * Joins the scrolling screen, the view that the presenter draws on and the ownership of that
 * presenter. The presenter has to be made before the view loads, since loading starts its work.
 */
#pragma once

#include "Platform/Kit/Kit.h"
#include "Profile/ProfilePresenter.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

class ProfileViewController final : public kit::ScrollViewController,
                                    public ProfileViewInput,
                                    public PresenterOwner<ProfilePresenter> {
public:
    void setSections(const std::vector<ProfileSection>& sections) override;
    void setAvatarPlaceholder(const QString& text) override { m_avatarView->setPlaceholderText(text); }
    void setAvatar(const kit::Image& image) override { m_avatarView->setImage(image); }

private:
    void loadView() override;
    // The fetch starts only here, when `loadView` has created the controls that its result will
    // fill.
    void viewDidLoad() override { m_output->setupView(); }

    kit::ListRow makeRow(const ProfileViewModel::AccountParameter& parameter);
    kit::ListRow makeRow(const ProfileViewModel::SocialAccount& socialAccount);
    kit::ListRow makeRow(const ProfileViewModel::DeleteAccount& action);

    // Both are null until `loadView` runs, and the setters above use them unchecked.
    kit::AvatarView* m_avatarView = nullptr;
    kit::ListView* m_listView = nullptr;
};

} // namespace quorvex
