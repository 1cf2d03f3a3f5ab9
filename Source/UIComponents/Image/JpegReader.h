#pragma once

// Reads a JPEG through the library of JPEG itself, so that what bounds its decoding is what that library counts.

#include "Platform/System/ThreadTime.h"

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

namespace quorvex {

/// A JPEG read as `QImageReader` would read it, scaled to a size asked for and turned upright as its Exif says, but
/// within what the library of JPEG counts and tells itself: it refuses a buffer of coefficients past the budget of
/// memory that it is given, and asks at each row and each scan whether the deadline has passed, which ends the
/// decoding there. A scan whose bytes end before its blocks do ends it too: the library would make up every block
/// left, at no cost to the sender. Only the first Exif of the picture is read; its comments, colour profiles and
/// other segments are passed over unread. A reader is used on one thread, once.
class JpegReader {
public:
    /// Reads the header of the JPEG in `data`, which must outlive the reader.
    JpegReader(const QByteArray& data, ThreadTime deadline);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    /// The size of the picture as it is stored, before it is turned; empty if it is no JPEG that may be decoded: one
    /// broken before its first scan, one coded otherwise than with Huffman's codes, or of other than one, three or four
    /// components.
    [[nodiscard]] QSize size() const;
    /// Whether it is turned a quarter to be upright, so that its width is shown as its height.
    [[nodiscard]] bool isTurned() const;

    /// The picture decoded at `scaled` (as stored, before it is turned) or at its own size, and then turned upright;
    /// null if it is broken, cut short, not decoded by the deadline, or would hold more than `budget` bytes: the
    /// library's own buffers, the bitmap at the nearest eighth of its size above `scaled` that the library decodes it
    /// to, and the bitmaps that this is scaled and turned into.
    [[nodiscard]] QImage read(std::optional<QSize> scaled, qint64 budget);

    /// What `read` holds besides the library's own buffers, at most, for a picture decoded to `decoded` and shown at
    /// `shown`: the bitmap decoded, and the copies that are scaled and turned, at four bytes a pixel.
    [[nodiscard]] static qint64 bitmapBytes(QSize decoded, QSize shown);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace quorvex
