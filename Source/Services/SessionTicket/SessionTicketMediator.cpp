/*
 * Fetches a session ticket, or trades one for its secret, over a client session made from the
 * config. Both calls follow one path: send the request, pick a single field from the answer, and
 * hand that or the error to the caller's completion.
 */
#include "Api/ApiMethods/SessionTicketMethods.h"
#include "Services/Authorization/ClientSession.h"

#include <Quorvex/SessionTicketMediator.h>

namespace quorvex {
namespace {

class SessionTicketMediatorImpl final : public SessionTicketMediator {
public:
    explicit SessionTicketMediatorImpl(const Config& config)
        : m_session(config)
    {
    }

    void fetchTicket(Completion<QString> completion) const override
    {
        m_session.send<SessionTicket>().map(&SessionTicket::sessionTicket).always(std::move(completion));
    }

    void verifyTicket(const QString& ticket, Completion<QString> completion) const override
    {
        // Only the secret goes on to the caller.
        m_session.send<SessionTicketVerify>({ticket}).map(&SessionTicketVerify::secret).always(std::move(completion));
    }

private:
    ClientSession m_session;
};

} // namespace

std::shared_ptr<SessionTicketMediator> SessionTicketMediatorFactory::makeMediator(const Config& config)
{
    return std::make_shared<SessionTicketMediatorImpl>(config);
}

} // namespace quorvex
