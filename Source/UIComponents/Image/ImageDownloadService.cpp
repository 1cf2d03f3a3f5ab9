/*
 * Queues picture requests and runs at most five at once, each for a different address.
 * `fetchImage` appends an operation to `m_waiting`, and `startWaitingOperations` moves what it can
 * to `m_running`. Each operation reports back to `didFinish`, which frees its address and fills
 * the place. `m_mutex` guards both collections on these paths.
 */
#include "UIComponents/Image/ImageDownloadService.h"

#include "UIComponents/Image/ImageDownloadOperation.h"

#include <QSet>

#include <list>
#include <mutex>

namespace quorvex {
namespace {

constexpr int maxConcurrentDownloadsCount = 5;

/// Runs a few operations at a time, and never two for one address: the later one then finds the image in the cache.
class ImageDownloadServiceImpl final : public ImageDownloadService,
                                       public std::enable_shared_from_this<ImageDownloadServiceImpl> {
public:
    explicit ImageDownloadServiceImpl(Config config)
        : m_config(std::move(config))
    {
        m_config.eventTracker = nullptr; // The host's object must not be released by a pool thread.
    }

    ~ImageDownloadServiceImpl() override
    {
        // Operations already started are not cancelled: they hold themselves alive and still
        // settle their promises.
        for (const auto& operation : m_waiting)
            operation->promise().resolveLeft(PromiseError::cancel);
    }

    Promise<QImage> fetchImage(const QUrl& url, const PictureBox& box) override
    {
        const auto operation = std::make_shared<ImageDownloadOperation>(m_config, m_dataCache, url, box);
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(operation);
        startWaitingOperations();
        return operation->promise();
    }

private:
    // The caller holds `m_mutex`, which is not recursive, so `start` must return before its
    // callback runs. Requests for a running address are passed over, not blocked on: of A, A, B
    // with nothing running, A and B start and the second A waits.
    void startWaitingOperations()
    {
        for (auto next = m_waiting.begin();
             next != m_waiting.end() && m_running.size() < maxConcurrentDownloadsCount;) {
            const QUrl url = (*next)->url();
            if (m_running.contains(url)) {
                ++next;
                continue;
            }
            m_running.insert(url);
            (*next)->start([service = weak_from_this(), url] {
                // The weak reference lets the service be released while downloads run; their
                // callbacks then do nothing.
                if (const auto living = service.lock())
                    living->didFinish(url);
            });
            next = m_waiting.erase(next);
        }
    }

    void didFinish(const QUrl& url)
    {
        const std::lock_guard lock(m_mutex);
        // Removed first, or a waiting request for this same address would be passed over again.
        m_running.remove(url);
        startWaitingOperations();
    }

    Config m_config;
    const std::optional<DataCache> m_dataCache = DataCache::open();
    std::mutex m_mutex;
    std::list<std::shared_ptr<ImageDownloadOperation>> m_waiting;
    QSet<QUrl> m_running;
};

} // namespace

QString describeError(ImageDownloadServiceError)
{
    return "The answer is no image, or one too large";
}

std::shared_ptr<ImageDownloadService> ImageDownloadServiceFactory::makeService(const Config& config)
{
    return std::make_shared<ImageDownloadServiceImpl>(config);
}

} // namespace quorvex
