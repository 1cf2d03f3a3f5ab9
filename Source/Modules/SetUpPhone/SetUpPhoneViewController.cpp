#include "Modules/SetUpPhone/SetUpPhoneViewController.h"

#include "Modules/SetUpPhone/SetUpPhoneTexts.h"

namespace quorvex {

void SetUpPhoneViewController::prepareView()
{
    m_subtitleLabel = contentView()->add<kit::Label>(QString(), kit::TextStyle::body, kit::Color::secondary);
    m_subtitleLabel->hide();
    contentView()->addSpace(kit::Space::single);

    m_phoneControl = contentView()->add<MaskedField>();
    m_phoneControl->setPlaceholder(SetUpPhoneTexts::phonePlaceholder);
    m_phoneControl->textView()->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phoneControl->onValueChange([this](const QString& digits) { m_output->didChangePhone(digits); });
    setFocusedControl(m_phoneControl);

    contentView()
        ->add<kit::Button>(SetUpPhoneTexts::selectCountryButtonTitle, kit::ButtonStyle::leadingLink)
        ->onPress(returningToPhone(&SetUpPhonePresenter::didPressSelectCountry));

    m_submitButton = footerView()->add<kit::Button>(SetUpPhoneTexts::submitButtonTitle);
    m_submitButton->onPress([this] { m_output->didPressSubmit(); });
}

void SetUpPhoneViewController::setSubtitle(const QString& subtitle)
{
    m_subtitleLabel->setText(subtitle);
    m_subtitleLabel->setHidden(subtitle.isEmpty());
}

void SetUpPhoneViewController::setInfoButtonTitle(const QString& title)
{
    setRightBarButton(kit::BarButton{.title = title, .onPress = returningToPhone(&SetUpPhonePresenter::didPressInfo)});
}

void SetUpPhoneViewController::setupTermsOfServiceView(const QString& html)
{
    const auto openTerms = returningToPhone(&SetUpPhonePresenter::didPressSberAuthTermsOfService);
    footerView()->add<kit::RichText>(html)->centered()->onLinkPress([openTerms](const QUrl&) { openTerms(); });
}

void SetUpPhoneViewController::setInputProcessingStrategy(std::shared_ptr<const StringInputProcessingStrategy> strategy)
{
    m_phoneControl->setStrategy(std::move(strategy));
}

std::function<void()> SetUpPhoneViewController::returningToPhone(void (SetUpPhonePresenter::*open)())
{
    return [this, open] {
        setFocusedControl(m_phoneControl);
        std::invoke(open, *m_output);
    };
}

} // namespace quorvex
