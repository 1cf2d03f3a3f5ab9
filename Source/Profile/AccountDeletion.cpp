#include "Profile/AccountDeletion.h"

#include <QCoreApplication>

namespace quorvex {

/// It needs nothing of the screen: a user who closes the whole window over a deleted account must be signed out too.
static void checkToken(const ProfileInteractor& interactor, const ProfileHost& host)
{
    if (!host.isListening())
        return;
    deliverOnMain(interactor.fetchAccount(), QCoreApplication::instance(),
                  [keptAlive = interactor, host](const Result<UserAccount>& account) {
                      if (account.isLeft() && isAuthorizationError(account.left()))
                          host.tell(&ProfileModuleOutput::profileModuleDidReceiveAuthorizationError);
                  });
}

void openAccountDeletion(ProfileContext& profile)
{
    const auto openPage = [&profile](const QUrl& url) {
        profile.router.openBrowser({.url = url,
                                    .authenticationChallengeHandler = profile.config.authenticationChallengeHandler,
                                    .options = {.close = true}},
                                   std::bind_front(checkToken, profile.interactor, profile.host));
    };
    profile.runRequest([&] { return profile.interactor.fetchAccountDeletionUrl(); }, openPage);
}

} // namespace quorvex
