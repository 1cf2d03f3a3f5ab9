#pragma once

// Turns the bytes of a downloaded picture into a bitmap of the size at which it is shown.

#include "Platform/Kit/AvatarView.h"

#include <QImage>

#include <chrono>

namespace quorvex {

/// The most pixels that a picture may have: 2048 by 2048, some ten times the width of the largest avatar on the
/// sharpest screen.
inline constexpr qint64 maximumPicturePixels = qint64(2048) * 2048;

/// The most memory that Qt may hold whole while it decodes a picture, by what the picture's header says: a PNG that
/// it decodes whole (interlaced, of grey or a palette, or of 16 bits a channel) and the copy that it scales, at four
/// bytes a pixel or eight at 16 bits; the coefficients of a JPEG in several scans, 128 bytes a block. So a PNG of 16
/// bits a channel has at most half as many pixels as another.
inline constexpr qint64 maximumDecodingBytes = qint64(32) << 20;

/// The most blocks of eight by eight pixels that the scans of a JPEG may go through in all: each scan goes through
/// every block of its components, however few its bytes. The ten scans of a progressive JPEG of 2048 by 2048 with
/// full colour go through 0.92 million; one block of a scan takes up to some 80 ns.
inline constexpr qint64 maximumScanBlocks = qint64(1) << 20;

/// The time of its thread after which a decoding is given no more of the picture's bytes, and the picture is refused:
/// so what its framing does not tell (a stream that unpacks to far more than its picture needs) is bounded too.
inline constexpr std::chrono::milliseconds decodingDeadline{180};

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
/// PNG, JPEG, GIF or BMP, or one that goes past a limit above: all but the deadline are read from its framing before
/// anything is decoded (`PictureFraming.h`). Any thread.
[[nodiscard]] QImage decodePicture(QByteArray data, const PictureBox& box);

} // namespace quorvex
