#pragma once

#include "Modules/EnterPhone/EnterPhoneModule.h"
#include "Modules/ScreenRouter.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class EnterPhoneViewInput : public virtual kit::ViewInput {
public:
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
    virtual void setNoAccessButtonIsHidden(bool isHidden) = 0;
};

class EnterPhonePresenter final : public ProcessPresenter {
public:
    EnterPhonePresenter(EnterPhoneViewInput& view, ScreenRouter router, const EnterPhoneModuleInputData& inputData,
                        ProcessModuleOutput* moduleOutput);

    void setupView();
    void didChangePhone(const QString& phone);
    void didPressSubmit();
    void didPressNoAccess();

private:
    void didFailSubmitPhone(const Error& error);

    EnterPhoneViewInput& m_view;
    ScreenRouter m_router;
    QString m_phone;
};

} // namespace quorvex
