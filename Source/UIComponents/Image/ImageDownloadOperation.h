#pragma once

#include "Platform/Async/Promise.h"
#include "Platform/Rest/Http.h"
#include "UIComponents/Image/DataCache.h"
#include "UIComponents/Image/PictureDecoder.h"

#include <Quorvex/Config.h>

#include <QDeadlineTimer>
#include <QImage>

namespace quorvex {

/// The way to one image: from the cache if it is there, otherwise from the network into the cache. The cache keeps
/// the bytes, and each request decodes them for its own box.
class ImageDownloadOperation final : public std::enable_shared_from_this<ImageDownloadOperation> {
public:
    ImageDownloadOperation(const Config& config, std::optional<DataCache> dataCache, QUrl url, PictureBox box);

    [[nodiscard]] const QUrl& url() const { return m_url; }
    [[nodiscard]] const Promise<QImage>& promise() const { return m_promise; }

    /// Reads the cache, decodes and writes on the background queue, and downloads in between. A stale image settles the
    /// promise at once, and `didFinish` then waits for its refresh.
    void start(std::function<void()> didFinish);

private:
    /// Whether the image that the cache gave is fresh.
    bool answerFromCache() const;
    Promise<rest::HttpResponse> get(const QUrl& url, QDeadlineTimer deadline, int redirectsLeft) const;
    Result<QImage> didDownload(const Result<rest::HttpResponse>& outcome) const;
    [[nodiscard]] AuthenticationChallengeHandler challengeHandlerFor(const QUrl& url) const;
    [[nodiscard]] QString cacheKey() const { return m_url.toString(QUrl::FullyEncoded); }

    QUrl m_url;
    PictureBox m_box;
    Promise<QImage> m_promise;
    std::optional<DataCache> m_dataCache;
    std::optional<QUrl> m_identityService;
    AuthenticationChallengeHandler m_challengeHandler;
    bool m_loggingEnabled;
};

} // namespace quorvex
