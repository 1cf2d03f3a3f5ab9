/*
 * Keeps the account on show and redraws the screen from it. Each update stores the account,
 * rebuilds the rows and then sets the avatar, first as a letter and later as a picture.
 */
#include "Profile/ProfileContext.h"

#include "UIComponents/Image/AvatarLetter.h"

namespace quorvex {

// The interactor is built from the members `config` and `oauthToken`, so both must stay declared
// before it.
ProfileContext::ProfileContext(ProfileViewInput& view, kit::ViewController& screen,
                               const ProfileModuleInputData& inputData, ProfileModuleOutput* output)
    : ScreenPresenter(view, activityStyle)
    , config(inputData.config)
    , oauthToken(inputData.oauthToken)
    , customization(inputData.customization)
    , view(view)
    , interactor(config, oauthToken)
    , router(screen)
    , host(output)
{
}

void ProfileContext::updateAccount(const UserAccount& account)
{
    m_account = account;
    view.setSections(makeProfileSections(account, config));
    // The letter comes before the download, since a placeholder set later would replace the
    // picture.
    if (const QString letter = avatarLetter(account); !letter.isEmpty())
        view.setAvatarPlaceholder(letter);
    if (account.avatar.url)
        loadAvatar(*account.avatar.url);
}

void ProfileContext::loadAvatar(const QUrl& url)
{
    // A failed download is dropped without a message, and the avatar stays as it was.
    deliverOnMain(interactor.loadAvatar(url), this, [this](const Result<QImage>& image) {
        if (image.isRight())
            view.setAvatar(image.right());
    });
}

} // namespace quorvex
