#include "Modules/ConfirmAuxScope/ConfirmAuxScopeViewController.h"

#include "Modules/ConfirmAuxScope/ConfirmAuxScopeTexts.h"

namespace quorvex {

void ConfirmAuxScopeViewController::prepareView()
{
    setTitle(ConfirmAuxScopeTexts::title);

    auto* user = contentView()->add<kit::Stack>(Qt::Horizontal);
    user->setContentsMargins(0, kit::Space::single, 0, kit::Space::single);
    m_avatarView = user->add<kit::AvatarView>(kit::AvatarView::Size::small);
    m_avatarLabel = user->add<kit::Label>(QString(), kit::TextStyle::bodySemibold);
    addConsent(*m_output);

    const auto close = [this] { m_output->didPressClose(); };
    addCloseButtonIfNeeded(close);
    onUserDismiss(close);
}

} // namespace quorvex
