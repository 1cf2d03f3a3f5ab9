#pragma once

// The base64url encoding of RFC 4648, without padding.

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvex {

[[nodiscard]] QByteArray base64UrlSafeString(const QByteArray& bytes);

/// Also reads the standard alphabet, and padding. Nothing if `text` is malformed; white space counts as that.
[[nodiscard]] std::optional<QByteArray> fromBase64UrlSafeEncodedString(const QString& text);

} // namespace quorvex
