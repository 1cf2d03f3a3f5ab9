#pragma once

// Pictures as a server may send them, made in code: plain ones of a chosen size, and ones whose cost to decode lies far
// beyond what their size in bytes or their header says.

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

namespace quorvex::test::pictures {

/// `picture` as a file of `format`, by Qt's writer; a JPEG in several scans if `isProgressive`, and of `quality` if one
/// is given.
[[nodiscard]] QByteArray encoded(const QImage& picture, const char* format = "png", bool isProgressive = false,
                                 int quality = -1);

/// A picture of `size` of one colour, in `format`: a small file however large its side.
[[nodiscard]] QImage plain(QSize size, QImage::Format format = QImage::Format_RGB32);

/// A picture of `size` whose every pixel is of a colour drawn at random, the same on each call: a large file in any
/// format, which takes its decoder long.
[[nodiscard]] QImage noise(QSize size);

/// A PNG of `size` whose every byte of image data is zero, black or clear, and so small however large its side: of
/// `bitDepth` bits a channel, of the colour type of its header (2 for red, green and blue; 6 with alpha), and
/// interlaced if `isInterlaced`.
[[nodiscard]] QByteArray zeroPng(QSize size, int bitDepth = 8, int colourType = 6, bool isInterlaced = false);

/// How `png` writes a picture, by libpng's writer: of depths and colour types that Qt's writer does not choose.
struct PngForm {
    int bitDepth = 8;
    /// 0 for grey, 2 for red, green and blue, 3 for a palette, 4 for grey and alpha, 6 for red, green, blue and alpha.
    int colourType = 2;
    bool isInterlaced = false;
    /// Of grey or RGB, the samples that a tRNS makes clear, of `bitDepth` bits each: of grey, its red alone.
    std::optional<QRgba64> colourKey;
};
/// `picture` as a PNG of `form`: of a palette, its indices and colours as `Format_Indexed8` has them, with a tRNS of
/// their alphas if any is not opaque; of grey, its grey; else its channels. A sample of grey or of a channel is the top
/// `bitDepth` bits of its 16.
[[nodiscard]] QByteArray png(const QImage& picture, const PngForm& form);

/// A PNG chunk of `type` holding `data`, with its checksum.
[[nodiscard]] QByteArray pngChunk(const QByteArray& type, const QByteArray& data);
/// `png` with `chunks` between its header chunk and what follows it.
[[nodiscard]] QByteArray withChunksAfterHeader(QByteArray png, const QByteArray& chunks);
/// A chunk of `type` whose content, packed with zlib, unpacks to `size` bytes: a text ("zTXt", "iTXt") or a colour
/// profile ("iCCP").
[[nodiscard]] QByteArray packedChunk(const QByteArray& type, qsizetype size);
/// `png` with its image data cut into chunks of `size` bytes.
[[nodiscard]] QByteArray withImageDataInPieces(const QByteArray& png, qsizetype size);
/// An RGB PNG of `size` at 8 bits a channel, with a tRNS that makes black clear, whose image data unpacks to `unpacked`
/// zero bytes only: rows of so many pixels that a few of them unpack from one read of its decoder.
[[nodiscard]] QByteArray clearPngOfFewRows(QSize size, qsizetype unpacked);
/// A PNG of a palette of `size`, each pixel of a colour drawn at random, whose zlib stream runs on past its rows for
/// `extra` zero bytes, which its decoder unpacks although no pixel needs them.
[[nodiscard]] QByteArray palettePngRunningOn(QSize size, qsizetype extra);
/// A PNG of one pixel whose only image chunk unpacks to `size` zero bytes, far more than the pixel needs.
[[nodiscard]] QByteArray pngOfOverlongImageData(qsizetype size);

/// A progressive JPEG of one grey, its last scan repeated `extraScans` times: each repeat is a few bytes, and the
/// decoder walks every block of the picture for it. Of three components, or of one if `isGrey`.
[[nodiscard]] QByteArray jpegWithExtraScans(QSize size, int extraScans, bool isGrey = false);
/// A progressive JPEG of `size` in grey whose only scans are `count` of the same first scan of the coefficients after
/// the first: a few bytes each, since every block ends at once, and its decoder walks every block for each. Its first
/// coefficients are never whole.
[[nodiscard]] QByteArray jpegOfRepeatedScans(QSize size, int count);
/// How a JPEG is written by libjpeg, which Qt's writer stands on, in forms that Qt's writer cannot choose.
struct JpegForm {
    int quality = 75;
    bool isProgressive = false;
    /// Its colours kept for every pixel, as a camera's finest setting keeps them: Qt's writer keeps them for every
    /// other pixel only, and so a JPEG of twice the blocks costs its decoder more.
    bool keepsEveryColour = false;
    bool isCodedArithmetically = false; ///< In place of Huffman's codes.
    bool isGrey = false;                ///< Of one component.
    /// CMYK, stored inverted as programs store it: its black the darkness of each pixel, and its cyan, magenta and
    /// yellow what is left of its colour.
    bool isCmyk = false;
    int restartInterval = 0;          ///< The units between its restart markers, if it has them.
    bool hasScanPerComponent = false; ///< Baseline in three scans, one for each component, rather than one.
    /// Progressive, as some encoders write it: the first coefficients of all components whole in the first scan, and
    /// then of each component those up to the fifth, and then the rest, each to its last bit at once.
    bool hasFirstCoefficientsWholeFirst = false;
};
/// `picture` as a JPEG of `form`.
[[nodiscard]] QByteArray jpeg(const QImage& picture, const JpegForm& form);
/// `jpeg` rewritten as a baseline JPEG of one scan, of the same coefficients, as a lossless transcoder writes it.
[[nodiscard]] QByteArray baselineOfTheSameCoefficients(const QByteArray& jpeg);
/// Which scans of a progressive JPEG are taken.
enum class JpegScans {
    all,
    firstCoefficients, ///< Those of the first coefficients, of any component: first scans and refinements.
    refinementsOfTheFirstCoefficients, ///< Those that add a bit to the first coefficients.
    /// The first scans of the other coefficients of the first component, the luma: those that refine none.
    firstScansOfTheLumasOthers,
};
/// `jpeg`, progressive, with `taken` of the scans of `other` after its own, each with the tables that it is coded in:
/// `other` is a progressive JPEG that libjpeg wrote of the same size, sampling and quality, and so of the same frame
/// and quantization tables. libjpeg's encoder refuses a script that brings a coefficient twice; a picture whose later
/// scans bring some again is made so.
[[nodiscard]] QByteArray withScansOf(const QByteArray& jpeg, const QByteArray& other, JpegScans taken = JpegScans::all);

/// How `blankJpeg` is made.
struct BlankJpeg {
    bool isGrey = false; ///< One component; or three sampled 1 by 1, 4 by 4 and 4 by 4, so the first has the fewest.
    bool isCoded = true; ///< Its scan holds its blocks; or no bytes at all, which its decoder would make up.
    bool isCmyk = false; ///< Four components, each sampled 1 by 1, all of them in its one scan.
};
/// A baseline JPEG of `size` whose one scan is of its first component, every block of it blank, and coded in tables
/// of one code each: two bits a block. Of three components, its decoder keeps the coefficients of all three for scans
/// to come. Of CMYK, its scan holds all four.
[[nodiscard]] QByteArray blankJpeg(QSize size, BlankJpeg form = {});

/// `jpeg` with the coded bytes of its last scan left out: its header, and then its end.
[[nodiscard]] QByteArray withLastScanCut(const QByteArray& jpeg);

/// An entry of an Exif IFD: its tag, its type (3 for SHORT, 4 for LONG), its count, and what its four bytes of value
/// hold, as a SHORT in the first two of them or as a LONG.
struct ExifEntry {
    quint16 tag = 0x0112; ///< The orientation.
    quint16 type = 3;
    quint32 count = 1;
    quint32 value = 1;
};
/// An APP1 segment of Exif, big-endian or little-endian, whose IFD0 holds `entries`; and an IFD1 of `thumbnailEntries`
/// after it, if any.
[[nodiscard]] QByteArray exifSegment(const std::vector<ExifEntry>& entries, bool isBigEndian = true,
                                     const std::vector<ExifEntry>& thumbnailEntries = {});
/// An APP1 segment of Exif whose IFD0 holds `count` pointers to one Exif IFD, which holds `count` pointers to one
/// Interop IFD of `count` empty entries: 1,816 fill the segment.
[[nodiscard]] QByteArray nestedExifSegment(int count);

/// A picture of `size` such as a phone takes: soft shades with a fine grain over them, which a JPEG of quality 90 packs
/// to about three bits a pixel.
[[nodiscard]] QImage photo(QSize size);
/// A picture of `size` such as a screenshot: plain bands, lines of text and a few pictures in it.
[[nodiscard]] QImage screenshot(QSize size);
/// A screenshot of `size` with a photo in it, as a PNG of RGBA such as a desktop's tool saves: 5 MB at 3840 x 2160.
[[nodiscard]] QByteArray screenshotPng(QSize size);
/// `picture` as a BMP stored from its top row down, as many programs write one: its header tells a height below zero.
[[nodiscard]] QByteArray topDownBmp(const QImage& picture);
/// `jpeg` with `count` segments of `marker` (0xfe for a comment, 0xe2 for a colour profile) of `size` bytes each just
/// after its start.
[[nodiscard]] QByteArray withJpegSegments(QByteArray jpeg, int marker, int count, int size);

/// How each frame of a GIF is to be disposed of before the next is drawn, as its control block tells.
enum class GifDisposal {
    none,       ///< It has no control block.
    keep,       ///< It stays under the next.
    background, ///< Its place is cleared.
    previous,   ///< What lay under it comes back.
};
/// A GIF whose screen is `screen`, and which has `frames` frames of `frame` pixels of one colour each: its header tells
/// only of the screen. Each frame's codes stand for `codedPixels` pixels, if given, whatever the frame's size. Each
/// frame is disposed of as `disposal` says, and its fourth colour is clear if `isClear`.
[[nodiscard]] QByteArray gif(QSize screen, QSize frame, int frames = 1, qint64 codedPixels = 0,
                             GifDisposal disposal = GifDisposal::none, bool isClear = false);
/// A GIF of one frame of `size` whose every pixel is of one of `colours` colours drawn at random, the same on each
/// call, written by giflib's encoder, as a program saves a photo as GIF: some 6.2 bits a pixel in 32 colours, 6.9
/// in 42.
[[nodiscard]] QByteArray noiseGif(QSize size, int colours);
/// A GIF whose screen is `screen`, of a first frame of 16 x 16 and then `count` frames of no pixels, 12 bytes each.
[[nodiscard]] QByteArray gifOfEmptyFrames(QSize screen, int count);
/// A GIF of one frame of 16 x 16 after `count` control blocks, each of a frame that is to stay, 8 bytes each; or, if
/// `areComments`, after as many comments of as many bytes.
[[nodiscard]] QByteArray gifAfterControlBlocks(int count, bool areComments = false);
/// A BMP of `size` at `bitsPerPixel` (1, 4, 8, 16, 24, or 32 with an alpha channel), every pixel of its first colour,
/// stored from the top row down if `isTopDown`: written by hand, since Qt's writer knows neither 4 nor 32 bits.
[[nodiscard]] QByteArray bmp(QSize size, int bitsPerPixel, bool isTopDown = false);

/// A BMP of `size` packed in runs, RLE8 at 8 bits a pixel or RLE4 at 4, as of a busy picture: runs of one to three
/// pixels of colours drawn at random, the same on each call, some 1.2 bytes a pixel.
[[nodiscard]] QByteArray rleBmp(QSize size, int bitsPerPixel);

/// A BMP of `size` at 24 bits, every pixel red, with the oldest form of header, of 12 bytes, whose sides are of 16 bits
/// each: up to 65,535.
[[nodiscard]] QByteArray oldBmp(QSize size);

/// An icon file whose one entry claims `claimed` pixels and holds `image`: a PNG, or a bitmap without its file header.
[[nodiscard]] QByteArray icon(QSize claimed, const QByteArray& image);
/// The inside of an icon's bitmap: a header of `size` pixels at 32 bits, with only `pixelBytes` bytes of pixels after
/// it.
[[nodiscard]] QByteArray iconBitmap(QSize size, qsizetype pixelBytes);

/// A TIFF of one grey pixel, which Qt reads where Debian's image plugins are installed.
[[nodiscard]] QByteArray tiff();

} // namespace quorvex::test::pictures
