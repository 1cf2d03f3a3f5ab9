#include "Modules/ConfirmAuxScope/ConfirmAuxScopeInteractor.h"

#include "Platform/Async/PromiseOf.h"
#include "Platform/Async/WhileAlive.h"
#include "Services/Account/AccountPromises.h"

namespace quorvex {
namespace {

using Transfer = AppDataTransferMediator;

/// `data` as a transfer string, under a fresh session ticket.
Promise<QString> encryptForTransfer(const std::weak_ptr<Transfer>& transfer, const QString& data)
{
    const std::shared_ptr<Transfer> living = transfer.lock();
    if (!living)
        return Promise<QString>::canceling();
    const auto encrypt = [data](const Transfer& mediator, const QString& sessionTicket) {
        return promiseOf<QString>(mediator, &Transfer::encryptData, data, sessionTicket);
    };
    return promiseOf<QString>(*living, &Transfer::fetchSessionTicket).flatMap(whileAlive(transfer, encrypt));
}

} // namespace

ConfirmAuxScopeInteractor::ConfirmAuxScopeInteractor(const ConfirmAuxScopeModuleInputData& inputData)
    : m_input(inputData)
    , m_auxAuthorizationService(AuxAuthorizationServiceFactory::makeService(inputData.config))
    , m_appDataTransferMediator(AppDataTransferMediatorFactory::makeMediator(inputData.config))
    , m_accountService(AccountServiceFactory::makeService(inputData.config))
    , m_imageDownloadService(ImageDownloadServiceFactory::makeService(inputData.config))
{
}

Promise<PartnerRequest> ConfirmAuxScopeInteractor::fetchPartnerRequest() const
{
    const auto addAccount = [token = m_input.oauthToken](const AccountService& service, const AuxIssueInfo& issueInfo) {
        return fetchAccount(service, token).map([issueInfo](const UserAccount& account) {
            return PartnerRequest{issueInfo, account};
        });
    };
    return promiseOf<AuxIssueInfo>(*m_auxAuthorizationService, &AuxAuthorizationService::getIssueInfo,
                                   m_input.oauthToken, m_input.clientId, m_input.scopes)
        .flatMap(whileAlive(std::weak_ptr(m_accountService), addAccount));
}

Promise<QString> ConfirmAuxScopeInteractor::fetchCryptogram(const std::vector<Scope>& scopes) const
{
    std::vector<QString> scopeIds;
    scopeIds.reserve(scopes.size());
    for (const Scope& scope : scopes)
        scopeIds.push_back(scope.id);
    return promiseOf<AuxToken>(*m_auxAuthorizationService, &AuxAuthorizationService::getAuxToken, m_input.oauthToken,
                               m_input.clientId, scopeIds)
        .flatMap([transfer = std::weak_ptr(m_appDataTransferMediator)](const AuxToken& token) {
            return encryptForTransfer(transfer, token.accessToken);
        });
}

Promise<QImage> ConfirmAuxScopeInteractor::fetchUserAvatarImage(const QUrl& url) const
{
    return m_imageDownloadService->fetchImage(url, PictureBox::ofAvatar(kit::AvatarView::Size::small));
}

} // namespace quorvex
