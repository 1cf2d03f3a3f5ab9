#pragma once

// Several pictures made into one. Main thread only.

#include <QImage>
#include <QList>

namespace quorvex {

/// A row of `images`, each of `size` points and `density` widths to the right of the one before, which lies on top of
/// it. It has the pixels for the sharpest screen. Null without images.
[[nodiscard]] QImage mergeImages(const QList<QImage>& images, QSize size, qreal density);

namespace ServiceLogoFactory {

/// The logos of an account's services as a row of overlapping circles. Null images are left out.
[[nodiscard]] QImage makeServiceLogo(const QList<QImage>& images);

/// How many logos such a row shows in `room`, in points: as many as fit there at the size that the room gives them,
/// and at least one. A row of more would be drawn smaller to fit.
[[nodiscard]] int logosThatFit(QSizeF room);

} // namespace ServiceLogoFactory
} // namespace quorvex
