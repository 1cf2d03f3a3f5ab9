#pragma once

#include <QByteArray>

namespace quorvex {

/// The keyed hash of RFC 2104 over SHA-256.
class HMACSHA256 {
public:
    explicit HMACSHA256(const QByteArray& key);

    /// 32 bytes.
    [[nodiscard]] QByteArray authenticate(const QByteArray& message) const;

private:
    [[nodiscard]] QByteArray keyMaskedBy(char pad) const;

    QByteArray m_key; // Exactly one block.
};

} // namespace quorvex
