/*
 * Sends the user out to the bank and waits for a link back. requestAuth arms
 * m_isWaitingForSberRedirect and asks the host, which may call webAuth to open the bank's address.
 * A matching link disarms the flag and submits the code; if the application becomes active while
 * the flag is still set, that is reported as a cancel. m_hasCallback lets one link through and
 * blocks any later one.
 */
#include "Modules/EnterOauthCode/EnterSberIdCodePresenter.h"

#include "Models/ConfigQueries.h"
#include "Modules/EnterOauthCode/ProviderCallback.h"
#include "Platform/Kit/Desktop.h"
#include "Platform/Web/WebAddress.h"

#include <Quorvex/Deployment.h>
#include <Quorvex/UrlQuery.h>

namespace quorvex {
namespace {

constexpr const char* sberCallbackHost = "sber_id";

/// The bank's application if it is installed, or else its page.
QUrl bankAuthorization()
{
    QUrl application("sberbankidexternallogin://sberbankid");
    if (kit::Desktop::shared().canOpenURL(application))
        return application;
    // The path starts with "/", so it replaces the path of the configured address and keeps its
    // scheme and host.
    return Deployment::current().sberIdUrl.resolved(QUrl("/CSAFront/oidc/authorize.do"));
}

} // namespace

// The two handlers capture this and are declared after m_parameters and m_redirectUrl, so they are
// destroyed before the data they read.
EnterSberIdCodePresenter::EnterSberIdCodePresenter(kit::ViewInput& view,
                                                   const EnterSberIdCodeModuleInputData& inputData,
                                                   EnterSberIdCodeModuleOutput* moduleOutput)
    : EnterOauthCodePresenter(view, inputData.step, moduleOutput, EnterOauthCodeTexts::sberId)
    , m_parameters(inputData.parameters)
    , m_moduleOutput(moduleOutput)
    , m_redirectUrl(redirectUrl(config(), sberCallbackHost))
    , m_openUrlHandler([this](const QUrl& url) { return handleOpenUrl(url); })
    , m_applicationActivity([this](bool isActive) {
        if (isActive)
            applicationDidBecomeActive();
    })
{
}

void EnterSberIdCodePresenter::webAuth()
{
    // A host that intercepts the address may end the flow there and then.
    const QPointer self(this);
    // The order matters: an answered request opens nothing, and self is tested after open, which
    // may have destroyed this presenter. Past this line the address failed to open and the
    // presenter is alive.
    if (m_hasCallback || kit::Desktop::shared().open(authorizeUrl()) || !self)
        return;
    // Disarmed so that a later activation does not report a cancel on top of this failure.
    m_isWaitingForSberRedirect = false;
    handleProccessError();
}

void EnterSberIdCodePresenter::requestAuth()
{
    // Set before the call, because the host may run webAuth at once, which clears the flag on
    // failure, or may destroy this presenter.
    m_isWaitingForSberRedirect = true;
    if (m_moduleOutput)
        m_moduleOutput->enterSberIdCodeModuleRequestSberAuth(*this, {.clientId = m_parameters.clientId,
                                                                     .nonce = m_parameters.nonce,
                                                                     .scope = m_parameters.scope,
                                                                     .state = m_parameters.state});
}

void EnterSberIdCodePresenter::reportCancel()
{
    if (m_moduleOutput)
        m_moduleOutput->enterSberIdCodeModuleDidCancel();
}

QUrl EnterSberIdCodePresenter::authorizeUrl() const
{
    QueryItems items{{"response_type", m_parameters.responseType},
                     {"scope", m_parameters.scope},
                     {"client_id", m_parameters.clientId},
                     {"state", m_parameters.state},
                     {"nonce", m_parameters.nonce}};
    if (m_parameters.clientType)
        items.emplace_back("client_type", *m_parameters.clientType);
    // The same string is what handleOpenUrl matches and what goes along with the code in submit.
    if (m_redirectUrl)
        items.emplace_back("redirect_uri", *m_redirectUrl);
    QUrl url = bankAuthorization();
    url.setQuery(percentEncodedQuery(items));
    return url;
}

bool EnterSberIdCodePresenter::handleOpenUrl(const QUrl& url)
{
    // The link must match the redirect as well as the state. Without a configured redirect no link
    // is taken.
    const bool isCallback = m_redirectUrl && web::matchesRedirect(url, QUrl(*m_redirectUrl));
    const ProviderCallback callback(url);
    if (!isCallback || !callback.answers(m_parameters.state))
        return false;
    // With an issued state of "s1", a first "code=42&state=s1" is submitted. The same link again
    // returns true but sends nothing, and one with "state=s2" has already returned false above.
    if (std::exchange(m_hasCallback, true))
        return true;

    // The link may bring the application to the front; that activation must not count as giving
    // up.
    m_isWaitingForSberRedirect = false;
    if (callback.code().isEmpty())
        handleProccessError();
    else
        submit(
            {EnterCodeData::Sber{.code = callback.code(), .state = m_parameters.state, .redirectUrl = *m_redirectUrl}});
    return true;
}

void EnterSberIdCodePresenter::applicationDidBecomeActive()
{
    // Cleared before the report, which may destroy the presenter; a second activation then reports
    // nothing.
    if (std::exchange(m_isWaitingForSberRedirect, false))
        reportCancel();
}

} // namespace quorvex
