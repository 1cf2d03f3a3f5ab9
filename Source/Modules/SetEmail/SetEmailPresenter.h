#pragma once

#include "Modules/ScreenRouter.h"
#include "Modules/SetEmail/SetEmailModule.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class SetEmailViewInput : public virtual kit::ViewInput {
public:
    virtual void setEmailControlTopHint(const QString& hint) = 0;
    virtual void setDescription(const QString& description) = 0;
    virtual void setSubmitButtonTitle(const QString& title) = 0;
    virtual void setEmail(const QString& email) = 0;
    /// Shows the switch for news and offers.
    virtual void setOffersItem(const QString& title) = 0;
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
    virtual void setEmailError(const std::optional<QString>& error) = 0;
};

class SetEmailPresenter final : public ProcessPresenter {
public:
    SetEmailPresenter(SetEmailViewInput& view, ScreenRouter router, const SetEmailModuleInputData& inputData,
                      SetEmailModuleOutput* moduleOutput);

    void setupView();
    void didChangeEmail(const QString& email);
    void didChangeOffersItemState(bool isOn) { m_areOffersRequested = isOn; }
    void didPressSubmit();

private:
    void showTexts();
    void didSetEmail(const Process& process);
    void didFailSetEmail(const Error& error);

    SetEmailViewInput& m_view;
    ScreenRouter m_router;
    WeakRef<SetEmailModuleOutput> m_moduleOutput;
    SetEmailModuleInputData::Preset m_preset;
    QString m_email;
    bool m_areOffersRequested = false;
};

} // namespace quorvex
