/*
 * Computes SHA-256 digests. hash() runs the whole sequence on a new object: update() compresses
 * each full block into m_words and keeps the rest, and finish() sends the padding through update()
 * too, then reads the digest from m_words. The padding changes the state for good, so finish() can
 * only be called on an rvalue.
 */
#include "Services/AppDataTransfer/SHA256.h"

#include <QtEndian>

#include <bit>

namespace quorvex {
namespace {

constexpr std::array<quint32, 64> roundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::array<quint32, 64> messageSchedule(const char* block)
{
    std::array<quint32, 64> w{};
    // The block supplies the first 16 words. Each later one builds on words up to 16 places back,
    // so they have to be filled in order.
    qFromBigEndian<quint32>(block, 16, w.data());
    for (std::size_t t = 16; t < w.size(); ++t) {
        const quint32 sigma0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const quint32 sigma1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
    }
    return w;
}

} // namespace

QByteArray SHA256::hash(const QByteArray& message)
{
    SHA256 sha;
    sha.update(message);
    return std::move(sha).finish();
}

void SHA256::update(const QByteArray& bytes)
{
    m_processedBytesTotalCount += bytes.size();
    m_accumulated += bytes;
    qsizetype offset = 0;
    // With 10 bytes held and 130 added, two blocks are compressed and 12 bytes stay. They are
    // removed once, after the loop, so the buffer is not shifted for each block.
    for (; m_accumulated.size() - offset >= blockSize; offset += blockSize)
        compress(m_accumulated.constData() + offset);
    m_accumulated.remove(0, offset);
}

QByteArray SHA256::finish() &&
{
    constexpr qsizetype lengthSize = sizeof(quint64);
    // Makes the held bytes, the 0x80 byte, the zeros and the length end on a block boundary. With
    // 3 bytes held it gives 52, as 3 + 1 + 52 + 8 = 64; with 60 held it gives 59, which fills two
    // blocks. Starting from two blocks keeps the dividend positive.
    const qsizetype zeros = (2 * blockSize - m_accumulated.size() - 1 - lengthSize) % blockSize;
    QByteArray padding = '\x80' + QByteArray(zeros + lengthSize, '\0');
    // The length is in bits and counts the message alone, so it has to be written before update()
    // adds the padding to the total.
    qToBigEndian(m_processedBytesTotalCount * 8, padding.data() + 1 + zeros);
    update(padding);

    QByteArray digest(digestLength, '\0');
    qToBigEndian<quint32>(m_words.data(), std::ssize(m_words), digest.data());
    return digest;
}

void SHA256::compress(const char* block)
{
    const std::array<quint32, 64> w = messageSchedule(block);
    std::array<quint32, 8> working = m_words;
    for (std::size_t t = 0; t < w.size(); ++t) {
        // These are copies, so assigning to the array below does not disturb them.
        const auto [a, b, c, d, e, f, g, h] = working;
        const quint32 sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const quint32 sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const quint32 choice = (e & f) ^ (~e & g);
        const quint32 majority = (a & b) ^ (a & c) ^ (b & c);
        const quint32 t1 = h + sum1 + choice + roundConstants[t] + w[t];
        working = {t1 + sum0 + majority, a, b, c, d + t1, e, f, g};
    }
    // Adding to the previous words, not replacing them, makes the digest depend on all the blocks
    // so far.
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_words[i] += working[i];
}

} // namespace quorvex
