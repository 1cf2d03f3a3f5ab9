#pragma once

#include "Modules/SetUpPhone/SetUpPhoneModule.h"
#include "Modules/SetUpPhone/SetUpPhoneRouter.h"
#include "UIComponents/PhoneMask/StringInputProcessingStrategy.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class SetUpPhoneViewInput : public virtual kit::ViewInput {
public:
    /// Each of these three is shown from the call on.
    virtual void setSubtitle(const QString& subtitle) = 0;
    virtual void setInfoButtonTitle(const QString& title) = 0;
    virtual void setupTermsOfServiceView(const QString& html) = 0;

    virtual void setPhoneHint(const QString& hint) = 0;
    /// Lays the digits typed so far out anew, and reports them.
    virtual void setInputProcessingStrategy(std::shared_ptr<const StringInputProcessingStrategy> strategy) = 0;
    /// Reports nothing.
    virtual void setPhoneNumber(const QString& number) = 0;
    virtual void setPhoneError(const std::optional<QString>& error) = 0;
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
};

class SetUpPhonePresenter final : public ProcessPresenter {
public:
    SetUpPhonePresenter(SetUpPhoneViewInput& view, std::unique_ptr<SetUpPhoneRouter> router,
                        const SetUpPhoneModuleInputData& inputData, SetUpPhoneModuleOutput* moduleOutput);

    void setupView();
    void didChangePhone(const QString& phone);
    void didPressSelectCountry();
    void didPressSubmit();
    void didPressInfo() { m_router->openAboutModule(); }
    void didPressSberAuthTermsOfService();

private:
    void showTitles();
    void showCustomTitles(const Customization::SetUpPhone& titles);
    void showSberAuthTermsIfNeeded();
    void selectCountry(const CountryCallingCode& country);
    void didSetPhone(const Process& process);
    void didFailSetPhone(const Error& error);

    SetUpPhoneViewInput& m_view;
    std::unique_ptr<SetUpPhoneRouter> m_router;
    WeakRef<SetUpPhoneModuleOutput> m_moduleOutput;
    std::vector<CountryCallingCode> m_countries;
    std::optional<PrefilledPhone> m_prefilledPhone;
    std::optional<CountryCallingCode> m_selectedCountry;
    /// The national digits or, until the first edit, the prefilled number as it came.
    QString m_phone;
};

} // namespace quorvex
