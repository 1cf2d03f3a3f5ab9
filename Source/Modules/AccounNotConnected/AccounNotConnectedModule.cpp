#include "Modules/AccounNotConnected/AccounNotConnectedModule.h"

#include "Modules/AccounNotConnected/AccounNotConnectedTexts.h"
#include "Platform/Async/Overloaded.h"
#include "Platform/Kit/Kit.h"
#include "UIComponents/Process/StaticScreen.h"

namespace quorvex {
namespace {

namespace Texts = AccounNotConnectedTexts;

struct ProviderLook {
    Texts::Provider texts;
    Customization::Social::Details hostTexts;
    const char* imageName;
    bool showsUnnamedAccount = false;
};

ProviderLook lookOf(const AuthorizationProcessType::SocialAccount& provider, const Customization::Social& social)
{
    using Start = AuthorizationProcessType;
    return match(
        provider,
        [&](const Start::AppleId&) {
            return ProviderLook{Texts::apple, social.apple, "appleid"};
        },
        [&](const Start::SberId&) {
            return ProviderLook{Texts::sber, social.sber, "sberid"};
        },
        [&](const Start::VkId&) {
            return ProviderLook{Texts::vk, social.vk, "vkid"};
        },
        [&](const Start::EsiaId&) {
            return ProviderLook{Texts::esia, social.esia, "esiaid", true};
        });
}

} // namespace

class AccounNotConnectedViewController final : public StaticScreen {
public:
    using Output = AccounNotConnectedModuleOutput;

    AccounNotConnectedViewController(AccounNotConnectedModuleInputData data, Output* output)
        : m_data(std::move(data))
        , m_output(output)
    {
    }

private:
    void prepareView() override
    {
        const auto [texts, hostTexts, imageName, showsUnnamedAccount] =
            lookOf(m_data.socialAccount, m_data.customization.social);
        setTitle(hostTexts.notConnectedScreenTitle.value_or(texts.screenTitle));
        if (const auto owner = m_data.phone ? m_data.phone : m_data.email; owner || showsUnnamedAccount)
            contentView()->add<kit::ListView>()->setRows({{.title = texts.socialAccountTitle,
                                                           .subtitle = owner.value_or(QString()),
                                                           .icon = kit::image(imageName)}});
        contentView()->add<kit::Label>(hostTexts.notConnectedText.value_or(texts.text), kit::TextStyle::body,
                                       kit::Color::secondary);
        addButton(hostTexts.notConnectedEnrollButtonTitle.value_or(Texts::enrollButton), kit::ButtonStyle::primary,
                  &Output::appleAccounNotConnectedModuleDidPressEnroll);
        addButton(hostTexts.notConnectedLoginButtonTitle.value_or(Texts::loginButton), kit::ButtonStyle::secondary,
                  &Output::appleAccounNotConnectedModuleDidPressLogin);
    }

    void addButton(const QString& title, kit::ButtonStyle style, void (Output::*didPress)(const QString&))
    {
        footerView()->add<kit::Button>(title, style)->onPress([this, didPress] {
            if (m_output)
                (m_output.get()->*didPress)(m_data.processId);
        });
    }

    AccounNotConnectedModuleInputData m_data;
    WeakRef<Output> m_output;
};

ProcessModule AccounNotConnectedAssembly::makeModule(const AccounNotConnectedModuleInputData& inputData,
                                                     AccounNotConnectedModuleOutput* moduleOutput)
{
    return StaticScreen::assemble<AccounNotConnectedViewController>(inputData, moduleOutput);
}

} // namespace quorvex
