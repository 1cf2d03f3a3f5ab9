/*
 * Keeps the name as it is typed, sends it on submit and tells the module output of the saved one.
 * The preset, reduced to a flag, picks both the title and the call to the output.
 */
#include "Modules/DisplayName/DisplayNamePresenter.h"

#include "Api/Errors/StatusErrors.h"
#include "Modules/DisplayName/DisplayNameTexts.h"
#include "Services/Account/AccountPromises.h"

namespace quorvex {

DisplayNamePresenter::DisplayNamePresenter(DisplayNameViewInput& view, const DisplayNameModuleInputData& inputData,
                                           DisplayNameModuleOutput* moduleOutput)
    : ScreenPresenter(view)
    , m_view(view)
    , m_moduleOutput(moduleOutput)
    , m_accountService(AccountServiceFactory::makeService(inputData.config))
    , m_oauthToken(inputData.oauthToken)
    , m_isNew(inputData.preset == DisplayNameModuleInputData::Preset::new_)
{
}

void DisplayNamePresenter::setupView()
{
    m_view.setTitle(m_isNew ? DisplayNameTexts::newTitle : DisplayNameTexts::changeTitle);
    // No name has been typed yet, and an empty one may not be submitted.
    m_view.setSubmitButtonIsEnabled(false);
}

void DisplayNamePresenter::didChangeName(const QString& name)
{
    m_newName = name;
    m_view.setSubmitButtonIsEnabled(!name.isEmpty());
    // An error spoke of the former text, so any edit takes it off.
    m_view.updateName(std::nullopt);
}

void DisplayNamePresenter::didPressSubmit()
{
    runRequest([this] { return changeDisplayName(*m_accountService, m_oauthToken, m_newName); },
               std::bind_front(&DisplayNamePresenter::didChangeDisplayName, this),
               std::bind_front(&DisplayNamePresenter::didFailChangeDisplayName, this));
}

void DisplayNamePresenter::didChangeDisplayName(const UserAccount& account)
{
    m_view.updateName(std::nullopt);
    // The output is held weakly and may be gone when the answer comes; the name is saved all the
    // same.
    if (!m_moduleOutput)
        return;
    if (m_isNew)
        m_moduleOutput->displayNameModuleDidCreateNameInfo(account.displayName);
    else
        m_moduleOutput->displayNameModuleDidChangeNameInfo(account.displayName);
}

void DisplayNamePresenter::didFailChangeDisplayName(const Error& error)
{
    // Illegal parameters are blamed on the name and shown at its field, where the user can mend
    // it.
    if (isIllegalParameters(error))
        m_view.updateName(DisplayNameTexts::illegalNameError);
    else
        presentError(m_view, error);
}

} // namespace quorvex
