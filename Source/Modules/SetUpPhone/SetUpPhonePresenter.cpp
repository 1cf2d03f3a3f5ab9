#include "Modules/SetUpPhone/SetUpPhonePresenter.h"

#include "Api/Errors/ProcessError.h"
#include "Api/Errors/StatusErrors.h"
#include "Models/ConfigQueries.h"
#include "Models/Event.h"
#include "Modules/SetUpPhone/SetUpPhoneTexts.h"
#include "UIComponents/PhoneMask/PhoneMaskInputStrategy.h"

#include <algorithm>

namespace quorvex {
namespace {

namespace Texts = SetUpPhoneTexts;

const CountryCallingCode* findCountry(const std::vector<CountryCallingCode>& countries, const QString& countryCode)
{
    const auto country = std::ranges::find(countries, countryCode, &CountryCallingCode::countryCode);
    return country == countries.end() ? nullptr : &*country;
}

/// The host's phone, if the user may edit it and its country is offered; otherwise what the service proposes.
std::optional<PrefilledPhone> phoneToShow(const SetUpPhoneModuleInputData& inputData)
{
    const auto phone = prefilledPhone(inputData.step.dependencies.config);
    const auto* country = phone && phone->editable ? findCountry(inputData.countries, phone->countryCode) : nullptr;
    return country ? PrefilledPhone{phone->number, *country} : inputData.prefilledPhone;
}

ListOption optionOf(const CountryCallingCode& country)
{
    return {.id = country.countryCode, .title = country.title + ' ' + country.phonePrefix};
}

} // namespace

SetUpPhonePresenter::SetUpPhonePresenter(SetUpPhoneViewInput& view, std::unique_ptr<SetUpPhoneRouter> router,
                                         const SetUpPhoneModuleInputData& inputData,
                                         SetUpPhoneModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_router(std::move(router))
    , m_moduleOutput(moduleOutput)
    , m_countries(inputData.countries)
    , m_prefilledPhone(phoneToShow(inputData))
{
}

void SetUpPhonePresenter::setupView()
{
    m_view.setSubmitButtonIsEnabled(false);
    showTitles();
    showSberAuthTermsIfNeeded();
    if (m_prefilledPhone) {
        selectCountry(m_prefilledPhone->countryCallingCode);
        m_view.setPhoneNumber(m_prefilledPhone->value);
        didChangePhone(m_prefilledPhone->value);
    } else if (!m_countries.empty()) {
        selectCountry(m_countries.front());
    }
    trackByProcess({.enrollment = Event::Enrollment::enterPhone, .migration = Event::Migration::enterPhone});
}

void SetUpPhonePresenter::didChangePhone(const QString& phone)
{
    m_phone = phone;
    m_view.setPhoneError(std::nullopt);
    m_view.setSubmitButtonIsEnabled(m_selectedCountry && !phone.isEmpty());
}

void SetUpPhonePresenter::didPressSelectCountry()
{
    OptionListModuleInputData list{.title = Texts::countryList};
    std::ranges::transform(m_countries, std::back_inserter(list.options), optionOf);
    if (m_selectedCountry)
        list.selectedOption = optionOf(*m_selectedCountry);
    m_router->openOptionList(list, [this](const ListOption& option) {
        if (const auto* country = findCountry(m_countries, option.id))
            selectCountry(*country);
    });
}

void SetUpPhonePresenter::didPressSubmit()
{
    if (!m_selectedCountry)
        return;
    runStep([this] { return m_interactor.setPhone(m_phone, m_selectedCountry->countryCode); },
            [this](const Error& error) { didFailSetPhone(error); },
            [this](const Process& process) { didSetPhone(process); });
}

void SetUpPhonePresenter::didPressSberAuthTermsOfService()
{
    namespace Terms = Texts::SberAuthTermsScreen;
    m_router->openSimpleInformationModule({Terms::title, Terms::text, Terms::buttonTitle});
}

void SetUpPhonePresenter::showTitles()
{
    if (processType() == ProcessType::changePhone)
        return m_view.setTitle(Texts::changeTitle);
    if (processType() == ProcessType::enrollment && customization().setUpPhone)
        return showCustomTitles(*customization().setUpPhone);
    m_view.setTitle(Texts::setUpTitle);
    m_view.setSubtitle(Texts::migrationSubtitle);
}

void SetUpPhonePresenter::showCustomTitles(const Customization::SetUpPhone& titles)
{
    m_view.setTitle(titles.title);
    if (titles.description)
        m_view.setSubtitle(*titles.description);
    if (titles.infoButtonTitle)
        m_view.setInfoButtonTitle(*titles.infoButtonTitle);
}

void SetUpPhonePresenter::showSberAuthTermsIfNeeded()
{
    if (!config().isSberIdentificationAvailable || !config().isSignInWithSberAllowed
        || !config().isSignInWithSberInProgress)
        return;
    const QString link = fillPlaceholders("<a href='link://'>%@</a>", {Texts::SberAuthTerms::link});
    m_view.setupTermsOfServiceView(Texts::SberAuthTerms::text.format(link));
}

void SetUpPhonePresenter::selectCountry(const CountryCallingCode& country)
{
    m_selectedCountry = country;
    m_view.setPhoneHint(Texts::phoneHint.format(country.title));
    m_view.setInputProcessingStrategy(PhoneMaskInputStrategy::Factory::phoneMaskerForRegionCode(country.phonePrefix));
}

void SetUpPhonePresenter::didSetPhone(const Process& process)
{
    // The screen does not ask about offers, and so has no consent to report.
    if (m_moduleOutput)
        m_moduleOutput->setUpPhoneModuleDidAcceptOffers(false);
    report(process);
}

void SetUpPhonePresenter::didFailSetPhone(const Error& error)
{
    if (processErrorCase<ProcessError::TooManyAccounts>(error))
        m_view.setPhoneError(error.as<ProcessError>()->message());
    else if (isIllegalParameters(error))
        m_view.setPhoneError(Texts::illegalParametersError);
    else if (!m_router->explainTooFrequentResend(error, *dependencies().serverTimeProvider))
        presentError(m_view, error);
}

} // namespace quorvex
