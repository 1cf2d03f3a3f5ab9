// The pictures that a server sends: how the main thread copes with them, and what one costs to decode.

#include "Support/Ui/Pictures.h"

#include "Driver/Sight.h"
#include "Platform/System/ThreadTime.h"
#include "Probe.h"
#include "Scenarios.h"
#include "Support/PeakMemory.h"
#include "UIComponents/Image/PictureDecoder.h"

#include <Quorvex/Ui/Profile.h>

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <thread>

namespace quorvex::bench {
namespace {

bool isAvatar(const QWidget* widget)
{
    return widget->objectName() == "Profile.avatar.view.placeholder";
}

/// The picture that the stage serves is red; the letters that stand in for it lie on a pale disc.
bool showsPicture(QWidget* avatar)
{
    const QColor middle = avatar->grab().toImage().pixelColor(avatar->rect().center());
    return middle.red() > 200 && middle.green() < 60 && middle.blue() < 60;
}

/// The most bytes that the cache keeps of a picture.
constexpr qsizetype itemLimit = 8 << 20;

/// As many copies of `unit` as fill a picture to the item limit, beside the `rest` bytes of it.
QByteArray filling(const QByteArray& unit, qsizetype rest)
{
    return unit.repeated((itemLimit - rest) / unit.size());
}

QByteArray costlyPicture(const QString& name)
{
    using namespace test::pictures;
    const QByteArray dot = encoded(plain({1, 1}));
    const QByteArray texts = packedChunk("zTXt", 7'900'000).repeated(4);
    const QSize side(2048, 2048);
    const auto jpegAfter = [&](int scans) { return jpegWithExtraScans(side, scans); };
    // As many blocks of 8 bytes before a GIF's frame as fill it to the item limit.
    const int gifBlocks = int((itemLimit - gif({16, 16}, {16, 16}).size()) / 8);
    const std::map<QString, std::function<QByteArray()>> pictures{
        {"png-texts", [&] { return withChunksAfterHeader(dot, texts); }},
        {"png-texts-refused",
         [&] {
             return withChunksAfterHeader(zeroPng({4096, 4096}), texts);
         }},
        {"png-texts-limit",
         [&] { return withChunksAfterHeader(dot, filling(packedChunk("zTXt", 7'900'000), dot.size())); }},
        {"png-profile", [&] { return withChunksAfterHeader(dot, packedChunk("iCCP", 7'900'000)); }},
        {"png-chunks", [&] { return withChunksAfterHeader(dot, filling(pngChunk("ruSt", {}), dot.size())); }},
        {"png-overlong", [&] { return pngOfOverlongImageData(qsizetype(8) << 30); }},
        {"png-16-bits", [&] { return zeroPng(side, 16); }},
        {"png-16-bits-interlaced", [&] { return zeroPng(side, 16, 6, true); }},
        {"png-interlaced", [&] { return zeroPng(side, 8, 6, true); }},
        {"png-wide",
         [&] {
             return zeroPng({4096 * 1024, 1}, 16);
         }},
        {"jpeg-1000-scans", [&] { return jpegAfter(1000); }},
        {"jpeg-10000-scans", [&] { return jpegAfter(10'000); }},
        {"jpeg-990-scans",
         [&] {
             return jpegWithExtraScans({4000, 4000}, 990, true);
         }},
        {"jpeg-scans-limit",
         [&] {
             const QByteArray none = jpegAfter(0);
             return none.left(none.size() - 2) + filling(jpegAfter(1).mid(none.size() - 2).chopped(2), none.size())
                    + none.right(2);
         }},
        {"jpeg-noise", [&] { return encoded(noise(side), "jpeg", true, 100); }},
        {"jpeg-full-colour",
         [&] { return jpeg(noise(side), {.quality = 94, .isProgressive = true, .keepsEveryColour = true}); }},
        {"jpeg-grey-scans",
         [&] {
             return jpegWithExtraScans({8, 8}, 760'000, true);
         }},
        {"jpeg-photo",
         [&] {
             return encoded(photo({4032, 3024}), "jpeg", false, 90);
         }},
        {"jpeg-photo-progressive",
         [&] {
             return encoded(photo({4032, 3024}), "jpeg", true, 90);
         }},
        {"jpeg-photo-10mp",
         [&] {
             return encoded(photo({3648, 2736}), "jpeg", true, 92);
         }},
        {"png-screenshot",
         [&] {
             return encoded(screenshot({3024, 1608}));
         }},
        {"jpeg-comments",
         [&] {
             return withJpegSegments(encoded(plain({64, 64}), "jpeg"), 0xfe, 128, 65'000);
         }},
        {"jpeg-profile",
         [&] {
             return withJpegSegments(encoded(plain({64, 64}), "jpeg"), 0xe2, 128, 65'000);
         }},
        {"gif-16384",
         [&] {
             return gif({16, 16}, {16384, 16384});
         }},
        {"gif-32768",
         [&] {
             return gif({16, 16}, {32768, 32768});
         }},
        {"gif-screen",
         [&] {
             return gif({5700, 5700}, {16, 16});
         }},
        {"gif-codes",
         [&] {
             return gif({16, 16}, {16, 16}, 1, qint64(16384) * 16384);
         }},
        {"gif-frames",
         [&] {
             const QByteArray one = gif(side, side);
             const qsizetype header = 6 + 7 + 12;
             return one.left(header) + filling(one.mid(header).chopped(1), header + 1) + one.right(1);
         }},
        {"gif-control-blocks", [&] { return gifAfterControlBlocks(gifBlocks); }},
        {"gif-comments", [&] { return gifAfterControlBlocks(gifBlocks, true); }},
        {"ico-png",
         [&] {
             return icon({16, 16}, zeroPng({4096, 4096}));
         }},
        {"ico-bitmap",
         [&] {
             return icon({16, 16}, iconBitmap({4096, 4096}, 1024));
         }},
        {"bmp", [&] { return encoded(plain(side).convertToFormat(QImage::Format_Indexed8), "bmp"); }},
        {"bmp-top-down", [&] { return topDownBmp(plain(side).convertToFormat(QImage::Format_Indexed8)); }},
        {"bmp-2400",
         [&] {
             return bmp({2400, 2400}, 8);
         }},
        {"png-palette",
         [&] {
             return encoded(noise({3000, 2000}).convertToFormat(QImage::Format_Indexed8));
         }},
        {"png-16-bits-small",
         [&] {
             return zeroPng({2048, 1536}, 16, 2);
         }},
        {"png-16-bits-keyed",
         [&] {
             return withChunksAfterHeader(zeroPng({1500, 1500}, 16, 2), pngChunk("tRNS", QByteArray(6, '\0')));
         }},
        {"png-palette-1-bit",
         [&] {
             const QImage twoColours = noise({3534, 2335}).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
             return png(twoColours, {.bitDepth = 1, .colourType = 3});
         }},
        {"png-interlaced-4k",
         [&] {
             return zeroPng({3840, 2160}, 8, 2, true);
         }},
        {"gif-4k",
         [&] {
             return gif({3840, 2160}, {3840, 2160});
         }},
        {"gif-restore", [&] { return gif(side, side, 2, 0, GifDisposal::previous, true); }},
        {"gif-empty-frames",
         [&] {
             return gifOfEmptyFrames({3080, 3080}, 698'000);
         }},
        {"gif-no-screen",
         [&] {
             return gif({0, 0}, {4096, 4096});
         }},
        {"gif-noise",
         [&] {
             return noiseGif({3080, 3080}, 32);
         }},
        {"gif-noise-limit",
         [&] {
             return noiseGif({3080, 3080}, 42);
         }},
        {"png-palette-running-on",
         [&] {
             return palettePngRunningOn({2900, 2000}, 195'000'000);
         }},
        {"bmp-rle8",
         [&] {
             return rleBmp({3000, 2000}, 8);
         }},
        {"bmp-rle4",
         [&] {
             return rleBmp({3000, 2000}, 4);
         }},
        {"png-wide-rows",
         [&] {
             return clearPngOfFewRows({1'000'000, 1'000'000}, qsizetype(590) << 20);
         }},
        {"png-screenshot-4k",
         [&] {
             return screenshotPng({3840, 2160});
         }},
        {"jpeg-photo-48mp",
         [&] {
             return encoded(photo({8000, 6000}), "jpeg", false, 75);
         }},
        {"jpeg-first-component",
         [&] {
             return blankJpeg({16384, 16384});
         }},
        {"jpeg-grey-16000",
         [&] {
             return blankJpeg({16000, 16000}, {.isGrey = true});
         }},
        {"jpeg-empty-scan",
         [&] {
             return blankJpeg({46000, 46000}, {.isGrey = true, .isCoded = false});
         }},
        {"jpeg-grey-46000",
         [&] {
             return blankJpeg({46000, 46000}, {.isGrey = true});
         }},
        {"jpeg-repeated-scans",
         [&] {
             return jpegOfRepeatedScans({4096, 4096}, 1980);
         }},
        {"jpeg-exif-nested-300",
         [&] {
             return encoded(photo({640, 480}), "jpeg").insert(2, nestedExifSegment(300));
         }},
        {"jpeg-exif-nested",
         [&] {
             return encoded(photo({640, 480}), "jpeg").insert(2, nestedExifSegment(1816));
         }},
        {"jpeg-no-end",
         [&] {
             return encoded(photo({1600, 1200}), "jpeg", false, 90).chopped(2);
         }},
        {"jpeg-exif-past-end",
         [&] {
             return QByteArray("\xff\xd8\xff\xe1\xff\xff"
                               "Exif\0\0",
                               12);
         }},
        {"jpeg-cmyk-21200",
         [&] {
             return blankJpeg({21200, 21200}, {.isCmyk = true});
         }},
        {"jpeg-photo-progressive-16mp",
         [&] {
             return encoded(photo({4608, 3456}), "jpeg", true, 90);
         }},
    };
    const auto found = pictures.find(name);
    require(found != pictures.end(), "no costly picture is called " + name);
    return found->second();
}

} // namespace

QJsonObject decodeCostlyPicture(const Config&)
{
    const QByteArray picture = costlyPicture(Probe::arguments().value(2));
    const int count = Probe::arguments().value(3, "1").toInt();
    // Or by Qt's reader alone, from a buffer, at the size that the decoder shows it at: what the decoder adds to it.
    const bool isByQtAlone = Probe::arguments().value(4) == "qt";
    const auto decoded = [&] {
        if (!isByQtAlone)
            return decodePicture(picture, {{176, 176}});
        QBuffer buffer;
        buffer.setData(picture);
        QImageReader reader(&buffer);
        reader.setScaledSize(reader.size().scaled(176, 176, Qt::KeepAspectRatioByExpanding));
        return reader.read();
    };
    std::vector<double> times(count);
    std::atomic<int> shown = 0;
    // What was freed while the picture was made is not counted as the decoding's.
    const qint64 added = test::peakRiseOf([&] {
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([&, i] {
                const ThreadTime startedAt = threadTime();
                shown += decoded().isNull() ? 0 : 1;
                times[i] = (threadTime() - startedAt).count();
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    });
    return {{"addedToPeak", double(added) / (1 << 20)},
            {"threadTime", *std::ranges::max_element(times)},
            {"shown", shown.load()},
            {"bytes", picture.size()},
            {"deadline", double(decodingDeadline.count())}};
}

QJsonObject showProfileAvatar(const Config& config)
{
    Probe& probe = Probe::instance();
    probe.timePaintsOf(isAvatar);
    QPointer<kit::ViewController> sheet;
    const auto open = [&] {
        sheet = kit::presentSheet(ProfileAssembly::makeModule({config, given("token")}, nullptr), nullptr);
    };
    probe.frameAfter(open, [](QWidget* widget) { return driver::textsOf(widget).contains("Изменить пароль"); });
    probe.waitForSilence();

    // A refused picture never comes, and so is given a while beyond the last answer.
    QWidget* avatar = nullptr;
    for (QWidget* widget : sheet->window()->findChildren<QWidget*>())
        avatar = isAvatar(widget) ? widget : avatar;
    require(avatar, "the profile has no avatar");
    const bool isShown = QTest::qWaitFor([&] { return showsPicture(avatar); }, 3000);
    const double longest = probe.longestPaint();
    sheet->dismiss();
    return {{"longestPaint", longest}, {"shown", isShown ? 1 : 0}};
}

} // namespace quorvex::bench
