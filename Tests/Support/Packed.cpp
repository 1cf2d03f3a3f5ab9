#include "Support/Packed.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace quorvex::test {

namespace {

/// zlib's stream; gzip's header and trailer with `windowBits` 31, zlib's with 15.
std::string zlibPacked(const std::string& bytes, int windowBits)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    return out;
}

void appendLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

/// A zstd frame of run-length blocks: `size` times `byte`. Its window is 128 KiB, the largest block.
std::string zstdRuns(char byte, size_t size)
{
    constexpr uint32_t magic = 0xFD2FB528;
    constexpr size_t largestBlock = 128 * 1024;
    constexpr uint32_t runLengthBlock = 1;
    std::string out;
    appendLittleEndian(out, magic, 4);
    out += '\0';                    // No content size, no checksum, no dictionary, not a single segment.
    out += static_cast<char>(0x38); // A window of 2^(10 + 7) bytes.
    size_t left = size;
    do {
        const size_t block = std::min(left, largestBlock);
        left -= block;
        const uint32_t isLast = left == 0 ? 1 : 0;
        appendLittleEndian(out, isLast | (runLengthBlock << 1) | (static_cast<uint32_t>(block) << 3), 3);
        out += byte;
    } while (left > 0);
    return out;
}

} // namespace

std::string encodingName(Packing packing)
{
    switch (packing) {
    case Packing::gzip:
        return "gzip";
    case Packing::deflate:
        return "deflate";
    case Packing::zstd:
        return "zstd";
    }
    return {};
}

std::string packed(Packing packing, const std::string& bytes)
{
    switch (packing) {
    case Packing::gzip:
        return zlibPacked(bytes, 31);
    case Packing::deflate:
        return zlibPacked(bytes, 15);
    case Packing::zstd:
        if (!bytes.empty() && std::ranges::count(bytes, bytes.front()) != std::ssize(bytes))
            throw std::invalid_argument("a zstd body here is one byte repeated");
        return zstdRuns(bytes.empty() ? '\0' : bytes.front(), bytes.size());
    }
    return {};
}

std::string packedZeros(Packing packing, size_t size)
{
    return packed(packing, std::string(size, '\0'));
}

std::string brokenlyPacked(Packing packing)
{
    std::string body = packed(packing, std::string(1000, 'x'));
    // The format's header stays; what it frames becomes bytes that no packer writes.
    const size_t header = packing == Packing::gzip ? 10 : packing == Packing::deflate ? 2 : 6;
    std::fill(body.begin() + header, body.end(), '\xff');
    return body;
}

} // namespace quorvex::test
