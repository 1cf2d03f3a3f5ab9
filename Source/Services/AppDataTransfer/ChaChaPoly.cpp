/*
 * Produces the keystream in blocks of 64 bytes and XORs it onto the input. The position in the
 * block is kept between calls, so input split over several calls gives the same bytes as one call,
 * and decrypting needs a new object with the same key and nonce.
 */
#include "Services/AppDataTransfer/ChaChaPoly.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <functional>

namespace quorvex {
namespace {

using ChaChaState = std::array<quint32, 16>;

void quarterRound(quint32& a, quint32& b, quint32& c, quint32& d)
{
    a += b;
    d = std::rotl(d ^ a, 16);
    c += d;
    b = std::rotl(b ^ c, 12);
    a += b;
    d = std::rotl(d ^ a, 8);
    c += d;
    b = std::rotl(b ^ c, 7);
}

ChaChaState blockOf(const ChaChaState& input)
{
    ChaChaState x = input;
    for (int doubleRound = 0; doubleRound < 10; ++doubleRound) {
        for (std::size_t i = 0; i < 4; ++i) // Columns
            quarterRound(x[i], x[4 + i], x[8 + i], x[12 + i]);
        // For i = 1 this mixes words 1, 6, 11 and 12.
        for (std::size_t i = 0; i < 4; ++i) // Diagonals
            quarterRound(x[i], x[4 + (i + 1) % 4], x[8 + (i + 2) % 4], x[12 + (i + 3) % 4]);
    }
    // Without adding the input, the rounds could be run backwards to recover the key.
    std::transform(x.begin(), x.end(), input.begin(), x.begin(), std::plus());
    return x;
}

} // namespace

QString describeError(ChaChaPolyError)
{
    return "The cipher needs a key of 32 bytes, and a nonce of 12 or 8";
}

ChaChaPoly::ChaChaPoly(const QByteArray& key, const QByteArray& iv)
    : m_key(key)
{
    if (key.size() != keySize || (iv.size() != 12 && iv.size() != 8))
        throw ChaChaPolyError::invalidInitialization;
    // Zeros go in front: a 12-byte nonce fills words 1 to 3 and leaves word 0 as the block number,
    // while an 8-byte one fills words 2 and 3.
    const QByteArray counter = iv.rightJustified(sizeof m_counter, '\0');
    qFromLittleEndian<quint32>(counter.constData(), std::ssize(m_counter), m_counter.data());
}

QByteArray ChaChaPoly::process(QByteArray bytes)
{
    for (char& byte : bytes) {
        // m_used starts at blockSize, so the first byte already triggers block 0.
        if (m_used == blockSize)
            makeNextBlock();
        byte ^= m_keystream[m_used++];
    }
    return bytes;
}

void ChaChaPoly::makeNextBlock()
{
    ChaChaState state{};
    qFromLittleEndian<quint32>("expand 32-byte k", 4, &state[0]);
    qFromLittleEndian<quint32>(m_key.data(), 8, &state[4]);
    std::copy(m_counter.begin(), m_counter.end(), &state[12]);

    qToLittleEndian<quint32>(blockOf(state).data(), std::ssize(state), m_keystream.data());
    m_used = 0;
    ++m_counter[0];
}

} // namespace quorvex
