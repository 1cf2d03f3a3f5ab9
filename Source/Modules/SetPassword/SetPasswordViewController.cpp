#include "Modules/SetPassword/SetPasswordViewController.h"

namespace quorvex {

void SetPasswordViewController::loadView()
{
    m_passwordControl = addSecuredControl("password.textView");
    m_passwordControl->onChange([this](const QString& text) { m_output->didChangePassword(text); });

    m_requirementsStackView = contentView()->add<kit::Stack>(Qt::Vertical, kit::Space::single);

    m_passwordConfirmationControl = addSecuredControl("passwordConfirmation.textView");
    m_passwordConfirmationControl->onChange(
        [this](const QString& text) { m_output->didChangePasswordConfirmation(text); });

    m_conditionsTextView = contentView()->add<kit::RichText>();
    m_conditionsTextView->hide();
    m_conditionsTextView->onLinkPress([this](const QUrl& url) { m_output->didPressConditions(url); });

    m_submitButton = footerView()->add<kit::Button>();
    m_submitButton->setObjectName("next.button");
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

void SetPasswordViewController::setPasswordPlaceholder(const QString& placeholder)
{
    m_passwordControl->setTopHint(placeholder);
    m_passwordControl->setPlaceholder(placeholder);
}

void SetPasswordViewController::setPasswordConfirmationPlaceholder(const QString& placeholder)
{
    m_passwordConfirmationControl->setTopHint(placeholder);
    m_passwordConfirmationControl->setPlaceholder(placeholder);
}

void SetPasswordViewController::setPasswordError(const std::optional<QString>& error)
{
    setError(m_passwordControl, error);
}

void SetPasswordViewController::setPasswordConfirmationError(const std::optional<QString>& error)
{
    setError(m_passwordConfirmationControl, error);
}

void SetPasswordViewController::setRequirements(const QStringList& requirements)
{
    m_requirementsStackView->clear();
    m_checkRequirementViews.clear();
    for (const QString& requirement : requirements)
        m_checkRequirementViews.push_back(m_requirementsStackView->add<kit::CheckRequirementView>(requirement));
}

void SetPasswordViewController::setRequirementIsChecked(bool isChecked, std::size_t index)
{
    if (index < m_checkRequirementViews.size())
        m_checkRequirementViews[index]->setChecked(isChecked);
}

void SetPasswordViewController::setConditionsText(const QString& html)
{
    m_conditionsTextView->setHtml(html);
    m_conditionsTextView->show();
}

/// The eye of either field shows or hides both.
kit::TextControl* SetPasswordViewController::addSecuredControl(const QString& identifier)
{
    auto* control = contentView()->add<kit::TextControl>();
    control->textView()->setObjectName(identifier);
    control->addRevealButton([this, control] {
        m_passwordControl->setSecured(control->isSecured());
        m_passwordConfirmationControl->setSecured(control->isSecured());
        m_output->didPressRightButton();
    });
    return control;
}

void SetPasswordViewController::setError(kit::TextControl* control, const std::optional<QString>& error)
{
    control->setError(error);
    if (error)
        setFocusedControl(control);
}

} // namespace quorvex
