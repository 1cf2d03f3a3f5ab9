/*
 * Reads arbitrary bytes as a transfer string, then encrypts them as a text and checks that text
 * and ticket come back. The decrypt lambda gives nothing for a string that does not come apart,
 * but aborts if one comes apart and then fails to decrypt.
 */
#include "Fuzz/Targets.h"
#include "Services/AppDataTransfer/AppDataTransferCryptoService.h"

#include <QUrl>

namespace quorvex::fuzz {

/// The input is read as a transfer string, and then travels inside one.
void transfer(const QByteArray& input)
{
    const AppDataTransferCryptoService service("device", "identifier");
    const auto decrypt = [&](const QString& string) -> std::optional<QString> {
        const auto parts = AppDataTransferCryptoService::decryptCryptogram(string);
        if (parts.isLeft())
            return std::nullopt;
        const Result<QString> text = service.decryptData(parts.right().data, "secret", parts.right().nonce);
        require(!text.isLeft(), "what comes apart also decrypts");
        return text.right();
    };

    const QString text = QString::fromUtf8(input);
    // Both results are dropped, as the rule tested here is the one inside the lambda.
    decrypt(text);
    decrypt(input.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    if (const Result<QString> string = service.encryptData(text, text, "secret"); !string.isLeft()) {
        require(decrypt(string.right()) == text, "a text comes back as it was sent");
        require(AppDataTransferCryptoService::decryptCryptogram(string.right()).right().sessionTicket == text,
                "so does the ticket");
        // Percent-encoding leaves only ASCII letters, digits and "-._~" alone, so equality means
        // that the string has no other character.
        require(QUrl::toPercentEncoding(string.right()) == string.right(), "a string is safe in an address");
    }
}

} // namespace quorvex::fuzz
