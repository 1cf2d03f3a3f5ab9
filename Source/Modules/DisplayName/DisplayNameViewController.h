/*
 * Carries out the presenter's wishes on two controls. prepareView creates them, and viewDidLoad
 * then lets the presenter set the title and the first state of the button.
 */
#pragma once

#include "Modules/DisplayName/DisplayNamePresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class DisplayNameViewController final : public TitledScrollViewController,
                                        public DisplayNameViewInput,
                                        public PresenterOwner<DisplayNamePresenter> {
public:
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }
    void updateName(const std::optional<QString>& errorMessage) override { m_nameControl->setError(errorMessage); }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    // Both are null until prepareView, and the setters above use them unchecked.
    kit::TextControl* m_nameControl = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
