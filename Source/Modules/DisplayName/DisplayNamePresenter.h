/*
 * Sets out how the name screen and its presenter talk: the view reports typing and presses, and
 * the presenter answers with the button's state and an error or its absence.
 */
#pragma once

#include "Modules/DisplayName/DisplayNameModule.h"
#include "UIComponents/Process/ScreenPresenter.h"

#include <Quorvex/AccountService.h>

namespace quorvex {

class DisplayNameViewInput : public virtual kit::ViewInput {
public:
    virtual void setSubmitButtonIsEnabled(bool isEnabled) = 0;
    // Despite its name, it leaves the typed text alone: nullopt clears the error.
    virtual void updateName(const std::optional<QString>& errorMessage) = 0;
};

class DisplayNamePresenter final : public ScreenPresenter {
public:
    DisplayNamePresenter(DisplayNameViewInput& view, const DisplayNameModuleInputData& inputData,
                         DisplayNameModuleOutput* moduleOutput);

    void setupView();
    void didChangeName(const QString& name);
    void didPressSubmit();

private:
    void didChangeDisplayName(const UserAccount& account);
    void didFailChangeDisplayName(const Error& error);

    DisplayNameViewInput& m_view;
    WeakRef<DisplayNameModuleOutput> m_moduleOutput;
    std::shared_ptr<AccountService> m_accountService;
    QString m_oauthToken;
    bool m_isNew;
    // The last text the view reported, which is what submit sends.
    QString m_newName;
};

} // namespace quorvex
