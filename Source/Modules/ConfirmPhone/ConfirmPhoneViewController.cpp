/*
 * Shows one of two inputs for the code, cells or a text field, and sends the code once it is
 * whole. `prepareView` makes both hidden; `setCodeLength` then reveals the one that fits, and may
 * swap them after a resend. Clearing and errors go to both, so neither keeps an old state while
 * hidden.
 */
#include "Modules/ConfirmPhone/ConfirmPhoneViewController.h"

namespace quorvex {

void ConfirmPhoneViewController::setCodeLength(qint64 length)
{
    constexpr int mostCells = 6;
    // A code of 6 goes in cells and one of 7 in the text field. The cast to `int` below is reached
    // with small lengths alone.
    const bool fitsCells = length <= mostCells;
    m_codeLength = length;
    m_codeControl->setVisible(fitsCells);
    m_codeTextControl->setVisible(!fitsCells);
    if (fitsCells)
        m_codeControl->setLength(static_cast<int>(length));
    // Comes last, as it picks the control by what was just shown or hidden.
    showKeyboard();
}

void ConfirmPhoneViewController::clearCode()
{
    m_codeControl->clearCode();
    m_codeTextControl->setText({});
    showKeyboard();
}

void ConfirmPhoneViewController::setCodeError(const std::optional<QString>& error)
{
    // The label is set first because its text is read back for both accessibility descriptions.
    // Without an error the text is empty, which clears them.
    m_codeErrorLabel->setText(error.value_or(QString()));
    m_codeControl->setHasError(error.has_value());
    m_codeControl->setAccessibleDescription(m_codeErrorLabel->text());
    m_codeTextControl->textView()->setAccessibleDescription(m_codeErrorLabel->text());
}

auto ConfirmPhoneViewController::titleStyle() const -> TitleStyle
{
    return m_output->shouldShowAlwaysSmallTitle() ? TitleStyle::navigationBar : TitleStyle::automatic;
}

void ConfirmPhoneViewController::prepareView()
{
    contentView()->addSpace(kit::isShortScreen() ? kit::Space::single : kit::Space::quadruple);

    m_codeControl = contentView()->add<kit::FixedLengthCodeControl>();
    m_codeControl->hide();
    m_codeControl->onChange([this](const QString&) { m_output->didEditCode(); });
    m_codeControl->onCode([this](const QString& code) { m_output->didGetCode(code); });

    m_codeTextControl = contentView()->add<kit::TextControl>();
    m_codeTextControl->hide();
    // The name and the input hints are taken from the cells, which must therefore be made first.
    m_codeTextControl->textView()->setAccessibleName(m_codeControl->accessibleName());
    m_codeTextControl->textView()->setInputMethodHints(m_codeControl->inputMethodHints());
    m_codeTextControl->textView()->setAlignment(Qt::AlignHCenter);
    m_codeTextControl->onChange([this](const QString& text) { codeTextControlDidChange(text); });

    m_codeErrorLabel = contentView()->add<kit::Label>(QString(), kit::TextStyle::caption1, kit::Color::alert);
    m_codeErrorLabel->centered();
    addDescriptionLabel()->centered();
    addResendCodeButton(footerView(), kit::ButtonStyle::link);
}

void ConfirmPhoneViewController::codeTextControlDidChange(const QString& text)
{
    m_output->didEditCode();
    // With a length of 8, the eighth character sends the code, while a pasted text of 9 counts as
    // an edit and isn't sent.
    if (text.size() == m_codeLength)
        m_output->didGetCode(text);
}

void ConfirmPhoneViewController::showKeyboard()
{
    // `isHidden` tells what was set on the widget itself; `isVisible` would be false until the
    // window is shown.
    if (m_codeTextControl->isHidden())
        setFocusedControl(m_codeControl);
    else
        setFocusedControl(m_codeTextControl);
}

} // namespace quorvex
