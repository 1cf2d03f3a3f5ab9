#pragma once

#include "Models/Catalogue.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace quorvex {

/// A view that shows accounts with their pictures.
class AccountImagePresenting {
public:
    virtual ~AccountImagePresenting() = default;
    virtual void updateLogo(const QImage& image, const QString& uid) = 0;
    virtual void updateServiceLogo(const QImage& image, const QString& uid) = 0;
};

/// Brings a view the logo of an account and the strip of its services' logos. Failures are silent. Main thread only.
class AccountImageLoader final : public QObject {
public:
    /// `view` must outlive it.
    AccountImageLoader(AccountImagePresenting& view, Config config);

    /// Asks for those of the two that have neither arrived nor are on their way. The strip has the logos of the first
    /// services that have one, as many as fit `serviceLogoRoom` (in points), and only those are fetched; a room that
    /// takes another number of them has the strip made anew.
    void load(const UnauthorizedAccount& account, QSize serviceLogoRoom);

private:
    void loadServiceImagesIfNeeded(const UnauthorizedAccount& account, QSize room);
    void loadLogoImageIfNeeded(const UnauthorizedAccount& account);
    Promise<QImage> fetchSmallImage(const QUrl& url);

    AccountImagePresenting& m_view;
    Config m_config;
    std::shared_ptr<ImageDownloadService> m_service;
    QSet<QString> m_requestedLogos;
    /// The strip of each account that is shown or on its way: how many logos it has, and the request that it comes of.
    struct Strip {
        qsizetype logoCount = 0;
        quint64 request = 0;
    };
    QHash<QString, Strip> m_strips;
    quint64 m_lastStripRequest = 0;
};

} // namespace quorvex
