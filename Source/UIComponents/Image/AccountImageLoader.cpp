#include "UIComponents/Image/AccountImageLoader.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/AvatarView.h"
#include "UIComponents/Image/ServiceLogoFactory.h"

namespace quorvex {
namespace {

/// All the images in their order, or the first error.
Promise<QList<QImage>> zip(const std::vector<Promise<QImage>>& images)
{
    auto all = Promise<QList<QImage>>::right({});
    for (const Promise<QImage>& next : images) {
        all = all.flatMap([next](const QList<QImage>& earlier) {
            return next.map([earlier](const QImage& image) { return earlier + QList{image}; });
        });
    }
    return all;
}

} // namespace

AccountImageLoader::AccountImageLoader(AccountImagePresenting& view, Config config)
    : m_view(view)
    , m_config(std::move(config))
{
}

void AccountImageLoader::load(const UnauthorizedAccount& account, QSize serviceLogoRoom)
{
    loadServiceImagesIfNeeded(account, serviceLogoRoom);
    loadLogoImageIfNeeded(account);
}

void AccountImageLoader::loadServiceImagesIfNeeded(const UnauthorizedAccount& account, QSize room)
{
    // A server may name thousands of services, of which a row shows a few.
    const auto fit = static_cast<size_t>(ServiceLogoFactory::logosThatFit(room));
    std::vector<QUrl> shown;
    for (auto service = account.services.begin(); service != account.services.end() && shown.size() < fit; ++service) {
        if (service->logoUrl)
            shown.push_back(*service->logoUrl);
    }
    const auto count = static_cast<qsizetype>(shown.size());
    if (const auto strip = m_strips.constFind(account.uid); strip != m_strips.cend() && strip->logoCount == count)
        return;
    const quint64 request = ++m_lastStripRequest;
    m_strips.insert(account.uid, {.logoCount = count, .request = request});
    std::vector<Promise<QImage>> downloads;
    for (const QUrl& url : shown)
        downloads.push_back(fetchSmallImage(url));
    deliverOnMain(zip(downloads), this, [this, uid = account.uid, request](const Result<QList<QImage>>& images) {
        if (m_strips.value(uid).request != request)
            return; // Another strip was asked for since, even one for a place of the same size.
        if (images.isRight())
            m_view.updateServiceLogo(ServiceLogoFactory::makeServiceLogo(images.right()), uid);
        else
            m_strips.remove(uid);
    });
}

void AccountImageLoader::loadLogoImageIfNeeded(const UnauthorizedAccount& account)
{
    if (!account.logoUrl || m_requestedLogos.contains(account.uid))
        return;
    m_requestedLogos.insert(account.uid);
    deliverOnMain(fetchSmallImage(*account.logoUrl), this, [this, uid = account.uid](const Result<QImage>& image) {
        if (image.isRight())
            m_view.updateLogo(image.right(), uid);
        else
            m_requestedLogos.remove(uid);
    });
}

/// Scales off the main thread, so that a long list neither keeps large pictures nor resizes them while it scrolls.
Promise<QImage> AccountImageLoader::fetchSmallImage(const QUrl& url)
{
    if (!m_service)
        m_service = ImageDownloadServiceFactory::makeService(m_config);
    const PictureBox box = PictureBox::ofAvatar(kit::AvatarView::Size::small);
    // A picture smaller than its place is decoded as it is, and only then made as large.
    return m_service->fetchImage(url, box).map([pixels = box.pixels](const QImage& image) {
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
}

} // namespace quorvex
