#pragma once

// What the measuring program and the measured ones agree on.

#include <QString>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace quorvex::bench {

inline constexpr char plainPhone[] = "+79001234567";
inline constexpr char password[] = "Sandbox123";

/// How many accounts share the phone whose list shows their logos.
inline constexpr int accountsWithLogos = 5;

/// Pictures that cost far more to decode than their size in bytes or their header tells, and a few such as users have:
/// each by the name that the measured program builds it by, and as the table shows it.
struct CostlyPicture {
    const char* name;
    const char* shown;
    /// The most of a thread's time that it may take, in ms, where that is far below what the deadline allows.
    double threadTimeTarget = 0;
};

inline constexpr CostlyPicture costlyPictures[] = {
    {"png-texts", "PNG 1 x 1, 4 zTXt of 7.9 MB (30 KB)"},
    {"png-texts-refused", "  the same on 4096 x 4096"},
    {"png-texts-limit", "  zTXt to the item limit (8 MiB)"},
    {"png-profile", "PNG 1 x 1, an iCCP of 7.9 MB"},
    {"png-chunks", "PNG with 8 MiB of empty chunks"},
    {"png-overlong", "PNG 1 x 1, image data of 8 GiB"},
    {"png-16-bits", "PNG 2048 x 2048 at 16 bits"},
    {"png-16-bits-interlaced", "  the same, interlaced"},
    {"png-interlaced", "PNG 2048 x 2048 at 8 bits, interlaced"},
    {"png-wide", "PNG 4194304 x 1 at 16 bits"},
    {"jpeg-1000-scans", "JPEG 2048 x 2048, 1,000 extra scans"},
    {"jpeg-10000-scans", "  10,000 extra scans"},
    {"jpeg-scans-limit", "  extra scans to the item limit"},
    {"jpeg-990-scans", "Grey JPEG 4000 x 4000, 990 extra scans"},
    {"jpeg-noise", "Noise JPEG 2048 x 2048, q100, progressive"},
    {"jpeg-full-colour", "  q94, colour at every pixel"},
    {"jpeg-grey-scans", "Grey JPEG 8 x 8, 760,000 extra scans"},
    {"jpeg-photo", "Phone's photo, JPEG 4032 x 3024"},
    {"jpeg-photo-progressive", "  the same, progressive"},
    {"jpeg-photo-10mp", "  progressive, 3648 x 2736, q92"},
    {"png-screenshot", "Screenshot, PNG 3024 x 1608"},
    {"jpeg-comments", "JPEG with 8 MiB of comments"},
    {"jpeg-profile", "JPEG with a colour profile of 8 MiB"},
    {"gif-16384", "GIF screen 16 x 16, frame 16384 x 16384"},
    {"gif-32768", "  frame 32768 x 32768"},
    {"gif-screen", "GIF screen 5700 x 5700, frame 16 x 16"},
    {"gif-codes", "GIF 16 x 16, codes for 16384 x 16384"},
    {"gif-frames", "GIF 2048 x 2048, 8 MiB of frames"},
    // Walked as its twin of comments is, in 5-7 ms; where each of its control blocks was copied, it took 267 ms.
    {"gif-control-blocks", "GIF 16 x 16 after 8 MiB of control blocks", 20},
    {"gif-comments", "  after 8 MiB of comments"},
    {"ico-png", "ICO 16 x 16 holding a PNG of 4096 x 4096"},
    {"ico-bitmap", "ICO 16 x 16, a bitmap of 4096 x 4096"},
    {"bmp", "BMP 2048 x 2048 at 8 bits"},
    {"bmp-top-down", "  stored from the top down"},
    {"bmp-2400", "BMP 2400 x 2400 at 8 bits"},
    {"png-palette", "PNG 3000 x 2000 of a palette"},
    {"png-16-bits-small", "PNG 2048 x 1536 at 16 bits"},
    {"png-16-bits-keyed", "PNG 1500 x 1500 at 16 bits, a colour key"},
    {"png-palette-1-bit", "PNG 3534 x 2335 of a palette of 1 bit"},
    {"png-interlaced-4k", "PNG 3840 x 2160 interlaced"},
    {"gif-4k", "GIF 3840 x 2160"},
    {"gif-restore", "GIF 2048 x 2048, clear, frame restores"},
    {"gif-empty-frames", "GIF 3080 x 3080, 698,000 empty frames"},
    {"gif-no-screen", "GIF screen 0 x 0, frame 4096 x 4096"},
    {"gif-noise", "GIF 3080 x 3080 of noise in 32 colours"},
    {"gif-noise-limit", "  in 42 colours, near the item limit"},
    {"png-palette-running-on", "PNG 2900 x 2000 of a palette, 195 MB on"},
    {"bmp-rle8", "BMP 3000 x 2000, RLE8"},
    {"bmp-rle4", "BMP 3000 x 2000, RLE4"},
    {"png-wide-rows", "PNG 10^6 x 10^6, tRNS, 600 KB of data"},
    {"png-screenshot-4k", "Screenshot, PNG 3840 x 2160 with alpha"},
    {"jpeg-photo-48mp", "Photo, JPEG 8000 x 6000"},
    {"jpeg-first-component", "JPEG 16384 x 16384, one component in three"},
    {"jpeg-grey-16000", "Grey JPEG 16000 x 16000"},
    {"jpeg-empty-scan", "Grey JPEG 46000 x 46000, a scan of no bytes"},
    {"jpeg-grey-46000", "  its blocks coded"},
    {"jpeg-repeated-scans", "Grey JPEG 4096 x 4096, 1,980 scans of AC"},
    {"jpeg-exif-nested-300", "JPEG 640 x 480, Exif of 300 IFDs nested"},
    {"jpeg-exif-nested", "  1,816 nested, filling the segment"},
    {"jpeg-no-end", "JPEG 1600 x 1200 without its end marker"},
    // Refused after eight end markers, in 0.16 ms; given one at every other byte of the segment, it took 33 ms.
    {"jpeg-exif-past-end", "JPEG of 12 bytes, an Exif telling of 64 KiB", 5},
    {"jpeg-cmyk-21200", "CMYK JPEG 21200 x 21200, blank"},
    {"jpeg-photo-progressive-16mp", "Photo, progressive JPEG 4608 x 3456"},
};

/// The phone that so many accounts share.
inline QString phoneWithAccounts(int count)
{
    return QString("+7911%1").arg(count, 7, 10, QChar('0'));
}

/// Milliseconds on a clock that all processes share.
inline double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

/// A run that went wrong must give no figure.
inline void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace quorvex::bench
