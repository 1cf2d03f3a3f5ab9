/*
 * Reads a descriptor in chunks of at most 64 KiB until its end or one byte past a limit.
 */
#include "Platform/System/BoundedRead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorvex {

std::optional<QByteArray> readAtMost(int descriptor, qint64 limit)
{
    QByteArray bytes;
    constexpr qint64 chunk = 64 << 10;
    while (bytes.size() <= limit) {
        const qsizetype start = bytes.size();
        // With a limit of 10, the first round asks for 11 bytes, and getting them all ends the
        // loop.
        bytes.resize(start + std::min(chunk, limit + 1 - start));
        const ssize_t count = ::read(descriptor, bytes.data() + start, bytes.size() - start);
        bytes.resize(start + std::max<ssize_t>(count, 0));
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count == 0)
            break;
    }
    return bytes;
}

} // namespace quorvex
