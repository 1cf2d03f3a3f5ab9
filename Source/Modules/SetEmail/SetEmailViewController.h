#pragma once

#include "Modules/SetEmail/SetEmailPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

class SetEmailViewController final : public TitledScrollViewController,
                                     public SetEmailViewInput,
                                     public PresenterOwner<SetEmailPresenter> {
public:
    void setEmailControlTopHint(const QString& hint) override { m_emailControl->setTopHint(hint); }
    void setDescription(const QString& description) override { m_descriptionLabel->setText(description); }
    void setSubmitButtonTitle(const QString& title) override { m_submitButton->setTitle(title); }
    void setEmail(const QString& email) override { m_emailControl->setText(email); }
    void setOffersItem(const QString& title) override;
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }
    void setEmailError(const std::optional<QString>& error) override { m_emailControl->setError(error); }

private:
    void prepareView() override;
    void viewDidLoad() override { m_output->setupView(); }

    kit::TextControl* m_emailControl = nullptr;
    kit::Label* m_descriptionLabel = nullptr;
    kit::SwitchItemView* m_offersItem = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
