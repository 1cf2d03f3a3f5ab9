#pragma once

#include "Modules/DVTokenWebView/DrumveldGrant.h"
#include "UIComponents/Process/ProcessPresenter.h"

namespace quorvex {

class WebViewInput : public virtual kit::ViewInput {
public:
    /// Takes the overlay off, too.
    virtual void loadRequest(const QUrl& url) = 0;
    /// Covers the page with the retry button.
    virtual void showOverlay() = 0;
};

class DVTokenWebViewPresenter final : public ProcessPresenter {
public:
    DVTokenWebViewPresenter(WebViewInput& view, QString clientId, const StepContext& step,
                            ProcessModuleOutput* moduleOutput);

    void viewIsReadyToLoadRequest();
    void didPressRetry() { viewIsReadyToLoadRequest(); }
    void didNavigateTo(const QUrl& url);

private:
    void didFailSetToken(const Error& error);

    WebViewInput& m_view;
    QString m_clientId;
    std::optional<DrumveldGrant> m_grant; ///< Until it is answered.
};

} // namespace quorvex
