#pragma once

// Turns the bytes of a downloaded picture into a bitmap of the size at which it is shown.

#include "Platform/Kit/AvatarView.h"

#include <QImage>

#include <chrono>

namespace quorvex {

/// The most pixels that a picture that Qt decodes whole may have (a GIF, a BMP, a PNG that is interlaced, of grey or
/// a palette or of 16 bits a channel, or any picture no larger than its place): 2048 by 2048, some ten times the
/// width of the largest avatar on the sharpest screen. A JPEG, and another PNG, Qt scales as it decodes them: what
/// bounds them is the memory that they take meanwhile, and the deadline.
inline constexpr qint64 maximumPicturePixels = qint64(2048) * 2048;

/// The most memory that a picture may hold while it is decoded, by what its header says and the size that it is shown
/// at. For a picture that Qt decodes: a bitmap decoded whole and the copy that it scales, at four bytes a pixel or
/// eight at 16 bits a channel, or a few rows as wide as a PNG that it scales as it reads, and what they come to. For a
/// JPEG: whatever the library of JPEG holds, which it counts itself, and the bitmaps that it decodes and that are
/// scaled and turned from that.
inline constexpr qint64 maximumDecodingBytes = qint64(32) << 20;

/// The time of its thread after which a decoding is given no more of the picture's bytes, or told to stop, and the
/// picture is refused: so what its header does not tell (a stream that unpacks to far more than its picture needs, or
/// a JPEG whose few bytes go through every block of it many times) is bounded too. The costliest pictures that users
/// have take some 250 ms here.
inline constexpr std::chrono::milliseconds decodingDeadline{500};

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
/// PNG, JPEG, GIF or BMP, or one that goes past a limit above: a PNG's, GIF's or BMP's are read from its framing and
/// the size it is shown at before anything is decoded (`PictureFraming.h`), and a JPEG's are counted by its library
/// as it decodes (`JpegReader.h`). Any thread.
[[nodiscard]] QImage decodePicture(QByteArray data, const PictureBox& box);

} // namespace quorvex
