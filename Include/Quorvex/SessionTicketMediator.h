#pragma once

#include <Quorvex/Config.h>
#include <Quorvex/Error.h>

namespace quorvex {

/// Obtains session tickets, and the secret that belongs to each. It needs the client keys of the `Deployment`.
///
/// Each request is sent once, and its completion comes on a pool thread. Releasing this object ends a call whose
/// request has not left yet with `PromiseError::cancel`. Otherwise a failure is a `TransportError`, a `QuorvexError` or
/// an `UnauthorizedError`, or an error of the service's other answers (see `Error`).
class SessionTicketMediator {
public:
    virtual ~SessionTicketMediator() = default;

    /// Gives a new ticket.
    virtual void fetchTicket(Completion<QString> completion) const = 0;

    /// Gives the ticket's secret, which is the same for every client that presents the ticket.
    virtual void verifyTicket(const QString& ticket, Completion<QString> completion) const = 0;
};

namespace SessionTicketMediatorFactory {

/// The caller owns the result, and may use and release it on any thread.
[[nodiscard]] std::shared_ptr<SessionTicketMediator> makeMediator(const Config& config);

} // namespace SessionTicketMediatorFactory
} // namespace quorvex
