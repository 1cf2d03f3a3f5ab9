#include "Modules/ConfirmAuxScope/ConfirmAuxScopePresenter.h"

#include "Modules/ConfirmAuxScope/ConfirmAuxScopeTexts.h"
#include "UIComponents/Image/AvatarLetter.h"
#include "UIComponents/Process/Telling.h"

namespace quorvex {
namespace {

namespace Texts = ConfirmAuxScopeTexts;

} // namespace

ConfirmAuxScopePresenter::ConfirmAuxScopePresenter(ConfirmAuxScopeViewInput& view,
                                                   const ConfirmAuxScopeModuleInputData& inputData,
                                                   ConfirmAuxScopeModuleOutput* moduleOutput)
    : ScreenPresenter(view)
    , m_view(view)
    , m_interactor(inputData)
    , m_moduleOutput(moduleOutput)
{
}

void ConfirmAuxScopePresenter::allowButtonDidPress()
{
    runRequest([this] { return m_interactor.fetchCryptogram(m_scopes); },
               [this](const QString& cryptogram) { didFetchCryptogram(cryptogram); });
}

void ConfirmAuxScopePresenter::forbidButtonDidPress()
{
    const auto forbid = telling(m_moduleOutput, &ConfirmAuxScopeModuleOutput::confirmAuxScopeDidPressForbid);
    m_view.presentAlert({.title = Texts::alertTitle,
                         .message = Texts::alertMessage,
                         .actions = makeRefusalActions(forbid, [this] { allowButtonDidPress(); })});
}

void ConfirmAuxScopePresenter::didPressClose()
{
    if (m_moduleOutput)
        m_moduleOutput->confirmAuxScopeDidPressClose();
}

void ConfirmAuxScopePresenter::load()
{
    // Opaque, for there is nothing to see yet.
    m_view.showFullViewActivity(kit::ActivityStyle::heavyLight);
    m_view.hidePlaceholder();
    runRequest([this] { return m_interactor.fetchPartnerRequest(); },
               [this](const PartnerRequest& request) { didLoad(request); }, [this](const Error&) { didFailLoad(); });
}

void ConfirmAuxScopePresenter::didLoad(const PartnerRequest& request)
{
    m_scopes = request.issueInfo.scopes;
    m_view.setConfirmScopeViewModel(
        {.header = Texts::applicationTitle.format(request.issueInfo.title), .lines = makeBodyTitles(m_scopes)});
    showUser(request.account);
}

void ConfirmAuxScopePresenter::didFailLoad()
{
    m_view.showPlaceholder(
        {.text = Texts::placeholderText, .buttonTitle = Texts::placeholderButtonTitle, .onPress = [this] { load(); }});
}

void ConfirmAuxScopePresenter::showUser(const UserAccount& account)
{
    m_view.setAvatarUserName(account.displayName.title.value_or(Texts::defaultUserName));
    if (const QString letter = avatarLetter(account); !letter.isEmpty())
        m_view.setAvatarPlaceholder(letter);
    if (!account.avatar.url)
        return;
    deliverOnMain(m_interactor.fetchUserAvatarImage(*account.avatar.url), this, [this](const Result<QImage>& image) {
        if (image.isRight())
            m_view.setAvatarImage(image.right());
    });
}

void ConfirmAuxScopePresenter::didFetchCryptogram(const QString& cryptogram)
{
    // A user who has closed the screen meanwhile has given the host its outcome.
    if (!m_moduleOutput || m_view.isClosed())
        return;
    // It stays on until the host dismisses the screen, so that no second token can be asked for.
    showActivity();
    m_moduleOutput->confirmAuxScopeDidSuccesshWith(cryptogram);
}

} // namespace quorvex
