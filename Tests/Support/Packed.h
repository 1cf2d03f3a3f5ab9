#pragma once

// Bodies packed as a server would send them with "Content-Encoding", for answers that must be unpacked.

#include <string>

namespace quorvex::test {

enum class Packing { gzip, deflate, brotli, zstd };

inline constexpr Packing everyPacking[] = {Packing::gzip, Packing::deflate, Packing::brotli, Packing::zstd};

/// The "Content-Encoding" value of `packing`.
[[nodiscard]] std::string encodingName(Packing packing);

/// `bytes` packed as `packing` says, as one whole stream.
[[nodiscard]] std::string packed(Packing packing, const std::string& bytes);

/// `bytes` packed as zstd, in a frame whose header asks for a window of 2 to the power of `windowLog` bytes, whatever
/// their size.
[[nodiscard]] std::string zstdPackedInWindow(const std::string& bytes, int windowLog);

/// `size` zero bytes, packed: a small body that unpacks to far more.
[[nodiscard]] std::string packedZeros(Packing packing, size_t size);

/// A body that claims `packing` but cannot be unpacked.
[[nodiscard]] std::string brokenlyPacked(Packing packing);

/// Text of `size` bytes that packs to a good part of its size, so that each piece of the packed stream unpacks to some.
[[nodiscard]] std::string varied(size_t size);

} // namespace quorvex::test
