#pragma once

#include "Modules/SetUpPhone/SetUpPhonePresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/PhoneMask/MaskedField.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class SetUpPhoneViewController final : public TitledScrollViewController,
                                       public SetUpPhoneViewInput,
                                       public PresenterOwner<SetUpPhonePresenter> {
public:
    void setSubtitle(const QString& subtitle) override;
    void setInfoButtonTitle(const QString& title) override;
    void setupTermsOfServiceView(const QString& html) override;
    void setPhoneHint(const QString& hint) override { m_phoneControl->setTopHint(hint); }
    void setInputProcessingStrategy(std::shared_ptr<const StringInputProcessingStrategy> strategy) override;
    void setPhoneNumber(const QString& number) override { m_phoneControl->setValue(number); }
    void setPhoneError(const std::optional<QString>& error) override { m_phoneControl->setError(error); }
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }
    /// Wraps a handler that opens a screen, so that the phone has the keyboard again once that is closed.
    std::function<void()> returningToPhone(void (SetUpPhonePresenter::*open)());

    kit::Label* m_subtitleLabel = nullptr;
    MaskedField* m_phoneControl = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
