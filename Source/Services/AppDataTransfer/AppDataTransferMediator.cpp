/*
 * Turns app data into transfer strings and back, with the secret that the session ticket mediator
 * returns for a ticket. Both directions first check what needs no request, then get the secret
 * through withSecretOf() and run the cipher on it. Failures of the checks, the request and the
 * cipher all end in the caller's completion.
 */
#include "Platform/Async/PromiseOf.h"
#include "Platform/Async/WhileAlive.h"
#include "Services/AppDataTransfer/AppDataTransferCryptoService.h"
#include "Services/Device/DeviceIdentity.h"

#include <Quorvex/AppDataTransferMediator.h>
#include <Quorvex/SessionTicketMediator.h>

namespace quorvex {
namespace {

class AppDataTransferMediatorImpl final : public AppDataTransferMediator {
public:
    explicit AppDataTransferMediatorImpl(const Config& config)
        : m_sessionTicketMediator(SessionTicketMediatorFactory::makeMediator(config))
        , m_cryptoService(std::make_shared<AppDataTransferCryptoService>(deviceName(), advertisingIdentifier()))
    {
    }

    void fetchSessionTicket(Completion<QString> completion) const override
    {
        m_sessionTicketMediator->fetchTicket(std::move(completion));
    }

    void encryptData(const QString& data, const QString& sessionTicket, Completion<QString> completion) const override
    {
        // The secret of a ticket that no string can hold is not worth a request.
        if (!AppDataTransferCryptoService::canHold(sessionTicket))
            return Promise<QString>::left(Error(AppDataTransferError::sessionTicketTooLong))
                .always(std::move(completion));
        // The data and the ticket are copied because the secret arrives after this call may have
        // returned. settled() carries over either side of the cipher's result.
        const auto encrypt = [data, sessionTicket](const AppDataTransferCryptoService& crypto, const QString& secret) {
            return Promise<QString>::settled(crypto.encryptData(data, sessionTicket, secret));
        };
        withSecretOf(sessionTicket, encrypt).always(std::move(completion));
    }

    void decryptData(const QString& data, Completion<QString> completion) const override
    {
        // Parsing comes first because the ticket to verify is inside the string. A malformed
        // string ends here, without a request.
        const Result<EncryptedAppTransferData> parsed = AppDataTransferCryptoService::decryptCryptogram(data);
        if (parsed.isLeft())
            return Promise<QString>::left(parsed.left()).always(std::move(completion));
        const auto decrypt = [parts = parsed.right()](const AppDataTransferCryptoService& crypto,
                                                      const QString& secret) {
            return Promise<QString>::settled(crypto.decryptData(parts.data, secret, parts.nonce));
        };
        withSecretOf(parsed.right().sessionTicket, decrypt).always(std::move(completion));
    }

private:
    template <class Work>
    Promise<QString> withSecretOf(const QString& sessionTicket, Work work) const
    {
        // Verifying the ticket is what yields its secret. The work holds the crypto service only
        // weakly, so a pending request does not prolong its life, and the work runs only if the
        // service still exists when the secret arrives. This is why the service is held by a
        // shared pointer.
        return promiseOf<QString>(*m_sessionTicketMediator, &SessionTicketMediator::verifyTicket, sessionTicket)
            .flatMap(whileAlive(std::weak_ptr(m_cryptoService), std::move(work)));
    }

    std::shared_ptr<const SessionTicketMediator> m_sessionTicketMediator;
    std::shared_ptr<const AppDataTransferCryptoService> m_cryptoService;
};

} // namespace

QString describeError(AppDataTransferError)
{
    return "The session ticket is longer than the 65,535 bytes that a transfer string can hold";
}

std::shared_ptr<AppDataTransferMediator> AppDataTransferMediatorFactory::makeMediator(const Config& config)
{
    return std::make_shared<AppDataTransferMediatorImpl>(config);
}

} // namespace quorvex
