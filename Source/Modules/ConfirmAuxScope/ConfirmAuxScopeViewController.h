#pragma once

#include "Modules/ConfirmAuxScope/ConfirmAuxScopePresenter.h"
#include "Modules/ConfirmScope/ConsentViewController.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

/// A consent, under a row that shows who is signed in.
class ConfirmAuxScopeViewController final : public ConsentViewController,
                                            public ConfirmAuxScopeViewInput,
                                            public PresenterOwner<ConfirmAuxScopePresenter> {
public:
    void setAvatarPlaceholder(const QString& text) override { m_avatarView->setPlaceholderText(text); }
    void setAvatarImage(const kit::Image& image) override { m_avatarView->setImage(image); }
    void setAvatarUserName(const QString& name) override { m_avatarLabel->setText(name); }
    [[nodiscard]] bool isClosed() const override { return isDismissed(); }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::AvatarView* m_avatarView = nullptr;
    kit::Label* m_avatarLabel = nullptr;
};

} // namespace quorvex
