/*
 * Hashes twice: the inner hash covers the masked key and the message, the outer one the
 * differently masked key and the inner digest.
 */
#include "Services/AppDataTransfer/HMACSHA256.h"

#include "Services/AppDataTransfer/SHA256.h"

namespace quorvex {

// A 100-byte key is first hashed to 32 bytes, then filled with zeros to 64.
HMACSHA256::HMACSHA256(const QByteArray& key)
    : m_key((key.size() > SHA256::blockSize ? SHA256::hash(key) : key).leftJustified(SHA256::blockSize, '\0'))
{
}

QByteArray HMACSHA256::authenticate(const QByteArray& message) const
{
    constexpr char innerPad = 0x36;
    constexpr char outerPad = 0x5c;
    return SHA256::hash(keyMaskedBy(outerPad) + SHA256::hash(keyMaskedBy(innerPad) + message));
}

QByteArray HMACSHA256::keyMaskedBy(char pad) const
{
    QByteArray masked = m_key;
    for (char& byte : masked)
        byte ^= pad;
    return masked;
}

} // namespace quorvex
