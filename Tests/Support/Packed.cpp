#include "Support/Packed.h"

#include <brotli/encode.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <memory>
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

std::string brotliPacked(const std::string& bytes)
{
    std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
    size_t size = out.size();
    // A middling quality: the highest takes seconds over the large bodies of the tests.
    if (!BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                               reinterpret_cast<uint8_t*>(out.data())))
        throw std::runtime_error("BrotliEncoderCompress failed");
    out.resize(size);
    return out;
}

std::string zstdPacked(const std::string& bytes)
{
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT);
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    out.resize(size);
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
    case Packing::brotli:
        return "br";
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
    case Packing::brotli:
        return brotliPacked(bytes);
    case Packing::zstd:
        return zstdPacked(bytes);
    }
    return {};
}

std::string zstdPackedInWindow(const std::string& bytes, int windowLog)
{
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context || ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, windowLog)))
        throw std::runtime_error("the zstd packer takes no window of that size");
    // Told of the size beforehand, the packer would shrink the window to it.
    std::string out(ZSTD_compressBound(bytes.size()) + ZSTD_CStreamOutSize(), '\0');
    ZSTD_outBuffer written{out.data(), out.size(), 0};
    ZSTD_inBuffer read{bytes.data(), bytes.size(), 0};
    const size_t taken = ZSTD_compressStream2(context.get(), &written, &read, ZSTD_e_continue);
    if (ZSTD_isError(taken) || ZSTD_compressStream2(context.get(), &written, &read, ZSTD_e_end) != 0)
        throw std::runtime_error("the zstd packer did not finish");
    out.resize(written.pos);
    return out;
}

std::string packedZeros(Packing packing, size_t size)
{
    return packed(packing, std::string(size, '\0'));
}

std::string brokenlyPacked(Packing packing)
{
    std::string body = packed(packing, std::string(1000, 'x'));
    if (packing == Packing::brotli) {
        // Brotli has no header to keep, and takes bytes of 0xff for a stream that goes on: its first byte asks for a
        // window that it does not know.
        body[0] = '\x11';
        return body;
    }
    // The format's header stays; what it frames becomes bytes that no packer writes.
    const size_t header = packing == Packing::gzip ? 10 : packing == Packing::deflate ? 2 : 6;
    std::fill(body.begin() + header, body.end(), '\xff');
    return body;
}

std::string varied(size_t size)
{
    std::string text;
    text.reserve(size + 16);
    for (unsigned value = 1; text.size() < size; value = value * 1103515245 + 12345)
        text += std::to_string(value % 1000003) + ',';
    text.resize(size);
    return text;
}

} // namespace quorvex::test
