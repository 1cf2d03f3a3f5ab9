/*
 * Runs the course shared by the provider screens: show the indicator, ask the subclass to request
 * a code, submit the code, then report the next process or fail. Subclasses supply requestAuth and
 * reportCancel, and call submit or handleProccessError when an answer comes.
 */
#include "Modules/EnterOauthCode/EnterOauthCodePresenter.h"

namespace quorvex {

EnterOauthCodePresenter::EnterOauthCodePresenter(kit::ViewInput& view, const StepContext& step,
                                                 ProcessModuleOutput* moduleOutput,
                                                 const EnterOauthCodeTexts::ErrorState& errorState)
    : ProcessPresenter(view, step, moduleOutput)
    , m_view(view)
    , m_errorState(errorState)
{
}

void EnterOauthCodePresenter::setupView()
{
    showActivity();
    // Posted, not called, because the request may destroy the screen, which must not happen while
    // the view is still loading.
    postToMain(this, [this] { requestAuth(); });
}

void EnterOauthCodePresenter::submit(const EnterCodeData& data)
{
    const auto didSubmit = [this](const Process& process) {
        showActivity(); // The screen has nothing else to show until it is replaced.
        report(process);
    };
    const auto didFail = [this](const Error& error) {
        // An error of another kind becomes a default ProcessFailureError, so its details do not
        // reach the reported process.
        const auto* failure = error.as<ProcessFailureError>();
        handleProccessError(failure ? *failure : ProcessFailureError{});
    };
    // An earlier failure may have left the error state up.
    m_view.hidePlaceholder();
    // The request lambda holds data by reference, so it has to be called before submit returns.
    runRequest([&] { return m_interactor.enterOauthCode(data); }, didSubmit, didFail);
}

void EnterOauthCodePresenter::handleProccessError(const ProcessFailureError& failure)
{
    if (processType() != ProcessType::connectSocialAccount)
        return showErrorState();
    // The failed process is made up here, not received, so it needs an expiry of its own; one this
    // remote keeps it from counting as expired.
    const QDateTime distantFuture(QDate(4001, 1, 1), QTime(0, 0), Qt::UTC);
    report(ConnectSocialAccountProcess{
        .id = m_interactor.processId().value, .expireAt = distantFuture, .step = step::Failure{failure}});
}

void EnterOauthCodePresenter::showErrorState()
{
    hideActivity();
    // The placeholder's button does not retry: it reports a cancel, and the host decides what
    // follows.
    m_view.showPlaceholder({.title = m_errorState.title,
                            .text = m_errorState.text,
                            .buttonTitle = m_errorState.buttonTitle,
                            .onPress = [this] { reportCancel(); }});
}

} // namespace quorvex
