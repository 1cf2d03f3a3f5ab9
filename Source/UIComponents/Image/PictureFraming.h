#pragma once

// What a picture's file tells of itself before any of it is decoded. The look goes through the file's framing only (a
// PNG's chunks, a JPEG's markers, a GIF's blocks) and never into its pixels, which Qt's decoders alone read.

#include <QByteArray>

#include <optional>

namespace quorvex {

struct FramedPicture {
    QByteArray format; ///< As Qt's reader names it: "png", "jpeg", "gif" or "bmp".
    /// What the decoder is to read: the file without what no bitmap needs, such as texts, colour profiles and
    /// comments, which Qt would unpack and keep whatever their size.
    QByteArray data;
};

/// The picture in `data`, or nothing if it may not be decoded: of another format, broken in its framing, or one whose
/// decoding would go past the limits of `PictureDecoder.h` by what its framing says. Any thread.
[[nodiscard]] std::optional<FramedPicture> framedPicture(const QByteArray& data);

} // namespace quorvex
