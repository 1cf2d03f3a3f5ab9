#pragma once

#include "Modules/SetPassword/SetPasswordPresenter.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

class SetPasswordViewController final : public kit::ScrollViewController,
                                        public SetPasswordViewInput,
                                        public PresenterOwner<SetPasswordPresenter> {
public:
    void setPasswordPlaceholder(const QString& placeholder) override;
    void setPasswordConfirmationPlaceholder(const QString& placeholder) override;
    void setPasswordError(const std::optional<QString>& error) override;
    void setPasswordConfirmationError(const std::optional<QString>& error) override;
    void setRequirements(const QStringList& requirements) override;
    void setRequirementIsChecked(bool isChecked, std::size_t index) override;
    void setSubmitButtonTitle(const QString& title) override { m_submitButton->setTitle(title); }
    void setConditionsText(const QString& html) override;

private:
    void loadView() override;
    void viewDidLoad() override { m_output->setupView(); }
    void viewWillAppear() override { setFocusedControl(m_passwordControl); }

    kit::TextControl* addSecuredControl(const QString& identifier);
    void setError(kit::TextControl* control, const std::optional<QString>& error);

    kit::TextControl* m_passwordControl = nullptr;
    kit::Stack* m_requirementsStackView = nullptr;
    std::vector<kit::CheckRequirementView*> m_checkRequirementViews;
    kit::TextControl* m_passwordConfirmationControl = nullptr;
    kit::RichText* m_conditionsTextView = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
