/*
 * Keeps one grant at a time: loading the page makes a new one, and navigations are checked against
 * it until one brings a token, which a process step then sends on.
 */
#include "Modules/DVTokenWebView/DVTokenWebViewPresenter.h"

namespace quorvex {

DVTokenWebViewPresenter::DVTokenWebViewPresenter(WebViewInput& view, QString clientId, const StepContext& step,
                                                 ProcessModuleOutput* moduleOutput)
    : ProcessPresenter(view, step, moduleOutput)
    , m_view(view)
    , m_clientId(std::move(clientId))
{
}

void DVTokenWebViewPresenter::viewIsReadyToLoadRequest()
{
    m_grant.emplace(m_clientId, config().isDevHost);
    m_view.loadRequest(m_grant->authorizeUrl());
}

void DVTokenWebViewPresenter::didNavigateTo(const QUrl& url)
{
    const auto token = m_grant ? m_grant->extractToken(url) : std::nullopt;
    if (!token)
        return;
    // The grant is spent before the token is sent, so another navigation to the finish page sends
    // nothing.
    m_grant.reset();
    runStep([&] { return m_interactor.sendDrumveldToken(*token); }, &DVTokenWebViewPresenter::didFailSetToken);
}

void DVTokenWebViewPresenter::didFailSetToken(const Error& error)
{
    m_view.showOverlay();
    presentError(m_view, error);
}

} // namespace quorvex
