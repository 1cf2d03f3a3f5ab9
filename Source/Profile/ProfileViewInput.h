#pragma once

#include "Platform/Kit/ViewInput.h"
#include "Profile/ProfileViewModel.h"

namespace quorvex {

class ProfileViewInput : public virtual kit::ViewInput {
public:
    virtual void setSections(const std::vector<ProfileSection>& sections) = 0;
    /// Takes the place of the picture.
    virtual void setAvatarPlaceholder(const QString& text) = 0;
    virtual void setAvatar(const kit::Image& image) = 0;
};

} // namespace quorvex
