#pragma once

// Reading a file that may claim any size, or none, and may not end.

#include <QByteArray>

#include <optional>

namespace quorvex {

/// What `descriptor` holds, up to `limit` bytes and one more, whatever size it claims: so a longer one shows itself
/// by its length. Absent if a read fails before its end or that far. An interrupted read is tried again. Any thread.
[[nodiscard]] std::optional<QByteArray> readAtMost(int descriptor, qint64 limit);

} // namespace quorvex
