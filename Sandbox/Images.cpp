/*
 * Draws a square picture pixel by pixel and packs it as a PNG. The name alone decides the result,
 * so equal names give equal images: its characters pick the colour, and the prefix "avatar" picks
 * a head and shoulders in place of a ring. drawImage makes the raw rows, and encodePng compresses
 * and frames them.
 */
#include "Images.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace quorvex::sandbox {
namespace {

constexpr int imageSide = 96;

std::string bigEndian(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(const char* type, const std::string& data)
{
    const std::string content = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(data.size()) + content
           + bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
}

std::string encodePng(const std::string& rows)
{
    // Goes in as the buffer's capacity and comes out as the length used, hence the resize below.
    uLongf size = compressBound(rows.size());
    std::string packed(size, 0);
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(size);
    const std::string eightBitRgba = {8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(imageSide) + bigEndian(imageSide) + eightBitRgba)
           + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

} // namespace

std::string drawImage(const std::string& name)
{
    constexpr std::array<std::array<int, 3>, 5> palette = {
        {{91, 76, 219}, {14, 148, 136}, {226, 106, 44}, {37, 120, 220}, {200, 62, 126}}};
    // The sum starts from the name's length: "a" gives 1 + 97 = 98, and 98 % 5 picks entry 3.
    const auto& colour = palette[std::accumulate(name.begin(), name.end(), name.size()) % palette.size()];
    const bool isAvatar = name.starts_with("avatar");

    std::string rows;
    for (int y = 0; y < imageSide; ++y) {
        rows += '\0'; // No filter.
        for (int x = 0; x < imageSide; ++x) {
            // How much of this pixel a disc on the middle axis covers.
            const auto disc = [&](double centreY, double radius) {
                // Fully inside gives 1, outside 0, and the last pixel before the rim a fraction,
                // which smooths the edge. The middle of columns 0 to 95 is 47.5.
                return std::clamp(radius - std::hypot(x - 47.5, y - centreY), 0.0, 1.0);
            };
            const double white =
                isAvatar ? std::max(disc(36, 16), disc(88, 31) * disc(47.5, 42)) : disc(47.5, 27) - disc(47.5, 16);
            for (const int channel : colour)
                rows += static_cast<char>(std::lround(std::lerp(channel, 255, white)));
            // Opacity follows a disc as wide as the image, so the corners are transparent.
            rows += static_cast<char>(std::lround(255 * disc(47.5, 48)));
        }
    }
    return encodePng(rows);
}

} // namespace quorvex::sandbox
