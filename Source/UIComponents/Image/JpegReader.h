#pragma once

// Reads a JPEG through libjpeg itself, so that what bounds its decoding is what libjpeg counts.

#include "Platform/System/ThreadTime.h"

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

namespace quorvex {

/// A JPEG read as `QImageReader` would read it, scaled to a size asked for and turned upright as its Exif says, but
/// within what libjpeg counts and tells: it refuses a coefficient buffer past the budget of memory that it is given,
/// and the thread's clock is read at each read of the bytes, at each row and at each step of a progressive picture's
/// scans, and before each step that follows the decoding, so that passing the deadline ends it. A scan whose bytes end
/// before its blocks do ends it too: libjpeg would make up every block left, at no cost to the sender. Of its
/// segments, only the orientation in the first Exif's IFD0 is read; comments, colour profiles and the rest are passed
/// over. A reader is used on one thread, once.
class JpegReader {
public:
    /// Reads the header of the JPEG in `data`, which must outlive the reader.
    JpegReader(const QByteArray& data, ThreadTime deadline);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    /// The size of the picture as it is stored, before it is turned; empty if it is no JPEG that may be decoded: one
    /// broken before its first scan or past the deadline by then, one coded otherwise than with Huffman codes, or of
    /// other than one, three or four components.
    [[nodiscard]] QSize size() const;
    /// Whether it is turned a quarter to be upright, so that its width is shown as its height.
    [[nodiscard]] bool isTurned() const;
    /// What a bitmap of `size` in the format that `read` gives holds: a byte a pixel for a picture of one component,
    /// decoded to grey as Qt's reader decodes it, its rows padded to four bytes; or four, of RGB32.
    [[nodiscard]] qint64 bytesOfBitmap(QSize size) const;

    /// The picture decoded at `scaled` (as stored, before it is turned) or at its own size, and then turned upright: of
    /// grey for a picture of one component, as Qt's reader decodes and scales it, and otherwise of RGB32. Grey that Qt
    /// would scale through a copy of RGB32 is decoded to RGB32, and converted to grey once it is scaled. Null if it is
    /// broken, cut short, not decoded by the deadline, or would hold more than `budget` bytes: libjpeg's own buffers,
    /// the bitmap at the nearest eighth of its size above `scaled` that libjpeg decodes it to, and the copies, scaled,
    /// converted or turned, that are made of that.
    [[nodiscard]] QImage read(std::optional<QSize> scaled, qint64 budget);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace quorvex
