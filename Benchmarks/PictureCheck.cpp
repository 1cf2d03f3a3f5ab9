// Decodes every picture found under the folders given, by the decoder and by Qt's reader, for the boxes that pictures
// are shown in, and prints how many of each format both show alike, how far the others differ, and which of them one
// of the two refuses, and the costliest for the decoder, by the longest time of its thread in a box. Pictures of the
// same bytes count once.
//
// usage: quorvex-picture-check [--list] FOLDER...      --list also prints a line for each picture that differs

#include "Platform/System/ThreadTime.h"
#include "UIComponents/Image/PictureDecoder.h"
#include "UIComponents/Image/PictureFraming.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <ranges>
#include <vector>

namespace {

using quorvex::PictureBox;
using quorvex::PictureFormat;
using Fit = PictureBox::Fit;

// Compares two decoders over a collection of files. `main` first collects the paths of distinct
// pictures, then gives each to a task of the global thread pool, which decodes it both ways for
// each of these boxes and reduces the results to one `Outcome`. The tasks add to shared tallies
// and costs under a mutex. The tables are printed only after the pool has finished, when nothing
// else touches that data.
const PictureBox boxes[] = {{{176, 176}}, {{88, 88}}, {{300, 300}, Fit::whole}};

// The name serves both as the format handed to `QImageReader` and as the key of a row in the
// table.
const char* nameOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::png:
        return "png";
    case PictureFormat::jpeg:
        return "jpeg";
    case PictureFormat::gif:
        return "gif";
    case PictureFormat::bmp:
        return "bmp";
    case PictureFormat::none:
        break;
    }
    return "none";
}

/// The picture as Qt's reader shows it in `box`: scaled by the reader to the size that the decoder shows it at, turned
/// upright, and cut to the box as the decoder cuts it.
QImage shownByQt(const QByteArray& data, PictureFormat format, const PictureBox& box)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, nameOf(format));
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // The flag is also part of the 270 degree turn and of the mirrored quarter turns, so it covers
    // all transformations that swap width and height.
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // The reader scales before it turns, so for a picture stored on its side the box is turned
    // instead.
    const QSize place = isTurned ? box.pixels.transposed() : box.pixels;
    // A stored 800x400 becomes 352x176 for a filled 176x176 box, and 300x150 for the whole one of
    // 300x300. A 2000x1 strip would get the height 0 in the latter, which `expandedTo` lifts to 1.
    const QSize scaled =
        stored.scaled(place, box.fit == Fit::fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio)
            .expandedTo({1, 1});
    // Only ever shrinks: a picture smaller than the box keeps its stored size.
    if (scaled.width() < stored.width() || scaled.height() < stored.height())
        reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull() || box.fit != Fit::fill)
        return image;
    // The largest area with the box's proportions that fits the image, taken from the middle:
    // 352x176 is cut to 176x176 at x = 88. A small picture is cut to the proportions too, not to
    // the box's size: 50x40 becomes 40x40 at x = 5.
    const QSize cut = box.pixels.scaled(image.size(), Qt::KeepAspectRatio);
    if (cut.isEmpty() || cut == image.size())
        return image;
    return image.copy({QPoint(image.width() - cut.width(), image.height() - cut.height()) / 2, cut});
}

/// How two bitmaps differ, channel by channel, in levels of eight bits.
struct Difference {
    // From 0 to 255, the worst single channel of any pixel.
    int largest = 0;
    double mean = 0;
};

// Both images must have the same size, as the rows of `other` are read by the dimensions of `one`.
// The caller checks that first.
Difference differenceOf(const QImage& one, const QImage& other)
{
    // One common format puts each channel at the same shift in both, whatever the decoders
    // returned.
    const QImage a = one.convertToFormat(QImage::Format_ARGB32);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32);
    Difference difference;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const int level = std::abs(int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff));
                difference.largest = std::max(difference.largest, level);
                sum += level;
            }
        }
    }
    // The mean is over all four channels of all pixels: two pixels that differ by 8 in one channel
    // give 8 / (4 * 2) = 1. The null case would divide by zero.
    difference.mean = a.isNull() ? 0 : sum / (4.0 * a.width() * a.height());
    return difference;
}

/// What came of one picture in every box.
enum class Outcome { identical, differs, refusedByDecoder, refusedByQt, refusedByBoth };

// The two maxima cover just the pictures whose outcome is `differs`, and may come from different
// pictures.
struct Tally {
    std::map<Outcome, int> outcomes;
    int largest = 0;
    double largestMean = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which reads it. A platform that the caller has set
    // is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    QStringList folders = QCoreApplication::arguments().mid(1);
    // Takes the option out wherever it stands among the folders.
    const bool isListing = folders.removeAll("--list") > 0;
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: quorvex-picture-check [--list] FOLDER...\n");
        return 2;
    }

    // Qt's reader refuses a bitmap past its own limit, which the decoder's lie far below.
    QImageReader::setAllocationLimit(0);
    QSet<QByteArray> seen;
    QStringList paths;
    for (const QString& folder : folders) {
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
             it.hasNext();) {
            const QString path = it.next();
            QFile file(path);
            // Files of exactly 8388608 bytes still pass; larger or unreadable ones are left out
            // without a message.
            if (file.size() > (8 << 20) || !file.open(QIODevice::ReadOnly))
                continue;
            // `peek` does not move the position, so `readAll` below hashes the file from its first
            // byte.
            const QByteArray head = file.peek(8);
            if (quorvex::pictureFormat(head) == PictureFormat::none)
                continue;
            const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
            if (!seen.contains(hash)) {
                seen.insert(hash);
                paths.append(path);
            }
        }
    }

    QMutex lock;
    std::map<QString, Tally> tallies;
    std::vector<std::pair<double, QString>> costs;
    for (const QString& path : paths) {
        // The locals held by reference last until `waitForDone`; `path` is copied because it
        // changes with the loop.
        QThreadPool::globalInstance()->start([&, path] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            const QByteArray data = file.readAll();
            const PictureFormat format = quorvex::pictureFormat(data);
            Outcome outcome = Outcome::identical;
            Difference worst;
            double longest = 0;
            for (const PictureBox& box : boxes) {
                // The time of this thread rather than of the clock, so the other tasks in the pool
                // do not add to a picture's cost. Qt's reader runs after the reading is taken.
                const quorvex::ThreadTime startedAt = quorvex::threadTime();
                const QImage ours = quorvex::decodePicture(data, box);
                longest = std::max(longest, (quorvex::threadTime() - startedAt).count());
                const QImage qts = shownByQt(data, format, box);
                Outcome here = Outcome::identical;
                if (ours.isNull() || qts.isNull()) {
                    here = ours.isNull() && qts.isNull() ? Outcome::refusedByBoth
                           : ours.isNull()               ? Outcome::refusedByDecoder
                                                         : Outcome::refusedByQt;
                } else if (ours.size() != qts.size()) {
                    here = Outcome::differs;
                    // Pixels of different sizes cannot be matched, so the pair gets the highest
                    // possible difference.
                    worst.largest = 255;
                    worst.mean = 255;
                } else {
                    const Difference difference = differenceOf(ours, qts);
                    if (difference.largest > 0)
                        here = Outcome::differs;
                    worst.largest = std::max(worst.largest, difference.largest);
                    worst.mean = std::max(worst.mean, difference.mean);
                }
                // Relies on the order in which `Outcome` declares its values: a later one wins. A
                // picture that differs in one box and is refused in another counts as refused.
                outcome = std::max(outcome, here);
            }
            bool isGrey = false;
            // Grey JPEG pictures get a row of their own, "jpeg grey".
            if (format == PictureFormat::jpeg) {
                QBuffer buffer;
                buffer.setData(data);
                isGrey = QImageReader(&buffer, "jpeg").imageFormat() == QImage::Format_Grayscale8;
            }
            // Taken only after the decoding, so tasks hold each other up just for the bookkeeping
            // and the printing.
            const QMutexLocker locked(&lock);
            costs.emplace_back(longest, path);
            Tally& tally = tallies[QString(nameOf(format)) + (isGrey ? " grey" : "")];
            ++tally.outcomes[outcome];
            if (outcome == Outcome::differs) {
                tally.largest = std::max(tally.largest, worst.largest);
                tally.largestMean = std::max(tally.largestMean, worst.mean);
                if (isListing)
                    std::printf("differs by %d, %.2f on the mean: %s\n", worst.largest, worst.mean, qPrintable(path));
            } else if (isListing && outcome != Outcome::identical && outcome != Outcome::refusedByBoth) {
                std::printf("%s: %s\n",
                            outcome == Outcome::refusedByDecoder ? "refused by the decoder" : "refused by Qt",
                            qPrintable(path));
            }
        });
    }
    QThreadPool::globalInstance()->waitForDone();

    std::printf("%-10s %8s %10s %8s %22s %18s %16s\n", "format", "pictures", "identical", "differ",
                "most, most on the mean", "refused, by ours", "by Qt / by both");
    for (const auto& [name, tally] : tallies) {
        int total = 0;
        for (const auto& [outcome, count] : tally.outcomes)
            total += count;
        const auto count = [&](Outcome outcome) {
            const auto found = tally.outcomes.find(outcome);
            // An outcome that never occurred has no entry and counts as 0.
            return found == tally.outcomes.end() ? 0 : found->second;
        };
        std::printf("%-10s %8d %10d %8d %13d, %7.2f %18d %8d / %d\n", qPrintable(name), total,
                    count(Outcome::identical), count(Outcome::differs), tally.largest, tally.largestMean,
                    count(Outcome::refusedByDecoder), count(Outcome::refusedByQt), count(Outcome::refusedByBoth));
    }
    // Pairs compare by time first, so the costliest come first; paths decide between equal times.
    std::ranges::sort(costs, std::greater());
    std::printf("\nThe costliest for the decoder, by the longest time of its thread in a box:\n");
    // `take` stops early if there are fewer than ten.
    for (const auto& [time, path] : costs | std::views::take(10))
        std::printf("%8.1f ms  %s\n", time, qPrintable(path));
    return 0;
}
