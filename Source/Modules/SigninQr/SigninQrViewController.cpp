#include "Modules/SigninQr/SigninQrViewController.h"

namespace quorvex {
namespace {

void updateButton(kit::Button& button, const SigninQrViewModel::Button& model)
{
    button.setTitle(model.title);
    button.onPress(model.onPress);
    button.setHidden(!model.onPress);
}

} // namespace

void SigninQrViewController::updateView(const SigninQrViewModel& model)
{
    setAccessibleName(model.dialog.title);
    m_dialog->setPlaceholder(model.dialog);
    updateButton(*m_mainButton, model.mainButton);
    updateButton(*m_cancelButton, model.cancelButton);
}

void SigninQrViewController::loadView()
{
    m_dialog = contentView()->add<kit::PlaceholderView>();
    m_mainButton = footerView()->add<kit::Button>();
    m_cancelButton = footerView()->add<kit::Button>(QString(), kit::ButtonStyle::secondary);

    const auto close = [this] { m_output->didPressClose(); };
    addCloseButtonIfNeeded(close);
    onUserDismiss(close);
}

} // namespace quorvex
