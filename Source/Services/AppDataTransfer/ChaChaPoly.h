#pragma once

#include "Services/AppDataTransfer/Key.h"

#include <QString>

#include <array>

namespace quorvex {

enum class ChaChaPolyError { invalidInitialization };

QString describeError(ChaChaPolyError error);

/// The ChaCha20 stream cipher of RFC 8439, from block 0. Despite its name it computes no Poly1305 tag.
class ChaChaPoly {
public:
    static constexpr qsizetype blockSize = 64;
    static constexpr qsizetype keySize = 32;

    /// Throws `ChaChaPolyError` unless `key` has 32 bytes, and `iv` 12 or 8.
    ChaChaPoly(const QByteArray& key, const QByteArray& iv);

    /// Encrypts or decrypts, with the keystream from where the last call stopped.
    [[nodiscard]] QByteArray process(QByteArray bytes);

private:
    void makeNextBlock();

    Key m_key;
    std::array<quint32, 4> m_counter{}; // The number of the next block, and then the nonce.
    std::array<char, blockSize> m_keystream{};
    qsizetype m_used = blockSize;
};

} // namespace quorvex
