#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>

namespace quorvex {

enum class AppDataTransferError {
    sessionTicketTooLong, ///< A transfer string holds a ticket of at most 65,535 bytes.
};

QString describeError(AppDataTransferError error);

/// Hands a short text to another application on the same device, unreadable on the way. It needs the client keys of
/// the `Deployment`.
///
/// A transfer string is encrypted but not authenticated: one that was altered, or made on another device, decrypts to
/// a different text without an error. The receiver must check what it gets.
///
/// Each request is sent once, and its completion comes on a pool thread. Releasing this object ends an encryption or
/// a decryption with `PromiseError::cancel`. A ticket too long for a transfer string gives
/// `AppDataTransferError::sessionTicketTooLong`, and a malformed string an error that only describes itself. Otherwise
/// a failure is a `TransportError`, a `QuorvexError` or an `UnauthorizedError`, or an error of the service's other
/// answers (see `Error`).
class AppDataTransferMediator {
public:
    virtual ~AppDataTransferMediator() = default;

    /// Gives a ticket for `encryptData`.
    virtual void fetchSessionTicket(Completion<QString> completion) const = 0;

    /// Gives the transfer string of `data`. It is safe in a URL, and differs each time. A ticket of more than 65,535
    /// bytes fails with `AppDataTransferError::sessionTicketTooLong`, without a request.
    virtual void encryptData(const QString& data, const QString& sessionTicket,
                             Completion<QString> completion) const = 0;

    /// Gives the text of the transfer string `data`. A malformed one fails without a request.
    virtual void decryptData(const QString& data, Completion<QString> completion) const = 0;
};

namespace AppDataTransferMediatorFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<AppDataTransferMediator> makeMediator(const Config& config);

} // namespace AppDataTransferMediatorFactory
} // namespace quorvex
