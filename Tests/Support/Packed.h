#pragma once

// Bodies packed as a server would send them with "Content-Encoding", for answers that must be unpacked.

#include <string>

namespace quorvex::test {

enum class Packing { gzip, deflate, zstd };

/// The "Content-Encoding" value of `packing`.
[[nodiscard]] std::string encodingName(Packing packing);

/// `bytes` packed as `packing` says. A zstd frame holds only runs of one byte, so `bytes` must be one byte repeated.
[[nodiscard]] std::string packed(Packing packing, const std::string& bytes);

/// `size` zero bytes, packed: a small body that unpacks to far more.
[[nodiscard]] std::string packedZeros(Packing packing, size_t size);

/// A body that claims `packing` but cannot be unpacked.
[[nodiscard]] std::string brokenlyPacked(Packing packing);

} // namespace quorvex::test
