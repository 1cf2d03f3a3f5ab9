#include "Services/Encoding/Base64Url.h"

namespace quorvex {

QByteArray base64UrlSafeString(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<QByteArray> fromBase64UrlSafeEncodedString(const QString& text)
{
    QByteArray standard = text.toLatin1().replace('_', '/').replace('-', '+');
    standard.append((4 - standard.size() % 4) % 4, '=');
    const auto result = QByteArray::fromBase64Encoding(standard, QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded) : std::nullopt;
}

} // namespace quorvex
