/*
 * Declares a presenter with two faces: the host sees it as a module input that it can answer or
 * send to the browser, and the browser sees it as its output. A successful answer from either side
 * meets in continueAuth.
 */
#pragma once

#include "Modules/EnterOauthCode/EnterOauthCodeModule.h"
#include "Modules/EnterOauthCode/EnterOauthCodePresenter.h"
#include "Modules/ScreenRouter.h"

#include <Quorvex/Ui/WebBrowser.h>

namespace quorvex {

/// The state identity provider answers through the host, or else by a redirect in the in-app browser.
class EnterEsiaCodePresenter final : public EnterOauthCodePresenter,
                                     public EnterEsiaCodeModuleInput,
                                     public WebBrowserModuleOutput {
public:
    EnterEsiaCodePresenter(kit::ViewInput& view, ScreenRouter router, const EnterEsiaCodeModuleInputData& inputData,
                           EnterEsiaCodeModuleOutput* moduleOutput);

    void continueAuth(const EsiaAuth& auth) override;
    void webAuth() override;

private:
    void requestAuth() override;
    void reportCancel() override;

    // Closing the browser counts as giving up, so the host hears the same cancel as from the error
    // state's button.
    void webBrowserModuleDidFinish(WebBrowserModuleInput&) override { reportCancel(); }
    void webBrowserModuleDidProcessRedirectUrl(WebBrowserModuleInput&, const QUrl& url) override;

    [[nodiscard]] QUrl authorizeUrl() const;

    ScreenRouter m_router;
    // Used by both routes; its state is also what a redirect must repeat to be accepted.
    OauthCodeParameters::Esia m_parameters;
    WeakRef<EnterEsiaCodeModuleOutput> m_moduleOutput;
};

} // namespace quorvex
