#pragma once

#include <QByteArray>

#include <array>

namespace quorvex {

/// The SHA-256 hash of FIPS 180-4, over one message.
class SHA256 {
public:
    static constexpr qsizetype blockSize = 64;
    static constexpr qsizetype digestLength = 32;

    [[nodiscard]] static QByteArray hash(const QByteArray& message);

    /// Feeds the next bytes of the message.
    void update(const QByteArray& bytes);

    /// Ends the message, and gives its digest.
    [[nodiscard]] QByteArray finish() &&;

private:
    void compress(const char* block);

    QByteArray m_accumulated; // Less than a block.
    quint64 m_processedBytesTotalCount = 0;
    std::array<quint32, 8> m_words{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
};

} // namespace quorvex
