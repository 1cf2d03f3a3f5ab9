#include "Modules/AccountForRecoveryNotFound/AccountForRecoveryNotFoundModule.h"

#include "Platform/Kit/Kit.h"
#include "Platform/System/Localized.h"
#include "UIComponents/Process/StaticScreen.h"

namespace quorvex {
namespace AccountForRecoveryNotFoundTexts {

constexpr Localized textWithoutButton{"AccountForRecoveryNotFound.textWithoutButton",
                                      "Такого телефона у нас нет. Проверьте, возможно в номере была опечатка."};
constexpr Localized textWithButton{
    "AccountForRecoveryNotFound.textWithButton",
    "Такого телефона у нас нет. Вы можете указать другой номер или создать новый кошелёк."};
constexpr Localized buttonTitle{"AccountForRecoveryNotFound.buttonTitle", "Создать кошелёк"};

} // namespace AccountForRecoveryNotFoundTexts

class AccountForRecoveryNotFoundViewController final : public StaticScreen {
public:
    using Output = AccountForRecoveryNotFoundModuleOutput;

    AccountForRecoveryNotFoundViewController(AccountForRecoveryNotFoundModuleInputData data, Output* output)
        : m_data(data)
        , m_output(output)
    {
    }

private:
    [[nodiscard]] TitleStyle titleStyle() const override { return TitleStyle::navigationBar; }
    void prepareView() override { contentView()->add<kit::PlaceholderView>(placeholder()); }

    [[nodiscard]] kit::Placeholder placeholder() const
    {
        namespace Texts = AccountForRecoveryNotFoundTexts;
        if (!m_data.shouldShowEnrollmentButton)
            return {.text = Texts::textWithoutButton};
        return {.text = Texts::textWithButton,
                .buttonTitle = Texts::buttonTitle,
                .onPress = telling(m_output, &Output::accountForRecoveryNotFoundModuleDidPressEnrollment)};
    }

    AccountForRecoveryNotFoundModuleInputData m_data;
    WeakRef<Output> m_output;
};

ProcessModule AccountForRecoveryNotFoundAssembly::makeModule(const AccountForRecoveryNotFoundModuleInputData& inputData,
                                                             AccountForRecoveryNotFoundModuleOutput* moduleOutput)
{
    return StaticScreen::assemble<AccountForRecoveryNotFoundViewController>(inputData, moduleOutput);
}

} // namespace quorvex
