/*
 * Entry 1: Entry 2.
 */
#include "Modules/EnterOauthCode/EnterEsiaCodePresenter.h"

#include "Models/ConfigQueries.h"
#include "Models/DefaultError.h"
#include "Modules/EnterOauthCode/ProviderCallback.h"
#include "Platform/Web/WebAddress.h"

#include <Quorvex/UrlQuery.h>

namespace quorvex {

EnterEsiaCodePresenter::EnterEsiaCodePresenter(kit::ViewInput& view, ScreenRouter router,
                                               const EnterEsiaCodeModuleInputData& inputData,
                                               EnterEsiaCodeModuleOutput* moduleOutput)
    : EnterOauthCodePresenter(view, inputData.step, moduleOutput, EnterOauthCodeTexts::esia)
    , m_router(router)
    , m_parameters(inputData.parameters)
    , m_moduleOutput(moduleOutput)
{
}

void EnterEsiaCodePresenter::continueAuth(const EsiaAuth& auth)
{
    // The browser may still be open over this screen, and it has to go first, since submit shows
    // its progress and any failure on the screen beneath.
    m_router.closePresented();
    submit({EnterCodeData::Esia{.code = auth.code, .state = auth.state}});
}

void EnterEsiaCodePresenter::webAuth()
{
    // The page is given this presenter as its output, which is how the redirect and the closing of
    // the browser come back here.
    WebBrowserModuleInputData page{.url = authorizeUrl(),
                                   .authenticationChallengeHandler = config().authenticationChallengeHandler,
                                   .options = {.update = true, .close = true}};
    // Checked before anything is presented, so a bad address ends in the common failure path and
    // not in an empty browser.
    if (!web::isWebAddress(page.url))
        return handleProccessError();
    // Without a configured redirect the page is still shown, but with its redirectUrl left unset.
    if (const auto redirect = esiaRedirectUrl(config()))
        page.redirectUrl = QUrl(*redirect);
    m_router.presentInNavigation(WebBrowserAssembly::makeModule(page, this));
}

void EnterEsiaCodePresenter::requestAuth()
{
    // The output is held weakly and may be gone; then nothing is requested. Passing *this lets the
    // host call continueAuth or webAuth later.
    if (m_moduleOutput)
        m_moduleOutput->enterEsiaCodeModuleRequestEsiaAuth(*this, {.clientId = m_parameters.clientId,
                                                                   .state = m_parameters.state,
                                                                   .clientSecret = m_parameters.clientSecret,
                                                                   .scope = m_parameters.scope,
                                                                   .timestamp = m_parameters.timestamp,
                                                                   .redirectUri = m_parameters.redirectUri,
                                                                   .responseType = m_parameters.responseType,
                                                                   .accessType = m_parameters.accessType});
}

void EnterEsiaCodePresenter::reportCancel()
{
    if (m_moduleOutput)
        m_moduleOutput->enterEsiaCodeModuleDidCancel();
}

void EnterEsiaCodePresenter::webBrowserModuleDidProcessRedirectUrl(WebBrowserModuleInput&, const QUrl& url)
{
    const ProviderCallback callback(url);
    // Both conditions must hold. With an issued state of "s1", "?code=42&state=s1" submits code
    // 42, while "?state=s1" or "?code=42&state=s2" shows an error and sends nothing.
    if (callback.answers(m_parameters.state) && !callback.code().isEmpty())
        continueAuth({.state = m_parameters.state, .code = callback.code()});
    else
        presentError(m_view, DefaultError{}); // The browser stays, for another try.
}

QUrl EnterEsiaCodePresenter::authorizeUrl() const
{
    // setQuery replaces the whole query, so anything after "?" in the configured address is
    // dropped. The values are percent-encoded, so an "&" or "=" inside a scope cannot split an
    // item.
    QUrl url = esiaAuthUrl(config());
    // The provider's protocol wants the secret in the address.
    url.setQuery(percentEncodedQuery({{"client_id", m_parameters.clientId},
                                      {"client_secret", m_parameters.clientSecret},
                                      {"scope", m_parameters.scope},
                                      {"timestamp", m_parameters.timestamp},
                                      {"state", m_parameters.state},
                                      {"redirect_uri", m_parameters.redirectUri},
                                      {"response_type", m_parameters.responseType},
                                      {"access_type", m_parameters.accessType}}));
    return url;
}

} // namespace quorvex
