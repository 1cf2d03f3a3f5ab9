#include "Modules/ChangePasswordInformation/ChangePasswordInformationModule.h"

#include "Platform/Kit/Kit.h"
#include "Platform/System/Localized.h"
#include "UIComponents/Process/StaticScreen.h"

namespace quorvex {
namespace ChangePasswordInformationTexts {

constexpr Localized title{"ChangePasswordInformation.Info.title", "Готово! Пароль поменяли", StringsTable::host};
constexpr Localized text{"ChangePasswordInformation.Info.text",
                         "Теперь нужно войти заново — уже\u00A0с\u00A0новым паролем", StringsTable::host};
constexpr Localized submitButtonTitle{"ChangePasswordInformation.submitButtinTitle", "Войти", StringsTable::host};

} // namespace ChangePasswordInformationTexts

class ChangePasswordInformationViewController final : public StaticScreen {
public:
    using Output = ChangePasswordInformationModuleOutput;

    explicit ChangePasswordInformationViewController(Output* output)
        : m_output(output)
    {
    }

private:
    [[nodiscard]] TitleStyle titleStyle() const override { return TitleStyle::navigationBar; }

    void prepareView() override
    {
        namespace Texts = ChangePasswordInformationTexts;
        contentView()->add<kit::PlaceholderView>(
            kit::Placeholder{.icon = kit::image("success"), .title = Texts::title, .text = Texts::text});
        footerView()
            ->add<kit::Button>(Texts::submitButtonTitle)
            ->onPress(telling(m_output, &Output::changePasswordInformationModuleDidPressSubmit));
        onUserDismiss(telling(m_output, &Output::changePasswordInformationModuleDidDismiss));
    }

    WeakRef<Output> m_output;
};

ProcessModule ChangePasswordInformationAssembly::makeModule(ChangePasswordInformationModuleOutput* moduleOutput)
{
    return StaticScreen::assemble<ChangePasswordInformationViewController>(moduleOutput);
}

} // namespace quorvex
