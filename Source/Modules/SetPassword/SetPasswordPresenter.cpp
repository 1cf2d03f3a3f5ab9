#include "Modules/SetPassword/SetPasswordPresenter.h"

#include "Api/Errors/ProcessError.h"
#include "Models/Event.h"
#include "Modules/SetPassword/PasswordRules.h"
#include "Modules/SetPassword/SetPasswordTexts.h"
#include "Services/UrlProvider/UrlProvider.h"

#include <array>

namespace quorvex {
namespace {

namespace Texts = SetPasswordTexts;

/// In the order of `requirements()`.
constexpr std::array checkers{PasswordRules::isLongEnough, PasswordRules::hasBothCases, PasswordRules::hasNumber};

QStringList requirements()
{
    return {Texts::minLength.format(QString::number(PasswordRules::minLength)), Texts::upperCaseAndLowerCaseLetter,
            Texts::digit};
}

const Texts::Form& formOf(ProcessType type)
{
    switch (type) {
    case ProcessType::enrollment:
        return Texts::enrollment;
    case ProcessType::migration:
        return Texts::migration;
    case ProcessType::passwordRecovery:
        return Texts::passwordRecovery;
    default:
        return Texts::passwordChange;
    }
}

std::optional<QString> errorWhileTyping(const QString& password)
{
    if (PasswordRules::isTooLong(password))
        return Texts::passwordIsTooLong.format(QString::number(PasswordRules::maxLength));
    if (PasswordRules::hasIllegalCharacters(password))
        return Texts::passwordHasIllegalCharacters;
    return std::nullopt;
}

} // namespace

SetPasswordPresenter::SetPasswordPresenter(SetPasswordViewInput& view, ScreenRouter router,
                                           const SetPasswordModuleInputData& inputData,
                                           ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, inputData.step, moduleOutput)
    , m_view(view)
    , m_router(router)
    , m_userAgreement(inputData.userAgreement)
{
}

void SetPasswordPresenter::setupView()
{
    showTexts();
    showAgreement();
    trackByProcess({.enrollment = Event::Enrollment::enterPassword, .migration = Event::Migration::enterPassword});
}

void SetPasswordPresenter::didPressRightButton()
{
    trackByProcess({.enrollment = Event::Enrollment::showPassword});
}

void SetPasswordPresenter::didChangePassword(const QString& password)
{
    m_password = password;
    for (std::size_t index = 0; index < checkers.size(); ++index)
        m_view.setRequirementIsChecked(checkers[index](password), index);
    m_view.setPasswordError(errorWhileTyping(password));
}

void SetPasswordPresenter::didChangePasswordConfirmation(const QString& confirmation)
{
    m_passwordConfirmation = confirmation;
    m_view.setPasswordConfirmationError(std::nullopt);
}

void SetPasswordPresenter::didPressSubmit()
{
    if (m_passwordConfirmation.isEmpty())
        m_view.setPasswordConfirmationError(Texts::passwordIsEmpty);
    if (!PasswordRules::isCorrect(m_password))
        return m_view.setPasswordError(Texts::passwordNotCorrect);
    if (m_passwordConfirmation.isEmpty())
        return;
    if (m_password.normalized(QString::NormalizationForm_C)
        != m_passwordConfirmation.normalized(QString::NormalizationForm_C))
        return m_view.setPasswordConfirmationError(Texts::passwordsAreNotIdentical);

    m_view.setPasswordError(std::nullopt);
    m_view.setPasswordConfirmationError(std::nullopt);
    runStep([this] { return m_interactor.setPassword(m_password); }, &SetPasswordPresenter::didFailSetPassword);
}

void SetPasswordPresenter::showTexts()
{
    const Texts::Form& form = formOf(processType());
    m_view.setTitle(form.title);
    m_view.setPasswordPlaceholder(form.passwordPlaceholder);
    m_view.setPasswordConfirmationPlaceholder(form.passwordConfirmationPlaceholder);
    m_view.setSubmitButtonTitle(form.submitButtonTitle);
    m_view.setRequirements(requirements());
}

void SetPasswordPresenter::showAgreement()
{
    const Customization::UserAgreement& custom = customization().userAgreement;
    const QString terms = UrlProvider::legalTermsUrl().toString(QUrl::FullyEncoded);
    if (m_userAgreement == UserAgreement::base)
        m_view.setConditionsText(custom.title.value_or(Texts::defaultUserAgreement.format(terms)));
    else if (m_userAgreement == UserAgreement::withEmail)
        m_view.setConditionsText(custom.boundEmailTitle.value_or(Texts::defaultUserWithEmailAgreement.format(terms)));
}

void SetPasswordPresenter::didFailSetPassword(const Error& error)
{
    if (const auto* violation = processErrorCase<ProcessError::PasswordRequirementsViolated>(error))
        m_view.setPasswordError(violation->title);
    else
        presentError(m_view, error);
}

} // namespace quorvex
