#pragma once

// What a picture tells of itself before any of it is decoded: its format, by its magic bytes, and for one that Qt
// decodes, the size and kind of the bitmap that Qt decodes it into. The look goes through the file's framing only (a
// PNG's chunks, a GIF's blocks, a BMP's header) and never into its pixels, which the decoders alone read. What that
// costs to decode is reckoned from these facts in one place, `PictureDecoder.cpp`.

#include "Platform/System/ThreadTime.h"

#include <QByteArray>
#include <QRgba64>
#include <QSize>

#include <optional>

namespace quorvex {

/// A format of picture that the decoder takes, or none.
enum class PictureFormat {
    none,
    png,
    jpeg,
    gif,
    bmp,
};

/// The format of the picture in `data`, by its magic bytes. Any thread.
[[nodiscard]] PictureFormat pictureFormat(const QByteArray& data);

/// A picture that Qt decodes, as its framing tells it.
struct FramedPicture {
    PictureFormat format = PictureFormat::none;
    /// What Qt's decoder is to read: of a PNG, the file without what no bitmap needs, such as texts, colour profiles
    /// and comments, which Qt would unpack and keep whatever their size, and its image data in chunks of at most
    /// `maximumImageChunk` bytes; of a GIF, its first frame alone, which is the file itself where it has no more; of a
    /// BMP, the file as it is.
    QByteArray data;
    /// Of the bitmap that Qt decodes it into: a GIF's screen, which its reader does not tell, where it tells the size
    /// of the first frame within it.
    QSize size;
    /// Of a PNG, as its header tells: the bits of each channel, and its colour type (0 grey, 2 RGB, 3 palette, 4 grey
    /// and alpha, 6 RGBA). Of a BMP, its bits per pixel.
    int bitsPerChannel = 8;
    int colourType = 0;
    int bitsPerPixel = 0;
    bool isInterlaced = false;
    /// A PNG's tRNS chunk, or the clear colour of a GIF's first frame; of a PNG of grey or RGB, a colour key that
    /// libpng takes of its tRNS: the first tRNS of a sample of each channel whose checksum holds, before any image
    /// data, unless, of RGB, a palette follows it there. The tRNS chunks of such a PNG are left out of `data`, but for
    /// the one that the key is taken of, since Qt's reader may decode one that libpng takes no key of as a bitmap with
    /// alpha, of whatever memory held.
    bool hasTransparency = false;
    /// Of an RGB PNG at 16 bits, the colour that its tRNS makes clear, as libpng takes it. The tRNS that it is taken of
    /// is left out of `data` too, since Qt's reader leaves most of such a bitmap unwritten, and the colour is made
    /// clear once Qt has decoded the bitmap without it (`PictureDecoder.cpp`).
    std::optional<QRgba64> colourKey;
};

/// The most bytes of a PNG's image data that its decoder is given in one read, which it then unpacks whole before it
/// reads again: it reads no further than the end of a chunk, so the framing cuts the data into chunks of this size.
/// A KiB may unpack to a MiB, some 5 ms of the decoder's work.
inline constexpr qsizetype maximumImageChunk = 1024;

/// The picture in `data`, of `format`, or nothing if Qt may not decode it: of another format (a JPEG among them), or
/// broken in its framing, or a GIF whose blocks were still being walked when its thread's clock passed `deadline`.
/// Any thread.
[[nodiscard]] std::optional<FramedPicture> framedPicture(const QByteArray& data, PictureFormat format,
                                                         ThreadTime deadline = ThreadTime::max());

} // namespace quorvex
