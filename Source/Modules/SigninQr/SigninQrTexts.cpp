#include "Platform/Kit/Image.h"
#include "Platform/System/Localized.h"

#include <Quorvex/Ui/SigninQr.h>

namespace quorvex {

auto SigninQrModuleInputData::Customization::walletDefault() -> Customization
{
    const ErrorState fail{
        .buttonText = Localized{"SigninQrView.Fail.buttonTitle", "Сканировать ещё раз"},
        .title = Localized{"SigninQrView.Fail.title", "Не сработало"},
        .text = Localized{"SigninQrView.Fail.text",
                          "Вероятно, это был временный сбой: попробуйте снова или войдите в кошелёк как обычно."},
    };
    const ErrorState declined{
        .buttonText = Localized{"SigninQrView.Declined.buttonTitle", "Сканировать ещё раз"},
        .title = Localized{"SigninQrView.Declined.title", "Всё отменили, но можно попробовать снова"},
        .text =
            Localized{"SigninQrView.Declined.text", "Обновите QR-код на странице входа и\u00A0отсканируйте ещё раз"},
    };
    return {
        .initialIcon = kit::image("ic_brandTint").toImage(),
        .initialTitle = Localized{"SigninQrView.Initial.title", "Хотите войти в Zelvanta?"},
        .initialText = Localized{"SigninQrView.Initial.text", "Информация об устройстве — %@"},
        .successTitle = Localized{"SigninQrView.Success.title", "Отлично"},
        .successText = Localized{"SigninQrView.Success.text", "Подтверждение сработало"},
        .signInButtonTitle = Localized{"SigninQrView.signinButtonTitle", "Славно"},
        .cancelButtonTitle = Localized{"SigninQrView.cancelButtonTitle", "Отменить"},
        .submitButtonTitle = Localized{"SigninQrView.submitButtonTitle", "Подтвердить вход"},
        .fail = fail,
        .declined = declined,
        .expired = declined,
    };
}

} // namespace quorvex
