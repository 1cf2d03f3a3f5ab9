#include "UIComponents/Image/PictureDecoder.h"

#include "Platform/System/ThreadTime.h"
#include "Support/PeakMemory.h"
#include "Support/Ui/Pictures.h"
#include "UIComponents/Image/JpegReader.h"
#include "UIComponents/Image/PictureFraming.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <thread>
#include <vector>

namespace quorvex::test {
namespace {

using Fit = PictureBox::Fit;
using namespace pictures;

/// Blue, with a red band down its middle half.
QImage bandedPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(size.width() / 4, 0, size.width() / 2, size.height(), Qt::red);
    return picture;
}

/// Exif with one field: orientation 6, a quarter clockwise.
const QByteArray turningExif = QByteArray::fromHex("ffe10022457869660000"
                                                   "4d4d002a00000008"
                                                   "0001011200030000000100060000"
                                                   "00000000");

/// A JPEG that asks to be turned a quarter clockwise before it is shown, as a camera's do.
QByteArray turnedJpeg(const QImage& picture)
{
    return encoded(picture, "jpeg").insert(2, turningExif);
}

/// `jpeg` with the width and height of its frame both set to `side`, whatever its blocks.
QByteArray withJpegSide(QByteArray jpeg, int side)
{
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    for (const qsizetype at : {frame + 5, frame + 7}) {
        jpeg[at] = static_cast<char>(side >> 8);
        jpeg[at + 1] = static_cast<char>(side & 0xff);
    }
    return jpeg;
}

/// Grey, in upright stripes of black and white, each a pixel wide.
QImage stripes(QSize size)
{
    QImage picture(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        uchar* const line = picture.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            line[x] = x % 2 == 0 ? 0 : 255;
    }
    return picture;
}

/// A picture of `size` whose every pixel is black or white, drawn at random, the same on each call.
QImage twoColours(QSize size)
{
    return noise(size).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

/// The picture, decoded for a box of 176 pixels: an avatar's on the sharpest screen.
QImage decodedForAvatar(const QByteArray& data)
{
    return decodePicture(data, {{176, 176}});
}

TEST(PictureDecoder, DecodesAtTheSizeShownNeverLargerCuttingEvenlyWhatOverflows)
{
    const struct {
        QSize picture;
        PictureBox box;
        QSize decoded;
        bool isCornerRed; ///< Whether the blue on the sides was cut off.
    } cases[] = {
        {{400, 200}, {{100, 100}, Fit::fill}, {100, 100}, true},
        {{400, 200}, {{100, 100}, Fit::whole}, {100, 50}, false},
        {{400, 200}, {{80, 10}, Fit::fill}, {80, 10}, false},
        {{50, 20}, {{100, 100}, Fit::fill}, {20, 20}, true},
        {{50, 20}, {{100, 100}, Fit::whole}, {50, 20}, false},
        {{2048, 2048}, {{176, 176}, Fit::fill}, {176, 176}, false},
        {{2303, 8}, {{4, 4}, Fit::whole}, {4, 1}, false},
    };
    const auto isRed = [](QColor color) { return color.red() > 200 && color.blue() < 60; };
    for (const auto& [picture, box, decoded, isCornerRed] : cases) {
        const QImage image = decodePicture(encoded(bandedPicture(picture)), box);
        const QString shown = QString("%1x%2 in %3x%4")
                                  .arg(picture.width())
                                  .arg(picture.height())
                                  .arg(box.pixels.width())
                                  .arg(box.pixels.height());
        EXPECT_EQ(image.size(), decoded) << shown.toStdString();
        EXPECT_TRUE(isRed(image.pixelColor(image.width() / 2, image.height() / 2))) << shown.toStdString();
        EXPECT_EQ(isRed(image.pixelColor(0, 0)), isCornerRed) << shown.toStdString();
    }
}

TEST(PictureDecoder, ScalesATurnedPictureForItsPlaceUpright)
{
    const QByteArray turned = turnedJpeg(bandedPicture({400, 200}));
    EXPECT_EQ(decodePicture(turned, {{200, 200}, Fit::whole}).size(), QSize(100, 200));
    EXPECT_EQ(decodePicture(turned, {{100, 50}, Fit::whole}).size(), QSize(25, 50));
    EXPECT_EQ(decodePicture(turned, {{100, 50}, Fit::fill}).size(), QSize(100, 50));

    // Behind a comment, which is not kept.
    EXPECT_EQ(decodePicture(withJpegSegments(turned, 0xfe, 1, 100), {{200, 200}, Fit::whole}).size(), QSize(100, 200));
}

TEST(PictureDecoder, DecodesEveryKindOfBitmapThatALogoMayBeUpToItsLimits)
{
    const QSize side(2048, 2048);
    QImage clear = plain({64, 64}).convertToFormat(QImage::Format_Indexed8);
    clear.setColor(clear.pixelIndex(0, 0), qRgba(255, 0, 0, 0));
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"PNG, RGBA at 8 bits", zeroPng(side)},
        {"PNG, interlaced", zeroPng(side, 8, 6, true)},
        {"PNG of grey", zeroPng(side, 8, 0)},
        {"PNG of grey at 16 bits, half the pixels", zeroPng({1448, 1448}, 16, 0)},
        {"PNG, RGBA at 16 bits, interlaced, half the pixels", zeroPng({1448, 1448}, 16, 6, true)},
        {"PNG, its image data in a thousand chunks", withImageDataInPieces(encoded(noise({64, 64})), 16)},
        {"PNG of a palette with a clear colour", encoded(clear)},
        {"JPEG", encoded(noise(side), "jpeg")},
        {"JPEG, progressive", encoded(noise(side), "jpeg", true)},
        {"JPEG, progressive, of grey", encoded(noise(side).convertToFormat(QImage::Format_Grayscale8), "jpeg", true)},
        {"GIF of many frames", gif(side, side, 100)},
        {"GIF, a frame within a larger screen", gif(side, {16, 16})},
        {"GIF of a screen of no size", gif({0, 0}, side)},
        {"BMP", encoded(plain(side).convertToFormat(QImage::Format_Indexed8), "bmp")},
    };
    for (const auto& [form, data] : cases) {
        const QImage image = decodedForAvatar(data);
        EXPECT_FALSE(image.isNull()) << form;
        EXPECT_LE(image.width(), 176) << form;
    }
    EXPECT_EQ(qAlpha(decodedForAvatar(encoded(clear)).pixel(0, 0)), 0) << "the palette's transparency is kept";
}

TEST(PictureDecoder, KeepsNoTextOrColourProfileOfAPicture)
{
    // Qt unpacks and keeps all of them, whatever their size; a bitmap shown needs none.
    QImage described = plain({64, 64});
    described.setText("Title", "Логотип");
    described.setColorSpace(QColorSpace::SRgb);
    const QByteArray dot = encoded(plain({1, 1}));
    for (const QByteArray& data : {encoded(described), encoded(described, "jpeg"), encoded(described, "jpeg", true),
                                   withChunksAfterHeader(dot, packedChunk("zTXt", 100) + packedChunk("iTXt", 100)),
                                   withJpegSegments(encoded(plain({64, 64}), "jpeg"), 0xfe, 3, 100)}) {
        const QImage image = decodedForAvatar(data);
        ASSERT_FALSE(image.isNull()) << data.left(4).toHex().constData();
        EXPECT_EQ(image.textKeys(), QStringList()) << data.left(4).toHex().constData();
        EXPECT_FALSE(image.colorSpace().isValid()) << data.left(4).toHex().constData();
    }
}

TEST(PictureDecoder, RefusesAPictureWhoseFramingTellsOfMoreCostThanItsSize)
{
    // Each is refused before any of its pixels are decoded, whatever its place: by what its framing tells it costs, or
    // broken in its framing. The deadline would refuse some of them too, later.
    const QSize side(2048, 2048);
    const struct {
        const char* form;
        QByteArray data;
        bool isBroken = false; ///< In its framing, or in a header that Qt reads.
    } cases[] = {
        {"PNG, RGBA at 16 bits", zeroPng(side, 16)},
        {"PNG of grey at 16 bits, interlaced", zeroPng(side, 16, 0, true)},
        {"PNG far wider than high, whose header Qt does not read", zeroPng({4096 * 1024, 1}, 16), true},
        {"PNG, its image data in 100,000 chunks", withImageDataInPieces(encoded(noise({256, 256})), 2), true},
        {"PNG without an end", zeroPng({16, 16}).chopped(12), true},
        {"GIF, a small frame on a screen past the limit", gif({4096, 4096}, {16, 16})},
        {"GIF of a screen of no size, its frame past the limit", gif({0, 0}, {4096, 4096})},
        {"GIF of no width, its frame past the limit", gif({0, 4096}, {4096, 16})},
        {"BMP past the limit", bmp({4096, 4096}, 8)},
        {"BMP from the top down past the limit", bmp({4096, 4096}, 8, true)},
    };
    for (const auto& [form, data, isBroken] : cases) {
        EXPECT_TRUE(decodedForAvatar(data).isNull()) << form;
        const std::optional<qint64> reckoned = reckonedDecodingBytes(data, {{176, 176}});
        if (isBroken)
            EXPECT_FALSE(reckoned) << form;
        else
            EXPECT_GT(reckoned.value_or(0), maximumDecodingBytes) << form;
    }
}

TEST(PictureDecoder, RefusesAPictureThatIsNotDecodedInTimeHoldingItsThreadLittleMoreThanHalfASecond)
{
    // None tells how much its decoder does: image data that unpacks to 8 GiB, or 4 GiB of rows of 3 MB; codes for a
    // billion pixels. Each takes Qt's decoder some 5-10 s in full, ten times the deadline or more. What runs past the
    // deadline is the decoder's work on what one read gave it, up to the next read of the clock: a KiB of image data or
    // codes, 2-8 ms here. Each is decoded on several threads at once, and the longest counts, wherever the deadline
    // falls in a read. A thread's own time is not stretched by load on the machine, but its work is slowed: at a load
    // of 9-12 it ran 11 ms past. So the bound is 50 ms past, which a decoder that read the clock at each 16 KiB missed
    // in two rows of three, by 10-280 ms, and at each 64 KiB in all three, by 40-500; how near the deadline a decoding
    // ends is a row of the bench.
    constexpr ThreadTime longest(550);
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"PNG", pngOfOverlongImageData(qsizetype(8) << 30)},
        {"PNG of rows that each unpack to 3 MB", clearPngOfFewRows({1'000'000, 1'000'000}, qsizetype(4) << 30)},
        {"GIF", gif({16, 16}, {16, 16}, 1, qint64(32768) * 32768)},
    };
    for (const auto& [form, data] : cases) {
        constexpr int threadCount = 6;
        std::array<ThreadTime, threadCount> times{};
        std::array<bool, threadCount> isRefused{};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i, &data = data] {
                const ThreadTime startedAt = threadTime();
                isRefused.at(i) = decodedForAvatar(data).isNull();
                times.at(i) = threadTime() - startedAt;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(std::ranges::count(isRefused, true), threadCount) << form;
        const ThreadTime slowest = std::ranges::max(times);
        EXPECT_GE(slowest, decodingDeadline) << form;
        // Under AddressSanitizer the decoder's run past the deadline is mostly the sanitizer's, in what it intercepts
        // of Qt's copies and fills: 13-36 ms.
        if (!isUnderAddressSanitizer) {
            EXPECT_LE(slowest, longest) << form << ": " << slowest.count() << " ms";
        }
    }
}

TEST(PictureDecoder, ShowsPicturesAsUsersHaveThemOfMorePixelsThanABitmapDecodedWholeMayHave)
{
    // A phone's photo, which its camera asks to turn a quarter; a screenshot; a progressive JPEG; and a bitmap stored
    // from its top row down.
    const QByteArray photograph = encoded(photo({4032, 3024}), "jpeg", false, 90).insert(2, turningExif);
    QImage redAtTheTop = plain({640, 480});
    QPainter(&redAtTheTop).fillRect(0, 240, 640, 240, Qt::blue);
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"photo", photograph},
        {"screenshot", encoded(screenshot({2560, 1440}))},
        {"screenshot of 4K with a photo in it, the costliest to decode", screenshotPng({3840, 2160})},
        {"progressive JPEG", encoded(plain({3000, 2000}), "jpeg", true)},
        {"BMP from the top down", topDownBmp(redAtTheTop)},
        {"BMP of 8 bits, 2400 x 2400", encoded(plain({2400, 2400}).convertToFormat(QImage::Format_Indexed8), "bmp")},
        {"PNG of a palette, 3000 x 2000", encoded(plain({3000, 2000}).convertToFormat(QImage::Format_Indexed8))},
        {"PNG of a palette of 1 bit, 3534 x 2335", png(twoColours({3534, 2335}), {.bitDepth = 1, .colourType = 3})},
        {"PNG of 16 bits, 2048 x 1536", zeroPng({2048, 1536}, 16, 2)},
        {"PNG interlaced, 2560 x 1800", zeroPng({2560, 1800}, 8, 2, true)},
        {"GIF, 3840 x 2160", gif({3840, 2160}, {3840, 2160})},
    };
    for (const auto& [form, data] : cases)
        EXPECT_EQ(decodedForAvatar(data).size(), QSize(176, 176)) << form;

    const QImage bmp = decodedForAvatar(topDownBmp(redAtTheTop));
    EXPECT_EQ(bmp.pixelColor(88, 10), QColor(Qt::red));
    EXPECT_EQ(bmp.pixelColor(88, 166), QColor(Qt::blue));
    // The photo's shades of red grow from left to right: turned upright, they grow from top to bottom.
    const QImage upright = decodedForAvatar(photograph);
    EXPECT_LT(upright.pixelColor(88, 5).red() + 40, upright.pixelColor(88, 170).red());
}

/// `data` as Qt's reader shows it in `box`, in the format that it gives: turned as its Exif says, scaled at its reader
/// and cut as the decoder cuts.
QImage shownByQt(const QByteArray& data, const PictureBox& box)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const QSize place = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                            ? box.pixels.transposed()
                            : box.pixels;
    const QSize scaled =
        stored.scaled(place, box.fit == Fit::fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (scaled.width() < stored.width())
        reader.setScaledSize(scaled);
    QImage expected = reader.read();
    const QSize cut = box.pixels.scaled(expected.size(), Qt::KeepAspectRatio);
    if (box.fit == Fit::fill)
        expected = expected.copy({QPoint(expected.width() - cut.width(), expected.height() - cut.height()) / 2, cut});
    return expected;
}

/// The largest difference of a channel of a pixel between two bitmaps of one size.
int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

TEST(PictureDecoder, TurnsAJpegAsItsFirstExifSays)
{
    // Qt reads how to turn a picture from the first alone; an XMP is no Exif.
    const QByteArray xmp = QByteArray("\xff\xe1\x00\x22http://ns.adobe.com/xap/1.0/\0", 33) + QByteArray(3, 'x');
    const QByteArray uprightExif =
        QByteArray(turningExif).replace(QByteArray::fromHex("00060000"), QByteArray::fromHex("00010000"));
    const QByteArray picture = encoded(plain({64, 32}), "jpeg");
    EXPECT_EQ(
        decodePicture(QByteArray(picture).insert(2, xmp + turningExif + uprightExif), {{64, 64}, Fit::whole}).size(),
        QSize(32, 64));
    EXPECT_EQ(decodePicture(QByteArray(picture).insert(2, uprightExif + turningExif), {{64, 64}, Fit::whole}).size(),
              QSize(64, 32));
}

TEST(PictureDecoder, TurnsAJpegByTheOrientationInItsExifsIfd0AsQtsReaderTurnsIt)
{
    // Each orientation in either byte order, and forms that are read by IFD0 alone, each entry once, within the
    // segment: each shown as Qt's reader shows the picture with an Exif of the orientation expected alone. Each bound
    // of the reader, on IFD0's place, on its count and on the segment's end, is one that a row here fails if broken.
    const QImage picture = photo({96, 64});
    const QByteArray plainJpeg = jpeg(picture, {.quality = 95});
    const auto orientation = [](quint32 value) { return std::vector<ExifEntry>{{.value = value}}; };
    std::vector<ExifEntry> manyEntries(5457, {.tag = 0x0100, .value = 96});
    manyEntries.push_back({.value = 6});
    // In big-endian order: the offset of IFD0, the count of its entries, and the offset of the IFD after it.
    const auto withLong = [](QByteArray segment, qsizetype at, quint32 value) {
        qToBigEndian(value, segment.data() + at);
        return segment;
    };
    constexpr qsizetype tiff = 2 + 2 + 6;
    const auto withCount = [&](std::vector<ExifEntry> entries, quint16 count) {
        QByteArray segment = exifSegment(entries);
        qToBigEndian(count, segment.data() + tiff + 8);
        return segment;
    };
    // An orientation of 6, one SHORT, laid as an entry at `at` over what was written there.
    const auto withOrientationAt = [&](QByteArray segment, qsizetype at) {
        for (const auto& [offset, value] : {std::pair{0, 0x0112'0003U}, {4, 1U}, {8, 0x0006'0000U}})
            segment = withLong(segment, tiff + at + offset, value);
        return segment;
    };
    // IFD0 at 6, where its count is read as 6, and its second entry, at 20, is an orientation: laid over those
    // written, at 10 and 22. At 7, its count is read as 0x0700, and its first entry, at 9, is one.
    const QByteArray twoEntries = exifSegment(std::vector<ExifEntry>(2, {.tag = 0x0100, .value = 96}));
    const QByteArray inHeader = withOrientationAt(withLong(twoEntries, tiff + 4, 6), 20);
    const QByteArray atSeven = withOrientationAt(withLong(twoEntries, tiff + 4, 7), 9);
    const QByteArray turning = exifSegment(orientation(6));
    // Without the offset of the IFD after IFD0, so that its last entry ends with the segment.
    const auto withoutNextIfd = [](QByteArray segment) {
        segment.chop(4);
        qToBigEndian(static_cast<quint16>(segment.size() - 2), segment.data() + 2);
        return segment;
    };
    const auto emptyApp1 = [](char length) { return QByteArray("\xff\xe1\0", 3) + length; };
    struct Case {
        QString form;
        QByteArray segment;
        quint32 expected;
        /// Whether a reader that broke a bound would read past the segment, which ends the process on Qt's assertion
        /// in a Debug build: so the row runs in a process of its own, which then fails it alone.
        bool mayReadPast = false;
    };
    std::vector<Case> cases;
    for (quint32 value = 1; value <= 8; ++value) {
        for (const bool isBigEndian : {true, false})
            cases.push_back({QString("orientation %1, %2").arg(value).arg(isBigEndian ? "MM" : "II"),
                             exifSegment(orientation(value), isBigEndian), value});
    }
    cases.insert(
        cases.end(),
        {
            {"orientation 0", exifSegment(orientation(0)), 1},
            {"orientation 9", exifSegment(orientation(9)), 1},
            {"orientation 65535", exifSegment(orientation(0xffff)), 1},
            {"a LONG", exifSegment({{.type = 4, .value = 6}}), 1},
            {"a count of two", exifSegment({{.count = 2, .value = 6}}), 1},
            {"the first of two", exifSegment({{.value = 3}, {.value = 6}}), 3},
            {"the last of 5,458 entries", exifSegment(manyEntries), 6},
            {"only in IFD1, the thumbnail's", exifSegment({}, true, orientation(6)), 1},
            {"after an IFD0 that points at itself",
             withLong(exifSegment({{.tag = 0x8769, .type = 4, .value = 8}, {.value = 6}}), tiff + 8 + 2 + 24, 8), 6},
            {"IFD0 past the segment", withLong(exifSegment(orientation(6)), tiff + 4, 0x10000), 1},
            {"IFD0 in the TIFF header", inHeader, 1},
            {"IFD0 at 7, in the TIFF header", atSeven, 1},
            {"IFD0 at the segment's last byte", withLong(turning, tiff + 4, turning.size() - tiff - 1), 1, true},
            {"within a count past the segment", withCount(orientation(6), 0xffff), 6},
            {"none, within a count past the segment", withCount({{.tag = 0x0100, .value = 96}}, 0xffff), 1},
            {"one entry past the count", withCount({{.tag = 0x0100, .value = 96}, {.value = 6}}, 1), 1},
            {"in an entry that ends with the segment", withoutNextIfd(turning), 6},
            {"after an APP1 of length 0", emptyApp1(0) + exifSegment(orientation(6)), 6},
            {"after an APP1 of length 1", emptyApp1(1) + exifSegment(orientation(6)), 6},
            {"none, in 300 IFDs nested", nestedExifSegment(300), 1},
        });
    const PictureBox box{{200, 200}, Fit::whole};
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("TMPDIR", qgetenv("XDG_CACHE_HOME")); // What the child leaves behind goes with our private home.
    for (const auto& [form, segment, expected, mayReadPast] : cases) {
        const auto shown = [&, &segment = segment] {
            return decodePicture(QByteArray(plainJpeg).insert(2, segment), box).convertToFormat(QImage::Format_RGB32);
        };
        const QImage byQt = shownByQt(QByteArray(plainJpeg).insert(2, exifSegment(orientation(expected))), box);
        if (mayReadPast) {
            const auto isAsByQt = [&] {
                const QImage image = shown();
                return image.size() == byQt.size() && largestDifference(image, byQt) <= 3;
            };
            EXPECT_EXIT(std::_Exit(isAsByQt() ? 0 : 1), testing::ExitedWithCode(0), "") << form.toStdString();
            continue;
        }
        const QImage image = shown();
        ASSERT_EQ(image.size(), byQt.size()) << form.toStdString();
        EXPECT_LE(largestDifference(image, byQt), 3) << form.toStdString();
    }
}

TEST(PictureDecoder, ShowsAJpegAsQtsReaderDoes)
{
    // Each form as Qt's reader shows it, in its format, scaled and turned alike: colour within a few levels of each
    // channel, and grey pixel for pixel. Qt decodes grey into a bitmap of grey, which it scales otherwise than colour:
    // bilinearly, where neither side shrinks by more than half after libjpeg's eighths and it has fewer than 2^20
    // pixels, as in each box here that the grey of 1200 x 800 or smaller is scaled for; and otherwise through a copy of
    // RGB32, which the decoder decodes to, as for the grey of 2000 x 1500 in 88 square, shrunk by more than half from
    // an eighth, and whole in 1100 square, of 2^20 pixels or more at five eighths.
    const QImage shaded = photo({1200, 800});
    const QImage greyShaded = photo({1000, 750});
    const QByteArray largeGrey = jpeg(photo({2000, 1500}), {.isGrey = true});
    const struct {
        const char* form;
        QByteArray data;
        int mostDifference = 3;
    } cases[] = {
        {"baseline", jpeg(shaded, {.quality = 90})},
        {"progressive", jpeg(shaded, {.quality = 90, .isProgressive = true})},
        {"grey", jpeg(shaded, {.isGrey = true}), 0},
        {"grey, progressive", jpeg(shaded, {.isProgressive = true, .isGrey = true}), 0},
        {"grey, 1000 x 750", jpeg(greyShaded, {.isGrey = true}), 0},
        {"grey, turned a quarter and mirrored",
         jpeg(greyShaded, {.isGrey = true}).insert(2, exifSegment({{.value = 7}})), 0},
        {"grey, stripes of 96 x 96", jpeg(stripes({96, 96}), {.isGrey = true}), 0},
        {"grey, 2000 x 1500", largeGrey, 0},
        {"grey, 2000 x 1500, turned a quarter and mirrored",
         QByteArray(largeGrey).insert(2, exifSegment({{.value = 7}})), 0},
        {"CMYK, with black", jpeg(shaded, {.isCmyk = true})},
        {"with restart markers", jpeg(shaded, {.restartInterval = 3})},
        {"of colour at every pixel", jpeg(shaded, {.keepsEveryColour = true})},
        {"turned a quarter", turnedJpeg(shaded)},
        {"smaller than its place", jpeg(photo({120, 80}), {})},
    };
    for (const auto& [form, data, mostDifference] : cases) {
        for (const PictureBox& box : {PictureBox{{176, 176}}, PictureBox{{88, 88}}, PictureBox{{300, 300}, Fit::whole},
                                      PictureBox{{300, 100}, Fit::whole}, PictureBox{{1100, 1100}, Fit::whole}}) {
            const QImage expected = shownByQt(data, box);
            const QImage image = decodePicture(data, box);
            ASSERT_EQ(image.size(), expected.size()) << form;
            EXPECT_EQ(image.format(), expected.format())
                << form << " in " << box.pixels.width() << "x" << box.pixels.height();
            EXPECT_LE(largestDifference(image, expected), mostDifference)
                << form << " in " << box.pixels.width() << "x" << box.pixels.height();
        }
    }
}

TEST(PictureDecoder, RefusesAJpegPastTheMemoryThatItsLibraryCounts)
{
    // libjpeg keeps the coefficients of every block of a picture in several scans, or of one whose scan leaves out a
    // component: some 620 MiB here from 65 KB.
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"JPEG of one component in three, 16,384 pixels square", blankJpeg({16384, 16384})},
        {"JPEG, progressive, of colour at every pixel, 3,000 pixels square",
         jpeg(plain({3000, 3000}), {.isProgressive = true, .keepsEveryColour = true})},
        {"JPEG whose eighth is past the limit", withJpegSide(encoded(plain({64, 64}), "jpeg"), 65'500)},
    };
    for (const auto& [form, data] : cases)
        EXPECT_TRUE(decodedForAvatar(data).isNull()) << form;
}

TEST(PictureDecoder, RefusesAJpegOfTwelveBitsOrLossless)
{
    // libjpeg is built for 8 bits a sample, and its lossless frames are taken by no decoder of the web.
    QByteArray twelveBits = jpeg(photo({64, 64}), {});
    twelveBits[twelveBits.indexOf("\xff\xc0") + 4] = 12;
    const QByteArray lossless = jpeg(photo({64, 64}), {}).replace("\xff\xc0", "\xff\xc3");
    EXPECT_TRUE(decodedForAvatar(twelveBits).isNull());
    EXPECT_TRUE(decodedForAvatar(lossless).isNull());
}

TEST(PictureDecoder, ShowsAJpegThatLacksOnlyItsEndMarkerButNoneCutShort)
{
    // libjpeg reads ahead of the blocks that it decodes, and is given an end marker where the bytes end. A scan whose
    // bytes end before its blocks still ends the decoding: libjpeg would make up every block that is left, however
    // many. So does one whose restart marker is not the one due, which libjpeg would resync past.
    const QImage shaded = photo({1600, 1200});
    const QByteArray whole = jpeg(photo({640, 480}), {});
    const QByteArray restarting = jpeg(photo({640, 480}), {.restartInterval = 3});
    // Its first restart marker, due as the first of eight, numbered as the fifth.
    QByteArray renumbered = restarting;
    renumbered[renumbered.indexOf("\xff\xd0", renumbered.indexOf("\xff\xda")) + 1] = char(0xd4);
    const struct {
        const char* form;
        QByteArray data;
        bool isShown;
    } cases[] = {
        {"baseline", jpeg(shaded, {.quality = 90}), true},
        {"grey", jpeg(shaded, {.isGrey = true}), true},
        {"in a scan for each component", jpeg(shaded, {.hasScanPerComponent = true}), true},
        {"progressive", jpeg(shaded, {.isProgressive = true}), true},
        {"a scan of no bytes", blankJpeg({46000, 46000}, {.isGrey = true, .isCoded = false}), false},
        {"cut in half", whole.left(whole.size() / 2), false},
        {"cut in half, with its end", whole.left(whole.size() / 2) + "\xff\xd9", false},
        {"with restart markers, cut in half", restarting.left(restarting.size() / 2), false},
        {"with a restart marker renumbered", renumbered, false},
    };
    ASSERT_FALSE(decodedForAvatar(whole).isNull());
    for (const auto& [form, data, isShown] : cases) {
        if (!isShown) {
            EXPECT_TRUE(decodedForAvatar(data).isNull()) << form;
            continue;
        }
        for (const PictureBox& box : {PictureBox{{176, 176}}, PictureBox{{1600, 1600}, Fit::whole}}) {
            const QImage image = decodePicture(data.chopped(2), box);
            ASSERT_FALSE(image.isNull()) << form << ", without its end, in " << box.pixels.width();
            EXPECT_EQ(image, decodePicture(data, box)) << form << ", without its end, in " << box.pixels.width();
        }
    }
}

TEST(PictureDecoder, LeavesUnreadTheScansOfAProgressiveJpegThatChangeNoPixelShown)
{
    // At an eighth of its size a block is its first coefficient alone: a photo's last scan, which refines only the
    // others, is left unread there, cut short though it is; at its own size it is needed, and refuses the picture.
    const QImage shaded = photo({1600, 1200});
    const QByteArray cut = withLastScanCut(jpeg(shaded, {.quality = 90, .isProgressive = true}));
    EXPECT_FALSE(decodePicture(cut, {{64, 64}}).isNull());
    EXPECT_TRUE(decodePicture(cut, {{1600, 1200}}).isNull());

    // So are those after the last scan that brings a coefficient shown: after a second picture's first coefficients,
    // which are read, the first scans of its luma's others, the last of them cut. The scans hold restart markers,
    // which are gone past as libjpeg goes past them.
    const JpegForm restarting{.quality = 90, .isProgressive = true, .restartInterval = 3};
    const QByteArray second = jpeg(screenshot({1600, 1200}), restarting);
    const QByteArray read = withScansOf(jpeg(shaded, restarting), second, JpegScans::firstCoefficients);
    const QByteArray cutAfter = withLastScanCut(withScansOf(read, second, JpegScans::firstScansOfTheLumasOthers));
    const QImage shown = decodePicture(read, {{64, 64}});
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(decodePicture(cutAfter, {{64, 64}}), shown);
    EXPECT_TRUE(decodePicture(cutAfter, {{1600, 1200}}).isNull());
}

TEST(PictureDecoder, ShowsAProgressiveJpegAsTheBaselineOfItsCoefficientsWhateverTheOrderOfItsScans)
{
    // Some encoders write the first coefficients whole in the first scan: at an eighth of its size, all that is
    // shown, and so all that is read. Each size is one that libjpeg decodes at an eighth; its block smoothing, on,
    // would shade each pixel from its neighbours while their other coefficients are unknown.
    const QImage shaded = photo({2400, 1600});
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"colour at every pixel", jpeg(shaded, {.keepsEveryColour = true, .hasFirstCoefficientsWholeFirst = true})},
        {"grey", jpeg(shaded, {.isGrey = true, .hasFirstCoefficientsWholeFirst = true})},
    };
    for (const auto& [form, data] : cases) {
        const QByteArray baseline = baselineOfTheSameCoefficients(data);
        for (const PictureBox& box :
             {PictureBox{{176, 176}}, PictureBox{{88, 88}}, PictureBox{{300, 300}, Fit::whole}}) {
            const QImage image = decodePicture(data, box);
            const QImage expected = decodePicture(baseline, box);
            ASSERT_FALSE(expected.isNull()) << form;
            ASSERT_EQ(image.size(), expected.size()) << form;
            EXPECT_EQ(largestDifference(image, expected), 0) << form << " in " << box.pixels.width();
        }
    }
}

TEST(PictureDecoder, ShowsAProgressiveJpegAsAllItsScansSay)
{
    // A later scan may bring coefficients again: a second first scan of the first ones sets them anew, a first scan of
    // others sets each that it codes as not zero, and a refinement adds a bit to them. Each picture is shown as
    // libjpeg's whole decoding of it shows it, the baseline JPEG of the coefficients that all its scans leave, at an
    // eighth of its size (in 88 pixels), a quarter (176), three eighths (whole in 300) and its own; and as Qt's reader
    // shows it where the last scans leave every coefficient known to its last bit, so that its block smoothing does
    // nothing. libjpeg's encoder refuses a script that brings a coefficient twice, so the scans of a second picture
    // of the same size and tables follow a picture's own. Read only until the coefficients shown were whole, each was
    // shown as its first scans say: at its own size 144-255 levels off in a pixel, and 1-3 where the second picture
    // only refines the first coefficients.
    const QSize size(1024, 768);
    const QImage shaded = photo(size);
    const QImage second = screenshot(size);
    const struct {
        const char* form;
        JpegForm jpegForm;
    } forms[] = {
        {"4:2:0", {.quality = 90, .isProgressive = true}},
        {"4:4:4", {.quality = 90, .isProgressive = true, .keepsEveryColour = true}},
        {"grey", {.quality = 90, .isProgressive = true, .isGrey = true}},
    };
    const struct {
        const char* kind;
        QImage first;
        JpegScans taken;
        bool isAsQtShows;
    } kinds[] = {
        // A refinement decoded over coefficients that it was not coded for goes astray, and runs past its bytes; over
        // those of one colour, whose others are all zero, it finds what it was coded for.
        {"a second picture after one of one colour", plain(size), JpegScans::all, true},
        {"the first coefficients of a second picture", shaded, JpegScans::firstCoefficients, true},
        {"a refinement of the first coefficients by a second picture", shaded,
         JpegScans::refinementsOfTheFirstCoefficients, true},
        // Its refinements are not among them: Qt's reader shades the luma, known to its third bit.
        {"the first scans of a second picture's luma, nothing shown at an eighth", shaded,
         JpegScans::firstScansOfTheLumasOthers, false},
    };
    const PictureBox boxes[] = {{{88, 88}}, {{176, 176}}, {{300, 300}, Fit::whole}, {size, Fit::whole}};
    for (const auto& [form, jpegForm] : forms) {
        for (const auto& [kind, first, taken, isAsQtShows] : kinds) {
            const QByteArray data = withScansOf(jpeg(first, jpegForm), jpeg(second, jpegForm), taken);
            const QByteArray baseline = baselineOfTheSameCoefficients(data);
            for (const PictureBox& box : boxes) {
                const QString shown = QString("%1, %2, in %3").arg(form, kind).arg(box.pixels.width());
                const QImage image = decodePicture(data, box).convertToFormat(QImage::Format_RGB32);
                const QImage expected = decodePicture(baseline, box).convertToFormat(QImage::Format_RGB32);
                ASSERT_FALSE(expected.isNull()) << shown.toStdString();
                ASSERT_EQ(image.size(), expected.size()) << shown.toStdString();
                EXPECT_EQ(largestDifference(image, expected), 0) << shown.toStdString();
                // Qt's reader scales a grey picture in grey, rounding otherwise.
                if (isAsQtShows && (!jpegForm.isGrey || box.pixels == size)) {
                    EXPECT_EQ(largestDifference(image, shownByQt(data, box)), 0) << "by Qt, " << shown.toStdString();
                }
            }
        }
    }
}

TEST(PictureDecoder, RefusesAJpegThatIsNotDecodedInTime)
{
    // Each of its scans of a few bytes goes through every block of the picture, and its first coefficients are never
    // whole: 64 KB that take libjpeg some 4 s, and come to it in one read. libjpeg tells no progress while it reads
    // scans, and the clock is read at each of its steps: so the decoding stops within a little of the deadline.
    const QByteArray scans = jpegOfRepeatedScans({4096, 4096}, 1980);
    const ThreadTime startedAt = threadTime();
    EXPECT_TRUE(decodedForAvatar(scans).isNull());
    EXPECT_LT(threadTime() - startedAt, 2 * decodingDeadline);
    // Scans after its coefficients are whole change no pixel, and are not read.
    EXPECT_FALSE(decodedForAvatar(jpegWithExtraScans({2048, 2048}, 3000, true)).isNull());
}

TEST(PictureDecoder, ReadsTheClockOfAJpegAtEachReadOfItsBytesAndAtEachRow)
{
    // A picture of one read, at its own size: past its deadline before its header is read, it is refused at the first
    // read of its bytes; past it after, before it is decoded, at its first row, where libjpeg's progress monitor alone
    // reads the clock.
    using namespace std::chrono_literals;
    const QByteArray data = jpeg(photo({256, 256}), {});
    ASSERT_LT(data.size(), 64 * 1024);
    EXPECT_FALSE(JpegReader(data, threadTime() + 60s).read({}, maximumDecodingBytes).isNull());
    EXPECT_TRUE(JpegReader(data, threadTime() - 1ms).size().isEmpty());
    const ThreadTime deadline = threadTime() + 50ms;
    JpegReader reader(data, deadline);
    ASSERT_EQ(reader.size(), QSize(256, 256));
    while (threadTime() <= deadline)
        continue;
    EXPECT_TRUE(reader.read({}, maximumDecodingBytes).isNull());
}

TEST(PictureDecoder, ConvertsTheRowsOfACmykJpegUnderTheClockThatReadsEach)
{
    // Its deadline set at each tenth of its own decoding, measured on this thread just before: shown or refused, each
    // ends within a tenth of that decoding of its deadline (a few rows, some 0.05 ms, as its CMYK is converted row by
    // row). Converted once its rows are, it would run on past a deadline that fell there by what the conversion took,
    // some half of the decoding. Load on the machine stretches both alike.
    using namespace std::chrono_literals;
    const QByteArray data = blankJpeg({2000, 2000}, {.isCmyk = true});
    const auto decodedBy = [&](ThreadTime deadline) {
        return JpegReader(data, deadline).read({}, maximumDecodingBytes);
    };
    ASSERT_FALSE(decodedBy(threadTime() + 60s).isNull());
    const ThreadTime startedAt = threadTime();
    ASSERT_FALSE(decodedBy(threadTime() + 60s).isNull());
    const ThreadTime whole = threadTime() - startedAt;
    for (int tenth = 1; tenth < 10; ++tenth) {
        const ThreadTime deadline = threadTime() + whole * tenth / 10;
        const bool isShown = !decodedBy(deadline).isNull();
        const ThreadTime past = threadTime() - deadline;
        // Under AddressSanitizer, after the tests before it, a picture refused at half of its 97 ms ended 14 ms past:
        // the sanitizer's work on its quarantine as the bitmap was freed, for with none it ends within the bound.
        if (!isUnderAddressSanitizer) {
            EXPECT_LE(past, whole / 10) << "at " << tenth << " tenths of " << whole.count() << " ms, "
                                        << (isShown ? "shown" : "refused") << " " << past.count() << " ms past";
        }
    }
}

TEST(PictureDecoder, WalksTheBlocksOfAGifUnderTheClock)
{
    // 8 MiB of small blocks, which its framing walks before Qt reads any of it: control blocks or comments before its
    // frame, or its codes in blocks of a byte. Its deadline set at each tenth of its own walk, measured on this thread
    // just before: refused, or framed where it ended in time, each ends within a tenth of that walk of its deadline, as
    // its clock is read at each 16,384 blocks, a 128th of the walk or less. Walked whole before the clock is read, it
    // would run on past a deadline that fell in it by the rest of the walk.
    using namespace std::chrono_literals;
    const QByteArray frame = gif({16, 16}, {16, 16});
    const qsizetype codes = 13 + 12 + 10 + 1; // Its header, palette, frame's descriptor and code size.
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"control blocks", gifAfterControlBlocks(1'048'000)},
        {"comments", gifAfterControlBlocks(1'048'000, true)},
        {"codes in blocks of a byte",
         frame.left(codes) + QByteArray("\x01\x01", 2).repeated(4'190'000) + frame.right(2)},
    };
    for (const auto& [form, data] : cases) {
        const auto framedBy = [&data = data](ThreadTime deadline) {
            return framedPicture(data, PictureFormat::gif, deadline).has_value();
        };
        EXPECT_FALSE(framedBy(threadTime() - 1ms)) << form;
        ASSERT_TRUE(framedBy(threadTime() + 60s)) << form;
        const ThreadTime startedAt = threadTime();
        ASSERT_TRUE(framedBy(threadTime() + 60s)) << form;
        const ThreadTime whole = threadTime() - startedAt;
        for (int tenth = 1; tenth < 10; ++tenth) {
            const ThreadTime deadline = threadTime() + whole * tenth / 10;
            const bool isFramed = framedBy(deadline);
            const ThreadTime past = threadTime() - deadline;
            EXPECT_LE(past, whole / 10) << form << " at " << tenth << " tenths of " << whole.count() << " ms, "
                                        << (isFramed ? "framed" : "refused") << " " << past.count() << " ms past";
        }
    }
    // In time, the frame after them is shown.
    EXPECT_FALSE(decodedForAvatar(gifAfterControlBlocks(1'048'000)).isNull());
}

/// How a decoding ended, its deadline set within it.
struct Ending {
    int tenth = 0; ///< Of the decoding's own length, at which its deadline was set.
    bool isShown = false;
    ThreadTime past; ///< How far past its deadline it ended.
};

/// How `decodedBy(deadline)` ends with its deadline set at each tenth of its own decoding, up to twice it; and the
/// length of that decoding, the shortest of three measured on this thread just before, after one that pays for what a
/// decoder does the first time. Load on the machine does not stretch the thread's clock, but slows its work a little.
/// Under AddressSanitizer a decoding may end past its deadline by the sanitizer's work on its quarantine as a bitmap is
/// freed, as the tests below saw: a BMP of 24 bits shown 5.6 ms past, a JPEG of one row 2.2 ms; so the bounds on how
/// far past are held in the other builds.
template <class DecodedBy>
std::pair<ThreadTime, std::vector<Ending>> endingsBy(const DecodedBy& decodedBy)
{
    using namespace std::chrono_literals;
    ThreadTime whole = 60s;
    for (int i = 0; i < 4; ++i) {
        const ThreadTime startedAt = threadTime();
        EXPECT_FALSE(decodedBy(threadTime() + 60s).isNull());
        if (i > 0)
            whole = std::min(whole, threadTime() - startedAt);
    }
    std::vector<Ending> endings;
    for (int tenth = 1; tenth <= 20; ++tenth) {
        const ThreadTime deadline = threadTime() + whole * tenth / 10;
        const bool isShown = !decodedBy(deadline).isNull();
        endings.push_back({tenth, isShown, threadTime() - deadline});
    }
    return {whole, endings};
}

/// How `ending` of a decoding of `whole` ended, for a failure's message.
std::string described(const Ending& ending, ThreadTime whole)
{
    return QString("at %1 tenths of %2 ms, %3 %4 ms past")
        .arg(ending.tenth)
        .arg(whole.count(), 0, 'f', 2)
        .arg(ending.isShown ? "shown" : "refused")
        .arg(ending.past.count(), 0, 'f', 2)
        .toStdString();
}

TEST(PictureDecoder, ReadsTheClockOfABmpAtEachFillOfQtsBuffer)
{
    // No BMP within the limits takes half a second, so each is given a deadline within its own decoding, at its own
    // size. Shown or refused, each ends within a tenth of that decoding past its deadline, since the clock is read
    // before each 16 KiB that Qt's buffer is filled with: the RLE8, of 77-93 ms, ended 0.1-0.3 ms past. Read without
    // its clock, each ran on to its end, to be refused only as Qt's reader returned: the RLE8 up to 65 ms past.
    const struct {
        const char* form;
        QByteArray data;
        QSize size;
    } cases[] = {
        {"RLE8, which Qt reads a byte at a time", rleBmp({2400, 2400}, 8), {2400, 2400}},
        {"24 bits, which Qt reads a row at a time", bmp({1600, 1600}, 24), {1600, 1600}},
    };
    for (const auto& [form, data, size] : cases) {
        const auto [whole, endings] = endingsBy(
            [&, &data = data, &size = size](ThreadTime deadline) { return decodePicture(data, {size}, deadline); });
        if (isUnderAddressSanitizer)
            continue;
        for (const Ending& ending : endings)
            EXPECT_LE(ending.past, whole / 10) << form << ": " << described(ending, whole);
    }
}

TEST(PictureDecoder, ShowsAPictureOnlyIfItsLastStepStartedByItsDeadline)
{
    // Its deadline set at each tenth of its own decoding, each picture shown ended within a tenth of that decoding past
    // its deadline, or a fifth for a JPEG, whose last step, which had started by then, ran on. Each is one whose clock
    // is not read for long before such a step. Qt's reader of PNG decodes grey at 16 bits whole after its last read,
    // and then converts and scales it, some half of its decoding, before the clock is read once more as the reader
    // returns. libjpeg decodes a CMYK JPEG of one row in the one read of that row, some 1.6 ms, and the clock is read
    // before each step that follows, its scaling, mirroring, flipping or turning, 0.01-0.12 ms each. Without that read
    // of the clock, a deadline that fell in what came before let the picture be shown past it by what was left of that:
    // the PNG up to 7.1 ms, of its 19 ms, and the JPEG, scaled, mirrored, flipped or turned, up to 1.4-2.6 ms. None is
    // cut after, a square in a square box or one that lies whole in its box.
    const QByteArray row = jpeg(plain({65500, 1}), {.isCmyk = true});
    const auto turned = [&](quint32 orientation) {
        return QByteArray(row).insert(2, exifSegment({{.value = orientation}}));
    };
    const PictureBox itsOwnSize{{65500, 65500}, Fit::whole};
    const struct {
        const char* form;
        QByteArray data;
        PictureBox box;
        int parts; ///< It may end past its deadline by one of so many parts of its decoding.
    } cases[] = {
        {"PNG of grey at 16 bits, scaled", zeroPng({1700, 1700}, 16, 0), {{176, 176}}, 10},
        {"JPEG of one row, scaled", row, {{32750, 32750}, Fit::whole}, 5},
        {"JPEG of one row, mirrored", turned(2), itsOwnSize, 5},
        {"JPEG of one row, flipped", turned(4), itsOwnSize, 5},
        {"JPEG of one row, turned a quarter", turned(6), itsOwnSize, 5},
    };
    for (const auto& [form, data, box, parts] : cases) {
        const auto [whole, endings] = endingsBy(
            [&, &data = data, &box = box](ThreadTime deadline) { return decodePicture(data, box, deadline); });
        EXPECT_TRUE(std::ranges::any_of(endings, &Ending::isShown)) << form;
        if (isUnderAddressSanitizer)
            continue;
        for (const Ending& ending : endings) {
            if (ending.isShown) {
                EXPECT_LE(ending.past, whole / parts) << form << ": " << described(ending, whole);
            }
        }
    }
}

TEST(PictureDecoder, RefusesWhatIsNoBitmap)
{
    // An icon's entries need not have the size that its directory says, no logo is a TIFF, and the web's decoders
    // take no JPEG of codes other than Huffman's. Qt reads the sides of a BMP's oldest header as signed, so that one of
    // 40,000 rows is read as 25,536 from the top down: a bitmap of another size than its framing tells.
    for (const QByteArray& data : {QByteArray(), QByteArray("junk"),
                                   QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"),
                                   icon({16, 16}, encoded(plain({16, 16}))), tiff(),
                                   jpeg(plain({16, 16}), {.isCodedArithmetically = true}), oldBmp({8, 40000})})
        EXPECT_TRUE(decodePicture(data, {{88, 88}}).isNull()) << data.left(8).toHex().constData();
    // Qt's reader reads that BMP's height of 40,000 as 25,536 rows, which it would stretch to a size asked for.
    EXPECT_TRUE(decodePicture(oldBmp({8, 40000}), {{176, 176}, Fit::whole}).isNull());
}

TEST(PictureDecoder, HoldsNoMoreWhileItDecodesThanItReckons)
{
    if (!peakMeasuresTheCode)
        GTEST_SKIP() << "Under AddressSanitizer the peak of memory measures the sanitizer";
    // One row for each way that Qt decodes, each large enough that its bitmaps are tens of MiB. Besides what Qt holds,
    // the framing may copy the file.
    const PictureBox avatar{{176, 176}};
    const QRgba64 greyKey = QRgba64::fromRgba64(1, 1, 1, 0xffff);
    const QByteArray blackKey = pngChunk("tRNS", QByteArray(6, '\0'));
    const struct {
        const char* form;
        QByteArray data;
        PictureBox box;
        /// Whether it is held to what is reckoned alone: a GIF that the framing gives Qt as it is, which a copy of its
        /// 7-8 MiB would take past that.
        bool isHeldToReckoned = false;
    } cases[] = {
        {"RGBA PNG, interlaced", zeroPng({2000, 2000}, 8, 6, true), avatar},
        {"RGB PNG, interlaced", zeroPng({2880, 2000}, 8, 2, true), avatar},
        {"RGB PNG with a tRNS, interlaced",
         withChunksAfterHeader(zeroPng({2000, 2000}, 8, 2, true), pngChunk("tRNS", QByteArray(6, '\0'))), avatar},
        {"RGB PNG with a tRNS before a palette, interlaced, reckoned without it",
         withChunksAfterHeader(zeroPng({2880, 2000}, 8, 2, true),
                               pngChunk("tRNS", QByteArray(6, '\0')) + pngChunk("PLTE", QByteArray(6, '\0'))),
         avatar},
        {"RGB PNG, its picture smaller than its place", zeroPng({2000, 2000}, 8, 2), {{2000, 2000}}},
        {"RGB PNG smaller than the box that it fills, and cut to it", zeroPng({2800, 2000}, 8, 2), {{5000, 5000}}},
        {"PNG of grey", zeroPng({3000, 2000}, 8, 0), avatar},
        {"PNG of a palette", encoded(noise({3000, 2000}).convertToFormat(QImage::Format_Indexed8)), avatar},
        {"PNG of a palette of 1 bit, refused before as 52.5 MiB",
         png(twoColours({3534, 2335}), {.bitDepth = 1, .colourType = 3}), avatar},
        {"PNG of grey of 1 bit with a tRNS",
         png(twoColours({3534, 2335}), {.bitDepth = 1, .colourType = 0, .colourKey = greyKey}), avatar},
        {"PNG of grey with a tRNS", png(noise({3000, 2000}), {.colourType = 0, .colourKey = greyKey}), avatar},
        {"RGB PNG at 16 bits", zeroPng({2048, 1536}, 16, 2), avatar},
        {"RGB PNG at 16 bits, very wide, its decoder's rows half of what it holds", zeroPng({1'000'000, 2}, 16, 2),
         avatar},
        {"RGB PNG at 16 bits with a colour key", withChunksAfterHeader(zeroPng({1500, 1500}, 16, 2), blackKey), avatar},
        {"RGB PNG at 16 bits with a colour key, interlaced",
         withChunksAfterHeader(zeroPng({1500, 1500}, 16, 2, true), blackKey), avatar},
        {"RGB PNG at 16 bits with a colour key, at its own size and cut to its box",
         withChunksAfterHeader(zeroPng({1400, 1000}, 16, 2), blackKey),
         {{5000, 5000}}},
        {"RGBA PNG at 16 bits", zeroPng({1500, 1500}, 16, 6), avatar},
        {"Grey PNG at 16 bits", zeroPng({1700, 1700}, 16, 0), avatar},
        {"PNG scaled as read, very wide", zeroPng({1'000'000, 1}, 8, 6), {{176, 176}, Fit::whole}},
        {"PNG scaled as read, very wide and clear",
         clearPngOfFewRows({1'000'000, 2}, 6'000'002),
         {{176, 176}, Fit::whole}},
        {"GIF", gif({3840, 2160}, {3840, 2160}), avatar},
        {"GIF, its frame kept", gif({3000, 2000}, {3000, 2000}, 2, 0, GifDisposal::keep), avatar},
        {"GIF, its frame cleared", gif({3000, 2000}, {3000, 2000}, 2, 0, GifDisposal::background), avatar},
        {"GIF, what its frame covers restored", gif({3000, 2000}, {3000, 2000}, 2, 0, GifDisposal::previous), avatar},
        {"GIF with a clear colour", gif({2000, 2000}, {2000, 2000}, 1, 0, GifDisposal::none, true), avatar},
        {"GIF, a small first frame on its screen", gif({2800, 2800}, {16, 16}), avatar},
        {"GIF of a screen of no size", gif({0, 0}, {2400, 2000}), avatar},
        {"GIF of 698,000 empty frames after the first", gifOfEmptyFrames({3080, 3080}, 698'000), avatar},
        {"GIF of noise in 32 colours, as a photo is saved", noiseGif({3080, 3080}, 32), avatar, true},
        {"GIF of noise in 42 colours, near the item limit", noiseGif({3080, 3080}, 42), avatar, true},
        {"BMP of 1 bit", bmp({2800, 2800}, 1), avatar},
        {"BMP of 4 bits", bmp({2400, 2400}, 4), avatar},
        {"BMP of 8 bits", bmp({2400, 2400}, 8), avatar},
        {"BMP of 8 bits from the top down", bmp({2400, 2400}, 8, true), avatar},
        {"BMP of RLE8", rleBmp({2400, 2400}, 8), avatar},
        {"BMP of RLE4", rleBmp({2400, 2400}, 4), avatar},
        {"BMP of 16 bits", bmp({2000, 2000}, 16), avatar},
        {"BMP of 24 bits", bmp({1600, 1600}, 24), avatar},
        {"BMP of 32 bits with alpha", bmp({1400, 1400}, 32), avatar},
        {"BMP of 32 bits from the top down", bmp({1400, 1400}, 32, true), avatar},
    };
    // What a decoder costs the first time, its tables and its threads, is no picture's.
    for (const QByteArray& data : {encoded(noise({600, 600})), gif({600, 600}, {600, 600}), bmp({600, 600}, 8)})
        ASSERT_FALSE(decodedForAvatar(data).isNull()) << data.left(3).constData();
    constexpr double mebibyte = 1 << 20;
    for (const auto& [form, data, box, isHeldToReckoned] : cases) {
        const std::optional<qint64> reckoned = reckonedDecodingBytes(data, box);
        ASSERT_TRUE(reckoned) << form;
        EXPECT_LE(*reckoned, maximumDecodingBytes) << form;
        const std::optional<FramedPicture> framed = framedPicture(data, pictureFormat(data));
        const qint64 copied = isHeldToReckoned || framed->data.isSharedWith(data) ? 0 : framed->data.size();
        QImage image;
        const qint64 rise = peakRiseOf([&, &data = data, &box = box] { image = decodePicture(data, box); });
        EXPECT_FALSE(image.isNull()) << form;
        EXPECT_LE(rise, *reckoned + copied)
            << form << ": " << rise / mebibyte << " MiB against " << (*reckoned + copied) / mebibyte << " MiB reckoned";
    }
}

TEST(PictureDecoder, HoldsNoMoreWhileItDecodesAJpegThanItsBudget)
{
    if (!peakMeasuresTheCode)
        GTEST_SKIP() << "Under AddressSanitizer the peak of memory measures the sanitizer";
    // Shown or refused, each within the budget that libjpeg is given, which counts its own buffers. A picture shown at
    // its own size is not scaled, and one turned a quarter is copied so, once it is mirrored in place; one scaled is
    // charged for its copy scaled, beside the bitmap that it is scaled from. Grey is held at a byte a pixel, and its
    // copies so, but where Qt would scale it through copies of RGB32, shrunk by more than half as each grey here is for
    // an avatar, or of 2^20 pixels or more as each one scaled into a square is: decoded to RGB32 then and scaled so, as
    // colour is, with the grey converted from the copy scaled, and its copy turned, charged beside them, for the
    // allocator may keep what was freed. So a grey of 16,000 pixels square holds the RGB32 that it is decoded to and
    // little more, where through Qt's copies of grey and of RGB32 it held 23.5 MiB. Each row holds its rise to its most
    // bytes: the budget, but where it says.
    const PictureBox avatar{{176, 176}};
    const PictureBox large{{5000, 5000}};
    const auto turned = [](const QByteArray& jpeg, quint32 orientation) {
        return QByteArray(jpeg).insert(2, exifSegment({{.value = orientation}}));
    };
    const auto greySquare = [](int side) { return blankJpeg({side, side}, {.isGrey = true}); };
    const struct {
        const char* form;
        QByteArray data;
        PictureBox box;
        bool isShown;
        qint64 mostBytes = maximumDecodingBytes;
    } cases[] = {
        {"photo, progressive", encoded(photo({3000, 2250}), "jpeg", true, 90), avatar, true},
        {"grey, 12,000 pixels square", blankJpeg({12000, 12000}, {.isGrey = true}), avatar, true},
        {"one component in three, 16,384 pixels square", blankJpeg({16384, 16384}), avatar, false},
        {"progressive, of colour at every pixel",
         jpeg(plain({3000, 3000}), {.isProgressive = true, .keepsEveryColour = true}), avatar, false},
        {"grey, 46,000 pixels square, a scan of no bytes",
         blankJpeg({46000, 46000}, {.isGrey = true, .isCoded = false}), avatar, false},
        {"grey, 46,000 pixels square", blankJpeg({46000, 46000}, {.isGrey = true}), avatar, false},
        {"baseline, 3000 x 2000, at its own size", jpeg(photo({3000, 2000}), {.quality = 90}), large, true},
        {"progressive, of colour at every pixel, 1600 x 1200, at its own size",
         jpeg(photo({1600, 1200}), {.quality = 90, .isProgressive = true, .keepsEveryColour = true}), large, true},
        {"turned a quarter and mirrored, 2400 x 1600, at its own size", turned(jpeg(photo({2400, 1600}), {}), 5), large,
         true},
        {"turned a quarter, 3000 x 2000, at its own size", turned(jpeg(photo({3000, 2000}), {}), 6), large, false},
        {"baseline, 3000 x 2400, at its own size and cut to its box", jpeg(photo({3000, 2400}), {.quality = 90}), large,
         false},
        {"mirrored, 3000 x 2000, at its own size", turned(jpeg(photo({3000, 2000}), {}), 2), large, true},
        {"baseline, 3000 x 2000, scaled whole into 2900 pixels square",
         jpeg(photo({3000, 2000}), {}),
         {{2900, 2900}, Fit::whole},
         false},
        {"grey, 4000 x 6000, at its own size and cut to its box", blankJpeg({4000, 6000}, {.isGrey = true}), large,
         true},
        {"grey, 4000 x 8000, at its own size and cut to its box", blankJpeg({4000, 8000}, {.isGrey = true}), large,
         false},
        {"grey, turned a quarter, 4000 x 5000, at its own size", turned(blankJpeg({4000, 5000}, {.isGrey = true}), 6),
         large, true},
        {"grey, turned a quarter, 4000 x 5600, at its own size", turned(blankJpeg({4000, 5600}, {.isGrey = true}), 6),
         large, false},
        {"grey, 16,000 pixels square, as RGB32 at an eighth", greySquare(16000), avatar, true,
         4 * 2000 * 2000 + (1 << 20)},
        {"grey, 24,000 pixels square, as RGB32 at an eighth", greySquare(24000), avatar, true},
        {"grey, 26,400 pixels square, as RGB32 at an eighth", greySquare(26400), avatar, false},
        {"grey, 2150 pixels square, as RGB32 into 2050", greySquare(2150), {{2050, 2050}}, true},
        {"grey, 2250 pixels square, as RGB32 into 2150", greySquare(2250), {{2150, 2150}}, false},
        {"grey, turned a quarter, 2050 square, as RGB32 into 1950", turned(greySquare(2050), 6), {{1950, 1950}}, true},
        {"grey, turned a quarter, 2150 square, as RGB32 into 2050", turned(greySquare(2150), 6), {{2050, 2050}}, false},
    };
    ASSERT_FALSE(decodedForAvatar(encoded(noise({600, 600}), "jpeg")).isNull());
    constexpr double mebibyte = 1 << 20;
    for (const auto& [form, data, box, isShown, mostBytes] : cases) {
        QImage image;
        const qint64 rise = peakRiseOf([&, &data = data, &box = box] { image = decodePicture(data, box); });
        EXPECT_EQ(image.isNull(), !isShown) << form;
        EXPECT_LE(rise, mostBytes) << form << ": " << rise / mebibyte << " MiB against " << mostBytes / mebibyte;
    }
}

TEST(PictureDecoder, RefusesAPictureOnlyWhereItsDecodingWouldPassTheLimit)
{
    // Each beside one that costs as much but for what is reckoned: an interlaced RGBA PNG is decoded whole, where
    // another is scaled as it is read, and with a tRNS into ARGB; a palette of 1 bit into a bit a pixel, of 2 into a
    // byte; grey with a tRNS into a byte a pixel and a palette, with alpha into ARGB; a GIF with a clear colour is
    // reckoned at 68 bits a pixel, and one whose frame is to restore what lay under it, which its framing leaves
    // unspecified, at 34, as one whose frame is kept. A PNG of 16 bits as wide as its decoder takes lies within the
    // limit by less than its decoder's two rows of 8 MB, and is shown only if they are reckoned once. Of a tRNS that
    // libpng takes no key of, a PNG of grey or RGB is reckoned as one without it.
    const QByteArray transparency = pngChunk("tRNS", QByteArray(6, '\0'));
    const QByteArray greyTransparency = pngChunk("tRNS", QByteArray(2, '\0'));
    const QByteArray palette = pngChunk("PLTE", QByteArray(6, '\0'));
    const struct {
        const char* form;
        QByteArray data;
        bool isShown;
    } cases[] = {
        {"RGBA PNG, 3000 x 2000", zeroPng({3000, 2000}, 8, 6), true},
        {"  interlaced", zeroPng({3000, 2000}, 8, 6, true), false},
        {"RGB PNG, 2600 x 2000, interlaced", zeroPng({2600, 2000}, 8, 2, true), true},
        {"  with a tRNS", withChunksAfterHeader(zeroPng({2600, 2000}, 8, 2, true), transparency), false},
        {"  with a tRNS before a palette",
         withChunksAfterHeader(zeroPng({2600, 2000}, 8, 2, true), transparency + palette), true},
        {"  with a tRNS of seven bytes",
         withChunksAfterHeader(zeroPng({2600, 2000}, 8, 2, true), pngChunk("tRNS", QByteArray(7, '\0'))), true},
        {"PNG of a palette of 1 bit, 3534 x 2335", png(twoColours({3534, 2335}), {.bitDepth = 1, .colourType = 3}),
         true},
        {"  of 2 bits", png(twoColours({3534, 2335}), {.bitDepth = 2, .colourType = 3}), false},
        {"PNG of grey with a tRNS, 3000 x 2000, interlaced",
         withChunksAfterHeader(zeroPng({3000, 2000}, 8, 0, true), greyTransparency), true},
        {"  of grey and alpha", zeroPng({3000, 2000}, 8, 4, true), false},
        {"RGB PNG at 16 bits, 1,000,000 x 2", zeroPng({1'000'000, 2}, 16, 2), true},
        {"PNG of grey at 16 bits, 1700 x 1700", zeroPng({1700, 1700}, 16, 0), true},
        {"  with a tRNS", withChunksAfterHeader(zeroPng({1700, 1700}, 16, 0), greyTransparency), false},
        {"  with a tRNS after its image data",
         zeroPng({1700, 1700}, 16, 0).chopped(12) + greyTransparency + pngChunk("IEND", {}), true},
        {"GIF of 3000 x 2000, its frame kept", gif({3000, 2000}, {3000, 2000}, 1, 0, GifDisposal::keep), true},
        {"  what its frame covers restored", gif({3000, 2000}, {3000, 2000}, 2, 0, GifDisposal::previous), true},
        {"  with a clear colour", gif({3000, 2000}, {3000, 2000}, 1, 0, GifDisposal::keep, true), false},
    };
    for (const auto& [form, data, isShown] : cases)
        EXPECT_EQ(decodedForAvatar(data).isNull(), !isShown) << form;
}

TEST(PictureDecoder, GivesQtAGifThatItsFramingWouldLeaveAsItIsWithoutACopy)
{
    // What the framing keeps of a GIF is its header, the control block of its first frame with the frame's disposal
    // left unspecified, the frame, and the trailer. Where that is all of the file as it is, Qt is given the file
    // itself; where the file has more, or its control block is changed, a copy of what is kept. Each shows its frame.
    const QByteArray one = gif({64, 64}, {64, 64});
    const auto withBlocks = [&](const QByteArray& blocks) { return QByteArray(one).insert(13 + 12, blocks); };
    // A clear colour, the fourth, which no pixel has; its disposal unspecified.
    const QByteArray control("\x21\xf9\x04\x01\0\0\x03\0", 8);
    const QByteArray comment("\x21\xfe\x04note\0", 8);
    const struct {
        const char* form;
        QByteArray data;
        bool isAsItIs;
    } cases[] = {
        {"one frame", one, true},
        {"one frame, cut short before the end of its codes", one.chopped(2), true},
        {"a control block that needs no change", withBlocks(control), true},
        {"  its frame to be kept", withBlocks(QByteArray(control).replace(3, 1, "\x05")), false},
        {"  its block of five bytes", withBlocks(QByteArray(control).insert(7, '\0').replace(2, 1, "\x05")), false},
        {"  after another", withBlocks(control + control), false},
        {"  after a comment", withBlocks(comment + control), false},
        {"a comment", withBlocks(comment), false},
        {"a block of an application", withBlocks(QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0", 19)), false},
        {"a second frame", gif({64, 64}, {64, 64}, 2), false},
        {"no trailer", one.chopped(1), false},
        {"another byte in the trailer's place", one.chopped(1) + 'x', false},
        {"a byte after the trailer", one + 'x', false},
    };
    const auto shown = [](const QByteArray& data) {
        return decodePicture(data, {{64, 64}}).convertToFormat(QImage::Format_ARGB32);
    };
    const QImage expected = shown(one);
    ASSERT_EQ(expected.size(), QSize(64, 64));
    for (const auto& [form, data, isAsItIs] : cases) {
        const std::optional<FramedPicture> framed = framedPicture(data, PictureFormat::gif);
        ASSERT_TRUE(framed) << form;
        EXPECT_EQ(framed->data.isSharedWith(data), isAsItIs) << form;
        EXPECT_EQ(framed->data == data, isAsItIs) << form;
        EXPECT_EQ(shown(data), expected) << form;
    }
}

TEST(PictureDecoder, ShowsABmpAsQtsReaderDoesFromABuffer)
{
    // Its decoder reads through Qt's buffer of the device, and seeks within it; each larger than the buffer's 16 KiB.
    const QImage picture = noise({300, 200});
    const struct {
        const char* form;
        QByteArray data;
    } cases[] = {
        {"RGB", encoded(picture, "bmp")},
        {"8 bits", encoded(picture.convertToFormat(QImage::Format_Indexed8), "bmp")},
        {"1 bit", encoded(picture.convertToFormat(QImage::Format_Mono), "bmp")},
        {"from the top down", topDownBmp(picture)},
        {"RLE8", rleBmp({300, 200}, 8)},
        {"RLE4", rleBmp({300, 200}, 4)},
        {"of the oldest header", oldBmp({300, 200})},
    };
    for (const auto& [form, data] : cases) {
        QBuffer buffer;
        buffer.setData(data);
        const QImage expected = QImageReader(&buffer, "bmp").read();
        ASSERT_FALSE(expected.isNull()) << form;
        EXPECT_EQ(decodePicture(data, {{300, 200}}).convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << form;
    }
}

TEST(PictureDecoder, GivesAPngsDecoderItsImageDataAKibAtATimeEachChunkChecked)
{
    // Its decoder unpacks each read whole before it reads again, and reads no further than a chunk's end.
    const QImage picture = noise({300, 200});
    const QByteArray png = withImageDataInPieces(encoded(picture), 5000);
    const std::optional<FramedPicture> framed = framedPicture(png, PictureFormat::png);
    ASSERT_TRUE(framed);
    qsizetype imageBytes = 0;
    for (qsizetype at = 8; at + 12 <= framed->data.size();) {
        const qsizetype length = qFromBigEndian<quint32>(framed->data.constData() + at);
        if (framed->data.mid(at + 4, 4) == "IDAT") {
            EXPECT_LE(length, maximumImageChunk);
            imageBytes += length;
        }
        at += 12 + length;
    }
    EXPECT_GT(imageBytes, 20 * maximumImageChunk);
    EXPECT_EQ(decodePicture(png, {{300, 200}}), picture.convertToFormat(QImage::Format_RGB32));

    QByteArray broken = png;
    const qsizetype data = broken.indexOf("IDAT") + 100;
    broken[data] = static_cast<char>(broken[data] ^ 1);
    EXPECT_FALSE(framedPicture(broken, PictureFormat::png)) << "a chunk whose checksum is wrong is not checked anew";
}

/// A picture of 16 bits a channel, clear where it is of `key`: every third pixel, in a pattern that moves along each
/// row. Each pixel after one of the key differs from it by one in a channel, of its low byte or its high byte, and is
/// opaque; the others are of colours drawn at random, the same on each call.
QImage keyedPicture(QSize size, QRgba64 key)
{
    QImage picture(size, QImage::Format_RGBA64);
    QRandomGenerator random(size.width() * 65536 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            std::array<quint16, 3> channels{key.red(), key.green(), key.blue()};
            const int step = (x + y) / 3 % 6;
            if ((x + y) % 3 == 1)
                channels.at(step % 3) ^= step < 3 ? 0x0001 : 0x0100;
            for (quint16& channel : channels) {
                if ((x + y) % 3 == 2)
                    channel = static_cast<quint16>(random.bounded(65536U));
            }
            line[x] = QRgba64::fromRgba64(channels[0], channels[1], channels[2], (x + y) % 3 == 0 ? 0 : 0xffff);
        }
    }
    return picture;
}

TEST(PictureDecoder, ShowsAnRgbPngOfSixteenBitsWithAColourKeyAsItsBytesSay)
{
    // Qt's reader leaves most of such a bitmap unwritten or its rows misplaced, of whatever memory held. The same
    // picture as RGB with a key and as RGBA with its alpha written out must be shown alike, pixel for pixel, at its own
    // size and scaled as Qt's reader scales a bitmap that it decodes whole; interlaced or not, of a few rows, of many
    // and of a bitmap past what the heap keeps in its own pages.
    const QRgba64 key = QRgba64::fromRgba64(0x1234, 0x5678, 0x9abc, 0xffff);
    for (const QSize size : {QSize(16, 16), QSize(301, 7), QSize(300, 200)}) {
        const QImage picture = keyedPicture(size, key);
        for (const bool isInterlaced : {false, true}) {
            const QByteArray keyed =
                png(picture, {.bitDepth = 16, .colourType = 2, .isInterlaced = isInterlaced, .colourKey = key});
            const QByteArray withAlpha = png(picture, {.bitDepth = 16, .colourType = 6, .isInterlaced = isInterlaced});
            for (const PictureBox& box :
                 {PictureBox{size}, PictureBox{{176, 176}}, PictureBox{{100, 60}, Fit::whole}}) {
                const QString form = QString("%1x%2%3 in %4x%5")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(isInterlaced ? ", interlaced," : "")
                                         .arg(box.pixels.width())
                                         .arg(box.pixels.height());
                const QImage expected = decodePicture(withAlpha, box);
                const QImage image = decodePicture(keyed, box);
                ASSERT_FALSE(expected.isNull()) << form.toStdString();
                EXPECT_EQ(image, expected) << form.toStdString();
                if (box.pixels == size) {
                    EXPECT_EQ(image.format(), QImage::Format_RGBA64) << form.toStdString();
                    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << form.toStdString();
                    EXPECT_EQ(image.pixelColor(1, 0).alpha(), 255) << form.toStdString();
                }
            }
        }
    }
}

TEST(PictureDecoder, TakesTheColourKeyOfAPngOfGreyOrRgbAsLibpngTakesIt)
{
    // The first tRNS of a sample of each channel whose checksum holds, before any image data; of RGB, none if a palette
    // of whole colours follows it there, which grey passes over. libpng passes over the others, each with a warning. Of
    // a tRNS that it takes no key of, the picture is shown as it is without any tRNS, and reckoned so, where Qt's
    // reader decoded an RGB one at 8 bits before a palette as a bitmap with alpha, of whatever memory held.
    const QRgba64 first = QRgba64::fromRgba64(0x1234, 0x5678, 0x9abc, 0xffff);
    const QRgba64 second = QRgba64::fromRgba64(0x0101, 0xfefe, 0x8000, 0xffff);
    QImage picture = keyedPicture({64, 48}, first).convertToFormat(QImage::Format_RGBX64);
    for (int x = 1; x < picture.width(); x += 3)
        picture.setPixelColor(x, 0, QColor::fromRgba64(second));
    // Of grey, each pixel's green, in which the two keys differ at every depth.
    QImage grey(picture.size(), QImage::Format_Grayscale16);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<quint16*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            line[x] = picture.pixelColor(x, y).rgba64().green();
    }
    enum class Key {
        none,
        first,
        second,
        firstOfGrey, ///< Of grey the first; of RGB none, undone by a palette after it.
    };
    const auto withBrokenChecksum = [](QByteArray chunk) {
        chunk[chunk.size() - 1] = static_cast<char>(chunk[chunk.size() - 1] ^ 1);
        return chunk;
    };
    const QByteArray palette = pngChunk("PLTE", QByteArray(6, '\0'));
    for (const PngForm& form : {PngForm{.bitDepth = 1, .colourType = 0}, PngForm{.bitDepth = 2, .colourType = 0},
                                PngForm{.bitDepth = 4, .colourType = 0}, PngForm{.bitDepth = 8, .colourType = 0},
                                PngForm{.bitDepth = 16, .colourType = 0}, PngForm{.bitDepth = 8, .colourType = 2},
                                PngForm{.bitDepth = 16, .colourType = 2}}) {
        const bool isGrey = form.colourType == 0;
        const QImage& shown = isGrey ? grey : picture;
        // A key of the top bits of each channel of `key`, as `png` writes its samples, of grey of its green; and its
        // tRNS.
        const auto atDepth = [&](QRgba64 key) {
            const int shift = 16 - form.bitDepth;
            const auto sample = [&](quint16 channel) { return static_cast<quint16>(channel >> shift); };
            return isGrey ? QRgba64::fromRgba64(sample(key.green()), sample(key.green()), sample(key.green()), 0xffff)
                          : QRgba64::fromRgba64(sample(key.red()), sample(key.green()), sample(key.blue()), 0xffff);
        };
        const auto keyOf = [&](QRgba64 key) {
            QByteArray samples;
            for (const quint16 sample : {key.red(), key.green(), key.blue()})
                samples += QByteArray(1, static_cast<char>(sample >> 8)) + static_cast<char>(sample & 0xff);
            return pngChunk("tRNS", samples.left(isGrey ? 2 : 6));
        };
        const QByteArray firstKey = keyOf(atDepth(first));
        const QByteArray secondKey = keyOf(atDepth(second));
        const QByteArray plainPng = png(shown, form);
        const auto beforeImageData = [&](const QByteArray& chunks) { return withChunksAfterHeader(plainPng, chunks); };
        const struct {
            const char* form;
            QByteArray data;
            Key key;
        } cases[] = {
            {"one key", beforeImageData(firstKey), Key::first},
            {"the first of two", beforeImageData(firstKey + secondKey), Key::first},
            {"one a byte too long", beforeImageData(pngChunk("tRNS", firstKey.mid(8, firstKey.size() - 12) + 'x')),
             Key::none},
            {"after one a byte too long",
             beforeImageData(pngChunk("tRNS", firstKey.mid(8, firstKey.size() - 12) + 'x') + secondKey), Key::second},
            {"one of no bytes", beforeImageData(pngChunk("tRNS", {})), Key::none},
            {"after one of no bytes", beforeImageData(pngChunk("tRNS", {}) + secondKey), Key::second},
            {"one whose checksum fails", beforeImageData(withBrokenChecksum(firstKey)), Key::none},
            {"after one whose checksum fails", beforeImageData(withBrokenChecksum(firstKey) + secondKey), Key::second},
            {"after the image data", plainPng.chopped(12) + firstKey + pngChunk("IEND", {}), Key::none},
            {"after a palette", beforeImageData(palette + firstKey), Key::first},
            {"before a palette", beforeImageData(firstKey + palette), Key::firstOfGrey},
            {"before a palette of 256 colours", beforeImageData(firstKey + pngChunk("PLTE", QByteArray(768, '\0'))),
             Key::firstOfGrey},
            {"before a palette, and another after it", beforeImageData(firstKey + palette + secondKey),
             Key::firstOfGrey},
            {"before a palette of a colour and a half", beforeImageData(firstKey + pngChunk("PLTE", QByteArray(5, 0))),
             Key::first},
        };
        for (const auto& [what, data, taken] : cases) {
            const bool isFirst = taken == Key::first || (taken == Key::firstOfGrey && isGrey);
            const bool isSecond = taken == Key::second;
            const std::optional<QRgba64> key = isFirst    ? std::optional(atDepth(first))
                                               : isSecond ? std::optional(atDepth(second))
                                                          : std::nullopt;
            const QString shownForm =
                QString("%1 bits of %2, %3").arg(form.bitDepth).arg(isGrey ? "grey" : "RGB").arg(what);
            const std::optional<FramedPicture> framed = framedPicture(data, PictureFormat::png);
            ASSERT_TRUE(framed) << shownForm.toStdString();
            EXPECT_EQ(framed->hasTransparency, key.has_value()) << shownForm.toStdString();
            // The same picture with its key, if libpng takes one, where libpng writes it: of RGB at 16 bits, whose
            // key Qt's reader does not apply, with its alpha written out.
            QByteArray expected =
                key ? png(shown, {.bitDepth = form.bitDepth, .colourType = form.colourType, .colourKey = key})
                    : plainPng;
            if (key && form.bitDepth == 16 && !isGrey) {
                QImage clear = picture.convertToFormat(QImage::Format_RGBA64);
                for (int y = 0; y < clear.height(); ++y) {
                    for (int x = 0; x < clear.width(); ++x) {
                        const QRgba64 colour = clear.pixelColor(x, y).rgba64();
                        if (colour.red() == key->red() && colour.green() == key->green()
                            && colour.blue() == key->blue())
                            clear.setPixelColor(x, y, QColor::fromRgba64(key->red(), key->green(), key->blue(), 0));
                    }
                }
                expected = png(clear, {.bitDepth = 16, .colourType = 6});
            }
            for (const PictureBox& box : {PictureBox{{64, 48}}, PictureBox{{32, 32}}}) {
                const QImage image = decodePicture(data, box);
                ASSERT_FALSE(image.isNull()) << shownForm.toStdString();
                EXPECT_EQ(image, decodePicture(expected, box))
                    << shownForm.toStdString() << " in " << box.pixels.width();
                // Its first pixel is of the first key, the next of the second.
                if (box.pixels == picture.size()) {
                    EXPECT_EQ(image.pixelColor(0, 0).alpha(), isFirst ? 0 : 255) << shownForm.toStdString();
                    EXPECT_EQ(image.pixelColor(1, 0).alpha(), isSecond ? 0 : 255) << shownForm.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace quorvex::test
