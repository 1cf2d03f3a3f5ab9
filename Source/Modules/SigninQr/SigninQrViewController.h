#pragma once

#include "Modules/SigninQr/SigninQrPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

class SigninQrViewController final : public kit::ScrollViewController,
                                     public SigninQrViewInput,
                                     public PresenterOwner<SigninQrPresenter> {
public:
    void updateView(const SigninQrViewModel& model) override;

private:
    void loadView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::PlaceholderView* m_dialog = nullptr;
    kit::Button* m_mainButton = nullptr;
    kit::Button* m_cancelButton = nullptr;
};

} // namespace quorvex
