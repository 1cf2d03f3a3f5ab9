#pragma once

#include "Platform/Async/Promise.h"
#include "UIComponents/Image/PictureDecoder.h"

#include <Quorvex/Config.h>

#include <QImage>
#include <QUrl>

#include <memory>

namespace quorvex {

enum class ImageDownloadServiceError {
    incorrectData, ///< The answer is no picture that `decodePicture` takes, or one past a limit of its own.
};

QString describeError(ImageDownloadServiceError error);

/// Fetches the pictures that screens show, over http(s) and through a cache on disk. It may be used from any thread.
class ImageDownloadService {
public:
    virtual ~ImageDownloadService() = default;

    /// The picture decoded for `box`, off the caller's thread. A request that is still waiting for its turn when the
    /// service is released fails with `PromiseError::cancel`.
    [[nodiscard]] virtual Promise<QImage> fetchImage(const QUrl& url, const PictureBox& box) = 0;
};

namespace ImageDownloadServiceFactory {

/// A service for one screen. The challenge handler of `config` is asked about the identity service only.
[[nodiscard]] std::shared_ptr<ImageDownloadService> makeService(const Config& config);

} // namespace ImageDownloadServiceFactory
} // namespace quorvex
