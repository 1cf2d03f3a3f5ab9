#pragma once

// Turns the bytes of a downloaded picture into a bitmap of the size at which it is shown.

#include "Platform/Kit/AvatarView.h"
#include "Platform/System/ThreadTime.h"

#include <QImage>

#include <chrono>
#include <optional>

namespace quorvex {

/// The most memory that a picture may hold while it is decoded, by what its header says and the size that it is shown
/// at. For a picture that Qt decodes, as measured for each way that it decodes (`PictureDecoder.cpp`): a bitmap
/// decoded whole in its own format (1 or 8 bits per pixel for a palette or grey, 32 for RGB, 16 for grey and 64 for
/// colour at 16 bits a channel), the copy that smooth scaling converts it to, and the bitmap scaled; a few rows as wide
/// as a PNG that it scales as it reads, and what they come to; a GIF's screen. For a JPEG: whatever libjpeg holds,
/// which it counts itself, and the bitmaps that it decodes and that are scaled, converted and turned from that.
/// Besides, the framing may copy a picture once, up to the item limit, 8 MiB, but for a GIF that it leaves as it is.
/// The most that one picture added to the peak of memory, by `Scripts/bench --pictures`, is 40.7 MiB: a palette's PNG
/// of 3000 by 2000, two at once (the background queue's two threads) 80.5 MiB, five at once 200.3. A GIF of noise of
/// 3080 by 3080 in 42 colours, 7.8 MiB, the costliest GIF that the limits let through, adds 36.4 MiB, as Qt's reader
/// alone does (36.4), where its copy took it to 44.2. One of 32 colours, 7.0 MiB, adds 36.3 MiB, two at once 72.5, five
/// at once 181.4. An interlaced PNG of 3840 by 2160 adds 32.0 MiB, a progressive photo of 4032 by 3024 36.2.
inline constexpr qint64 maximumDecodingBytes = qint64(40) << 20;

/// The time of its thread after which a decoding is given no more of the picture's bytes, or told to stop, and the
/// picture is refused: so what its header does not tell (a zlib stream that unpacks to far more than its picture
/// needs, or a JPEG whose few bytes go through every block of it many times) is bounded too. It is read before each
/// step, and once more after Qt's reader returns, since Qt scales the bitmap after its last read: so what runs past it
/// is the decoder's work on one read, a few ms, or that one scaling. A GIF's framing reads it too, at each 16,384 of
/// the blocks that it walks, a few bytes each, before Qt reads any. At most half a second, so that the background
/// queue's two threads are soon free. It is at least twice what the bench's pictures such as users have take, but for
/// GIFs of noise: a screenshot of 3840 by 2160 in PNG with alpha takes 167 ms here (`Scripts/bench --pictures`); a GIF
/// of noise of 3080 by 3080 196-260 ms, where Qt's reader alone takes 122-218 ms. Desktop backgrounds of 5120 by 2880
/// in PNG, which are no row of the bench, take 205-390 ms each here (`Scripts/bench --check`): more than half of it.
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
/// the size it is shown at before anything is decoded (`PictureFraming.h`), and a JPEG's are counted by libjpeg as
/// it decodes (`JpegReader.h`). Any thread.
[[nodiscard]] QImage decodePicture(QByteArray data, const PictureBox& box);
/// The same, by a `deadline` of the thread's clock given, in place of `decodingDeadline` from now: so that a test may
/// set one within a decoding that takes less than that. Any thread.
[[nodiscard]] QImage decodePicture(QByteArray data, const PictureBox& box, ThreadTime deadline);

/// What Qt is reckoned to hold at most while it decodes `data` for `box`, by its framing and the size it is shown at;
/// a picture is refused where this passes `maximumDecodingBytes`. Nothing if its framing refuses it, or for a JPEG,
/// whose decoder, libjpeg, counts what it holds itself. Any thread.
[[nodiscard]] std::optional<qint64> reckonedDecodingBytes(const QByteArray& data, const PictureBox& box);

} // namespace quorvex
