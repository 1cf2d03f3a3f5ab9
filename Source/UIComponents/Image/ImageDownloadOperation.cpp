/*
 * Brings one picture to its promise, from the cache or over the network. `start` moves the work to
 * the background queue, where `answerFromCache` ends it if the cached picture is fresh. Otherwise
 * `get` sends the request and follows redirects by calling itself, and `didDownload` decodes the
 * answer and stores its bytes under the address first asked for. A `shared_ptr` must own the
 * operation, since its closures keep it alive through `shared_from_this`.
 */
#include "UIComponents/Image/ImageDownloadOperation.h"

#include "Models/DateParser.h"
#include "Platform/Rest/Transport.h"
#include "UIComponents/Image/ImageDownloadLog.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <Quorvex/TransportError.h>

namespace quorvex {
namespace {

constexpr std::chrono::seconds downloadTimeout{10};
constexpr std::chrono::seconds defaultLifetime = std::chrono::days(30);
constexpr int mostRedirects = 16;

// Falls back to 30 days from now, 2,592,000 seconds, when the parser throws on the header's value.
QDateTime expiryOf(const rest::HttpResponse& response)
{
    try {
        return DateParser::parse(response.headers.value("expires"));
    } catch (DateParserError) {
        return QDateTime::currentDateTimeUtc().addSecs(defaultLifetime.count());
    }
}

bool isRedirect(const rest::HttpResponse& response)
{
    // A 302 without a location counts as the final answer, and its body is decoded like that of
    // any other.
    return QList{301, 302, 303, 307, 308}.contains(response.status) && response.headers.contains("location");
}

} // namespace

ImageDownloadOperation::ImageDownloadOperation(const Config& config, std::optional<DataCache> dataCache, QUrl url,
                                               PictureBox box)
    : m_url(std::move(url))
    , m_box(box)
    , m_dataCache(std::move(dataCache))
    , m_identityService(rest::httpsUrlOfHost(config.host))
    , m_challengeHandler(config.authenticationChallengeHandler)
    , m_loggingEnabled(config.loggingEnabled)
{
}

void ImageDownloadOperation::start(std::function<void()> didFinish)
{
    // Reading the cache and decoding may take long, and the pool reads every API answer.
    DispatchQueue::background().async([self = shared_from_this(), didFinish = std::move(didFinish)] {
        if (self->answerFromCache())
            return didFinish();
        // The deadline is made once and handed on, so the 10 seconds cover the whole chain: if the
        // first answer takes 4, the next request has 6 left.
        self->get(self->m_url, QDeadlineTimer(downloadTimeout), mostRedirects)
            .alwaysTaking([self, didFinish](Result<rest::HttpResponse>&& outcome) {
                if (self->m_loggingEnabled)
                    logImageDownload(self->m_url, outcome);
                DispatchQueue::background().async([self, didFinish, outcome = std::move(outcome)] {
                    // `didDownload` hands the bytes to the cache before `didFinish` lets a waiting
                    // request for the same address start.
                    self->m_promise.resolve(self->didDownload(outcome));
                    didFinish();
                });
            });
    });
}

// Also false after a stale picture has resolved the promise, so that `start` goes on to download.
bool ImageDownloadOperation::answerFromCache() const
{
    const auto item = m_dataCache ? m_dataCache->getItem(cacheKey()) : std::nullopt;
    if (!item)
        return false;
    const QImage image = decodePicture(item->data, m_box);
    if (image.isNull()) {
        // Otherwise bytes that do not decode would stay in the cache whenever the download fails
        // too.
        m_dataCache->removeItem(cacheKey());
        return false;
    }
    m_promise.resolveRight(image);
    return item->expires > QDateTime::currentDateTimeUtc();
}

Promise<rest::HttpResponse> ImageDownloadOperation::get(const QUrl& url, QDeadlineTimer deadline,
                                                        int redirectsLeft) const
{
    using Answer = Promise<rest::HttpResponse>;
    // The transport refuses all but http(s), and so does each step of a redirect.
    const Answer answer = rest::send({.url = url,
                                      .timeout = std::chrono::milliseconds(deadline.remainingTime()),
                                      .challengeHandler = challengeHandlerFor(url),
                                      .maximumBodySize = maximumPictureSize,
                                      .isDownload = true});
    return answer.flatMap(
        [self = shared_from_this(), url, deadline, redirectsLeft](const rest::HttpResponse& response) {
            if (!isRedirect(response))
                return Answer::right(response);
            // Starting from 16, up to 17 requests are sent, and a redirect in the 17th answer ends
            // in this error.
            if (redirectsLeft == 0)
                return Answer::left(TransportError{TransportError::Code::connectionFailed, "too many redirects"});
            // A relative location is resolved against the address that sent it, not against
            // `m_url`, and the next call chooses its challenge handler anew.
            return self->get(url.resolved(QUrl(response.headers.value("location"))), deadline, redirectsLeft - 1);
        });
}

Result<QImage> ImageDownloadOperation::didDownload(const Result<rest::HttpResponse>& outcome) const
{
    if (outcome.isLeft())
        return outcome.left();

    // Whatever the status: a server may send a stand-in picture with its 404.
    const rest::HttpResponse& response = outcome.right();
    const QImage image = decodePicture(response.body, m_box);
    if (image.isNull())
        return Error(ImageDownloadServiceError::incorrectData);
    if (m_dataCache)
        m_dataCache->setItem({response.body, expiryOf(response)}, cacheKey());
    return image;
}

/// A handler that pins the identity service's certificate would refuse every other server.
AuthenticationChallengeHandler ImageDownloadOperation::challengeHandlerFor(const QUrl& url) const
{
    // An address that names no port counts as 443, so a host with and without ":443" is the same
    // server.
    const bool isOwn = m_identityService && url.scheme() == m_identityService->scheme()
                       && url.host() == m_identityService->host() && url.port(443) == m_identityService->port(443);
    return isOwn ? m_challengeHandler : AuthenticationChallengeHandler();
}

} // namespace quorvex
