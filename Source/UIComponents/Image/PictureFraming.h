#pragma once

// What a picture that Qt decodes tells of itself before any of it is decoded. The look goes through the file's framing
// only (a PNG's chunks, a GIF's blocks) and never into its pixels, which Qt's decoders alone read.

#include <QByteArray>
#include <QSize>

#include <limits>
#include <optional>

namespace quorvex {

/// What Qt holds besides the bitmaps while it decodes and scales a picture, whatever its size: by measure 0.2-0.9 MiB.
inline constexpr qint64 qtOwnBytes = qint64(1) << 20;

/// How Qt decodes a picture, which tells what it holds while it does so at the size that it is shown at.
struct PictureDecoding {
    enum class Scaling {
        whole,  ///< It decodes the whole bitmap, and then scales a copy of it: a GIF, a BMP, most PNGs.
        asRead, ///< It scales each row as it reads it, keeping a few rows as wide as the picture: a PNG of 8 bits a
                ///< channel that is not interlaced and has no palette.
    };

    Scaling scaling = Scaling::whole;
    /// What a bitmap that Qt decodes whole and scales costs, in eighths of a byte a pixel, as measured: the bitmap in
    /// the format that Qt decodes it into, and the copy that its smooth scaling makes of a format that it does not
    /// scale as it is (all but 32 bits a pixel, and 64 without alpha). A little above the measure, never below it.
    int wholeEighths = 64;
    /// What it holds besides the bitmaps, whatever size it is shown at: the rows of a PNG's decoder; a GIF's copy of
    /// what its first frame covers, which it keeps to restore.
    qint64 heldBytes = 0;

    /// What it holds while it decodes `pixels` of it whole and scales them: the bitmap, the copy that it scales, what
    /// it holds besides, and Qt's own. A header may tell of more pixels than the count of bytes can hold, which is past
    /// any limit.
    [[nodiscard]] qint64 wholeBytes(qint64 pixels) const
    {
        constexpr qint64 most = std::numeric_limits<qint64>::max() / 256;
        return pixels > most ? std::numeric_limits<qint64>::max() : heldBytes + pixels * wholeEighths / 8 + qtOwnBytes;
    }
};

struct FramedPicture {
    QByteArray format; ///< As Qt's reader names it: "png", "gif" or "bmp".
    /// What the decoder is to read: the file without what no bitmap needs, such as texts, colour profiles and
    /// comments, which Qt would unpack and keep whatever their size; a PNG's image data in chunks of at most
    /// `maximumImageChunk` bytes.
    QByteArray data;
    PictureDecoding decoding;
    /// Of the bitmap that Qt decodes it into: a GIF's screen, which its reader does not tell, where it tells the size
    /// of the first frame within it.
    QSize size;
};

/// The most bytes of a PNG's image data that its decoder is given in one read, which it then unpacks whole before it
/// reads again: it reads no further than the end of a chunk, so the framing cuts the data into chunks of this size.
/// A KiB may unpack to a MiB, some 5 ms of the decoder's work.
inline constexpr qsizetype maximumImageChunk = 1024;

/// The picture in `data`, or nothing if it may not be decoded by Qt: of another format (a JPEG among them), broken in
/// its framing, or one whose decoding would go past the limits of `PictureDecoder.h` by what its framing says, whatever
/// size it is shown at. Any thread.
[[nodiscard]] std::optional<FramedPicture> framedPicture(const QByteArray& data);

} // namespace quorvex
