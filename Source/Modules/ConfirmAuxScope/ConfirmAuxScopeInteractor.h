#pragma once

#include "UIComponents/Image/ImageDownloadService.h"

#include <Quorvex/AccountService.h>
#include <Quorvex/AppDataTransferMediator.h>
#include <Quorvex/AuxAuthorizationService.h>
#include <Quorvex/Ui/ConfirmAuxScope.h>

namespace quorvex {

/// What a partner asks for, and of whom.
struct PartnerRequest {
    AuxIssueInfo issueInfo;
    UserAccount account;
};

/// The requests of the partner consent. Once it is destroyed, no chain of requests goes on to its next one.
class ConfirmAuxScopeInteractor {
public:
    explicit ConfirmAuxScopeInteractor(const ConfirmAuxScopeModuleInputData& inputData);

    [[nodiscard]] Promise<PartnerRequest> fetchPartnerRequest() const;
    /// Has a token issued for `scopes`, and gives it encrypted. The token itself goes no further than here.
    [[nodiscard]] Promise<QString> fetchCryptogram(const std::vector<Scope>& scopes) const;
    [[nodiscard]] Promise<QImage> fetchUserAvatarImage(const QUrl& url) const;

private:
    ConfirmAuxScopeModuleInputData m_input;
    std::shared_ptr<AuxAuthorizationService> m_auxAuthorizationService;
    std::shared_ptr<AppDataTransferMediator> m_appDataTransferMediator;
    std::shared_ptr<AccountService> m_accountService;
    std::shared_ptr<ImageDownloadService> m_imageDownloadService;
};

} // namespace quorvex
