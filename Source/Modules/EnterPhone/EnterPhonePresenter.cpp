#include "Modules/EnterPhone/EnterPhonePresenter.h"

#include "Modules/SimpleInformation/SimpleInformationFactory.h"
#include "Services/UrlProvider/UrlProvider.h"

namespace quorvex {

EnterPhonePresenter::EnterPhonePresenter(EnterPhoneViewInput& view, ScreenRouter router,
                                         const EnterPhoneModuleInputData& inputData, ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_router(router)
{
}

void EnterPhonePresenter::setupView()
{
    m_view.setSubmitButtonIsEnabled(false);
    m_view.setNoAccessButtonIsHidden(customization().enterPhone.noAccessButtonHidden);
}

void EnterPhonePresenter::didChangePhone(const QString& phone)
{
    m_phone = phone;
    m_view.setSubmitButtonIsEnabled(!phone.isEmpty());
}

void EnterPhonePresenter::didPressSubmit()
{
    runStep([this] { return m_interactor.enterPhone(m_phone); }, &EnterPhonePresenter::didFailSubmitPhone);
}

void EnterPhonePresenter::didPressNoAccess()
{
    const auto information = SimpleInformationFactory::makeProcessFailureErrorInformation(
        {ProcessFailureError::ContactTechnicalSupport{}}, *dependencies().serverTimeProvider);
    if (information)
        m_router.openSimpleInformationModule(*information,
                                             [this] { m_router.openUrl(UrlProvider::feedbackUrl(), config()); });
}

void EnterPhonePresenter::didFailSubmitPhone(const Error& error)
{
    if (!m_router.explainTooFrequentResend(error, *dependencies().serverTimeProvider))
        presentError(m_view, error);
}

} // namespace quorvex
