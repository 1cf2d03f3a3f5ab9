/*
 * Builds the password screen's controls and carries out the presenter's orders on them.
 * prepareView makes the fixed ones; the account row and the recovery button are added later, if
 * the presenter asks. Edits and presses go back to the presenter through m_output.
 */
#include "Modules/EnterPassword/EnterPasswordViewController.h"

#include "Modules/EnterPassword/EnterPasswordTexts.h"

namespace quorvex {

void EnterPasswordViewController::showAccount(const QString& title, const QString& uid)
{
    // Made only now, so that a screen without an account names its controls as if it never had one.
    if (!m_accountView)
        m_accountView = contentView()->insertAfter<kit::ListView>(m_subtitleLabel);
    // The uid becomes the row's identifier, by which updateLogo and updateServiceLogo find the row
    // again.
    m_accountView->setRows(
        {{.identifier = uid, .title = title, .icon = kit::image("ic_contact_l"), .onDisplay = [this] {
              // The width is read when the row is displayed, not here, where the list may not have
              // been laid out yet.
              m_output->willDisplayAccount(kit::rowPictureRoom(m_accountView->width()));
          }}});
}

// The account's logo replaces the contact icon set in showAccount; the service logos go to the
// row's separate picture. Without an account row both calls do nothing.
void EnterPasswordViewController::updateLogo(const QImage& image, const QString& uid)
{
    if (m_accountView)
        m_accountView->updateRow(uid, [&](kit::ListRow& row) { row.icon = image; });
}

void EnterPasswordViewController::updateServiceLogo(const QImage& image, const QString& uid)
{
    if (m_accountView)
        m_accountView->updateRow(uid, [&](kit::ListRow& row) { row.picture = image; });
}

void EnterPasswordViewController::setPasswordError(const std::optional<QString>& error)
{
    m_passwordControl->setError(error);
    // Focus returns to the field for a correction; clearing the error, which happens on each edit,
    // leaves the focus alone.
    if (error)
        setFocusedControl(m_passwordControl);
}

// Each call adds another button, so it is to be called once per screen.
void EnterPasswordViewController::showRecoverPasswordButton()
{
    contentView()
        ->add<kit::Button>(EnterPasswordTexts::recoverPasswordButtonTitle, kit::ButtonStyle::leadingLink)
        ->onPress([this] { m_output->didPressRecoverPassword(); });
}

void EnterPasswordViewController::prepareView()
{
    // Added first, so it sits above the field and gives showAccount its anchor: the row goes
    // between the two.
    m_subtitleLabel = contentView()->add<kit::Label>(QString(), kit::TextStyle::body, kit::Color::secondary);

    m_passwordControl = contentView()->add<kit::TextControl>(EnterPasswordTexts::passwordControlPlaceholder);
    m_passwordControl->setSecured(true);
    m_passwordControl->onChange([this](const QString& password) { m_output->didChangePassword(password); });
    setFocusedControl(m_passwordControl);

    m_submitButton = footerView()->add<kit::Button>(EnterPasswordTexts::submitButtonTitle);
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

} // namespace quorvex
