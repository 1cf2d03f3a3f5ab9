/*
 * Packs encrypted app data into transfer strings and reads them back. Reading takes two calls:
 * decryptCryptogram() needs no key and yields the session ticket, with which the caller can obtain
 * the secret that decryptData() then needs. Both directions use transform(), because applying the
 * same keystream twice restores the bytes.
 */
#include "Services/AppDataTransfer/AppDataTransferCryptoService.h"

#include "Models/DefaultError.h"
#include "Services/AppDataTransfer/ChaChaPoly.h"
#include "Services/AppDataTransfer/HMACSHA256.h"
#include "Services/Encoding/Base64Url.h"

#include <Quorvex/AppDataTransferMediator.h>

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QtEndian>

#include <limits>

namespace quorvex {
namespace {

// Written into each string and required on reading, so a new value makes existing strings
// unreadable.
constexpr quint16 transferFormat = 1;
constexpr qsizetype transferHeaderSize = 4;
constexpr qsizetype nonceSize = 12;

QByteArray makeNonce()
{
    // Three random words make up the 12 bytes. The same secret and device give the same key, so
    // the fresh nonce is what gives each string its own keystream.
    std::array<quint32, nonceSize / sizeof(quint32)> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), nonceSize};
}

QByteArray makeTransferHeader(quint16 ticketSize)
{
    QByteArray header(transferHeaderSize, '\0');
    // A ticket of 300 bytes gives the header 01 00 2c 01.
    qToLittleEndian(transferFormat, header.data());
    qToLittleEndian(ticketSize, header.data() + sizeof transferFormat);
    return header;
}

/// Invalid sequences become U+FFFD. Unlike `QString::fromUtf8`, it keeps a leading U+FEFF.
QString decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

} // namespace

AppDataTransferCryptoService::AppDataTransferCryptoService(const QString& deviceName,
                                                           const QString& advertisingIdentifier)
    : m_deviceIdentity((deviceName + advertisingIdentifier).toUtf8())
{
}

Result<QString> AppDataTransferCryptoService::encryptData(const QString& data, const QString& sessionTicket,
                                                          const QString& secretKey) const
{
    // The limit counts UTF-8 bytes, not characters. Checking it first keeps the cast to quint16
    // below from cutting the size.
    if (!canHold(sessionTicket))
        return Error(AppDataTransferError::sessionTicketTooLong);
    const QByteArray ticket = sessionTicket.toUtf8();
    const QByteArray header = makeTransferHeader(static_cast<quint16>(ticket.size()));
    const QByteArray nonce = makeNonce();
    return QString(base64UrlSafeString(header + ticket + nonce + transform(data.toUtf8(), secretKey, nonce)));
}

bool AppDataTransferCryptoService::canHold(const QString& sessionTicket)
{
    return sessionTicket.toUtf8().size() <= std::numeric_limits<quint16>::max();
}

Result<EncryptedAppTransferData> AppDataTransferCryptoService::decryptCryptogram(const QString& string)
{
    // Text that is not base64url becomes an empty array and fails the size check, so it gives the
    // same error as a wrong header.
    const QByteArray bytes = fromBase64UrlSafeEncodedString(string).value_or(QByteArray());
    if (bytes.size() < transferHeaderSize || qFromLittleEndian<quint16>(bytes.constData()) != transferFormat)
        return Error(DefaultError{});
    const qsizetype ticketSize = qFromLittleEndian<quint16>(bytes.constData() + sizeof transferFormat);
    const QByteArray rest = bytes.sliced(transferHeaderSize);
    // A ticket of 300 bytes needs at least 312 bytes after the header. Exactly 312 is valid and
    // means empty data.
    if (rest.size() < ticketSize + nonceSize)
        return Error(DefaultError{});
    return EncryptedAppTransferData{.sessionTicket = decodeUtf8(rest.first(ticketSize)),
                                    .nonce = rest.sliced(ticketSize, nonceSize),
                                    .data = rest.sliced(ticketSize + nonceSize)};
}

Result<QString> AppDataTransferCryptoService::decryptData(const QByteArray& data, const QString& secretKey,
                                                          const QByteArray& nonce) const
{
    // The nonce comes from the caller and may have a wrong length, for which the cipher throws.
    // The exception becomes an error result here.
    try {
        return decodeUtf8(transform(data, secretKey, nonce));
    } catch (ChaChaPolyError error) {
        return Error(error);
    }
}

QByteArray AppDataTransferCryptoService::transform(const QByteArray& bytes, const QString& secretKey,
                                                   const QByteArray& nonce) const
{
    // The HMAC's 32 bytes are exactly the key size that the cipher demands. Each call makes a new
    // cipher, so encryption and decryption both start at block 0.
    return ChaChaPoly(HMACSHA256(secretKey.toUtf8()).authenticate(m_deviceIdentity), nonce).process(bytes);
}

} // namespace quorvex
