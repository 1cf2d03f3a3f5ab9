#pragma once

#include <Quorvex/Error.h>

#include <QByteArray>

namespace quorvex {

/// What a transfer string holds.
struct EncryptedAppTransferData {
    QString sessionTicket;
    QByteArray nonce;
    QByteArray data;
};

/// Makes and reads transfer strings. One is the base64url text of: the format number and the ticket's length, each as
/// 16 bits little-endian; the ticket; a nonce of 12 bytes; and the ChaCha20 ciphertext, without a tag.
class AppDataTransferCryptoService {
public:
    /// The device's identity enters the key, so a string decrypts only where it was made.
    AppDataTransferCryptoService(const QString& deviceName, const QString& advertisingIdentifier);

    /// A ticket of more than 65,535 bytes gives `AppDataTransferError::sessionTicketTooLong`.
    [[nodiscard]] Result<QString> encryptData(const QString& data, const QString& sessionTicket,
                                              const QString& secretKey) const;
    /// Whether a transfer string can hold the ticket.
    [[nodiscard]] static bool canHold(const QString& sessionTicket);

    /// Takes a transfer string apart. A malformed one gives `DefaultError`.
    [[nodiscard]] static Result<EncryptedAppTransferData> decryptCryptogram(const QString& string);

    [[nodiscard]] Result<QString> decryptData(const QByteArray& data, const QString& secretKey,
                                              const QByteArray& nonce) const;

private:
    [[nodiscard]] QByteArray transform(const QByteArray& bytes, const QString& secretKey,
                                       const QByteArray& nonce) const;

    QByteArray m_deviceIdentity;
};

} // namespace quorvex
