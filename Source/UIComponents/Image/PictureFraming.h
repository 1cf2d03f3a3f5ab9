#pragma once

// What a picture that Qt decodes tells of itself before any of it is decoded. The look goes through the file's framing
// only (a PNG's chunks, a GIF's blocks) and never into its pixels, which Qt's decoders alone read.

#include <QByteArray>

#include <optional>

namespace quorvex {

/// How Qt decodes a picture, which tells what it holds while it does so at the size that it is shown at.
struct PictureDecoding {
    enum class Scaling {
        whole,  ///< It decodes the whole bitmap, and then scales a copy of it: a GIF, a BMP, most PNGs.
        asRead, ///< It scales each row as it reads it, keeping a few rows as wide as the picture: a PNG of 8 bits a
                ///< channel that is not interlaced and has no palette.
    };

    Scaling scaling = Scaling::whole;
    int bytesPerPixel = 4; ///< Of the bitmap that Qt decodes it into.
    /// What it holds besides the bitmaps, whatever size it is shown at.
    qint64 heldBytes = 0;

    /// What it holds while it decodes `pixels` of it whole: the bitmap, the copy that it scales, and what it holds
    /// besides.
    [[nodiscard]] qint64 wholeBytes(qint64 pixels) const { return heldBytes + 2 * pixels * bytesPerPixel; }
};

struct FramedPicture {
    QByteArray format; ///< As Qt's reader names it: "png", "gif" or "bmp".
    /// What the decoder is to read: the file without what no bitmap needs, such as texts, colour profiles and
    /// comments, which Qt would unpack and keep whatever their size.
    QByteArray data;
    PictureDecoding decoding;
};

/// The picture in `data`, or nothing if it may not be decoded by Qt: of another format (a JPEG among them), broken in
/// its framing, or one whose decoding would go past the limits of `PictureDecoder.h` by what its framing says, whatever
/// size it is shown at. Any thread.
[[nodiscard]] std::optional<FramedPicture> framedPicture(const QByteArray& data);

} // namespace quorvex
