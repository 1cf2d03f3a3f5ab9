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

/// The most memory that Qt may hold while it decodes a picture, by what the picture's header says and the size that
/// it is shown at: a picture decoded whole and the copy that it scales, at four bytes a pixel or eight at 16 bits a
/// channel; a few rows as wide as a PNG that it scales as it reads, and what they come to; a JPEG at the eighth of
/// its size that its decoder gives and the bitmap that Qt scales it to, and the coefficients of all its blocks, 128
/// bytes each, if it has several scans. So a PNG of 16 bits a channel has at most half as many pixels as another,
/// and a phone's photo of 4032 by 3024 takes some 1 MiB.
inline constexpr qint64 maximumDecodingBytes = qint64(32) << 20;

/// The most scans that a JPEG may have: a progressive one has some ten, and each more costs its decoder time however
/// few blocks it goes through.
inline constexpr int maximumScans = 1000;

/// The time of its thread after which a decoding is given no more of the picture's bytes, and the picture is refused:
/// so what its framing does not tell (a stream that unpacks to far more than its picture needs, or a JPEG of a costly
/// many bytes) is bounded too.
inline constexpr std::chrono::milliseconds decodingDeadline{200};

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
/// PNG, JPEG, GIF or BMP, or one that goes past a limit above: all but the deadline are read from its framing and the
/// size it is shown at before anything is decoded (`PictureFraming.h`). Any thread.
[[nodiscard]] QImage decodePicture(QByteArray data, const PictureBox& box);

} // namespace quorvex
