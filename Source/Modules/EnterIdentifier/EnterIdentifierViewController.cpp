/*
 * Builds the identifier field, the migration banner and the submit button, and forwards their
 * events to the presenter. Nothing is decided here.
 */
#include "Modules/EnterIdentifier/EnterIdentifierViewController.h"

#include "Modules/EnterIdentifier/EnterIdentifierTexts.h"

namespace quorvex {

void EnterIdentifierViewController::prepareView()
{
    setTitle(EnterIdentifierTexts::title);

    m_identifierControl = contentView()->add<kit::TextControl>(EnterIdentifierTexts::placeholder);
    m_identifierControl->textView()->setObjectName("EnterIdentifierViewController.textInput");
    // Characters allowed in an e-mail include digits and the plus sign, so the hint suits a phone
    // as well.
    m_identifierControl->textView()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_identifierControl->onChange([this](const QString& text) { m_output->didChangeIdentifier(text); });
    setFocusedControl(m_identifierControl);

    m_migrationBanner = contentView()->add<kit::BannerView>();
    // Stays hidden unless the presenter calls showMigrationBanner in its setup.
    m_migrationBanner->hide();
    m_migrationBanner->onPress([this] { m_output->didPressMigration(); });

    m_submitButton = footerView()->add<kit::Button>(EnterIdentifierTexts::submitButtonTitle);
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

void EnterIdentifierViewController::showMigrationBanner(const QString& text, const QString& summary,
                                                        std::optional<QColor> textColor)
{
    // The texts are set before the banner is shown, so it does not appear empty; the picture comes
    // by a separate call.
    m_migrationBanner->setTexts(text, summary, textColor);
    m_migrationBanner->show();
}

} // namespace quorvex
