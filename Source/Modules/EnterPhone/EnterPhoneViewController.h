#pragma once

#include "Modules/EnterPhone/EnterPhonePresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class EnterPhoneViewController final : public TitledScrollViewController,
                                       public EnterPhoneViewInput,
                                       public PresenterOwner<EnterPhonePresenter> {
public:
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }
    void setNoAccessButtonIsHidden(bool isHidden) override { m_noAccessButton->setHidden(isHidden); }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::Button* m_submitButton = nullptr;
    kit::Button* m_noAccessButton = nullptr;
};

} // namespace quorvex
