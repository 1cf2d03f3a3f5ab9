#pragma once

// Turns the bytes of a downloaded picture into a bitmap of the size at which it is shown.

#include "Platform/Kit/AvatarView.h"

#include <QImage>

namespace quorvex {

/// The most pixels that a picture may have: 2048 by 2048, some ten times the width of the largest avatar on the
/// sharpest screen. Some formats Qt can only decode whole, so this also bounds what a decoding takes: 16 MiB.
inline constexpr qint64 maximumPicturePixels = qint64(2048) * 2048;

/// Where a picture is shown, in device pixels.
struct PictureBox {
    enum class Fit {
        fill,  ///< It covers the box, and what overflows is cut off evenly on both sides, as for a round avatar.
        whole, ///< It lies within the box.
    };

    QSize pixels;
    Fit fit = Fit::fill;

    /// A box of `points` on the sharpest screen. Main thread only.
    [[nodiscard]] static PictureBox of(QSize points, Fit fit = Fit::fill);
    /// The box of an avatar of `size`. Main thread only.
    [[nodiscard]] static PictureBox ofAvatar(kit::AvatarView::Size size);
};

/// The bitmap in `data`, decoded at the size at which it is shown and never larger than it is. Null if it is no
/// bitmap, or has more than `maximumPicturePixels`: that is read before anything is decoded. Any thread.
[[nodiscard]] QImage decodePicture(QByteArray data, const PictureBox& box);

} // namespace quorvex
