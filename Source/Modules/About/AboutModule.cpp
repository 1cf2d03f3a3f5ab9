#include "Modules/About/AboutModule.h"

#include "Modules/About/AboutTexts.h"
#include "Platform/Kit/Desktop.h"
#include "Platform/Kit/Kit.h"
#include "Services/UrlProvider/UrlProvider.h"
#include "UIComponents/Process/Telling.h"

namespace quorvex {

class AboutViewController final : public kit::ScrollViewController {
public:
    struct Actions {
        std::function<void()> didPressDownload;
        std::function<void()> didPressOpen;
        std::function<void()> didPressLink;
    };

    AboutViewController(bool isZelvantaAppInstalled, Actions actions)
        : m_isZelvantaAppInstalled(isZelvantaAppInstalled)
        , m_actions(std::move(actions))
    {
    }

private:
    void loadView() override
    {
        setObjectName("About.screen.main");
        contentView()->setSpacing(0);
        addInfo();
        const kit::ListRow text{
            .identifier = "About.Screen.Cell.text", .title = AboutTexts::availableText, .isDimmed = true};
        addSection(AboutTexts::availableTitle, text);
        if (!m_isZelvantaAppInstalled)
            addBanner();
        addSection(AboutTexts::linksTitle, linkRow());
        if (m_isZelvantaAppInstalled)
            addSection(AboutTexts::appTitle, walletRow());
    }

    void addInfo()
    {
        auto* info = contentView()->add<kit::Stack>();
        info->setObjectName("About.Screen.Cell.info");
        info->add<kit::Label>(AboutTexts::title, kit::TextStyle::title1);
        info->add<kit::Label>(AboutTexts::subtitle, kit::TextStyle::bodySemibold);
        info->add<kit::Label>(AboutTexts::info, kit::TextStyle::body, kit::Color::secondary);
    }

    void addSection(const QString& title, const kit::ListRow& row)
    {
        contentView()->add<kit::ListView>()->setSections({{.title = title, .rows = {row}}});
    }

    void addBanner()
    {
        contentView()->addSpace(kit::Space::single);
        auto* cell = contentView()->add<kit::Stack>();
        cell->setObjectName("About.Screen.Cell.banner");
        auto* card = cell->add<kit::CardView>(kit::image("u_dark"), AboutTexts::bannerTitle, AboutTexts::bannerSubtitle,
                                              AboutTexts::bannerButtonTitle);
        card->setObjectName(cell->objectName() + ".cardView");
        card->button()->onPress(m_actions.didPressDownload);
    }

    [[nodiscard]] kit::ListRow linkRow() const
    {
        return {.identifier = "About.Screen.Cell.link",
                .title = AboutTexts::linkTitle,
                .accessory = kit::ListRow::Accessory::link,
                .onPress = m_actions.didPressLink};
    }

    [[nodiscard]] kit::ListRow walletRow() const
    {
        return {.identifier = "About.Screen.Cell.wallet",
                .title = AboutTexts::appText,
                .icon = kit::image("u_white"),
                .tag = AboutTexts::appTag,
                .onPress = m_actions.didPressOpen};
    }

    bool m_isZelvantaAppInstalled;
    Actions m_actions;
};

std::unique_ptr<kit::ViewController> AboutAssembly::makeModule(AboutModuleOutput* output)
{
    const WeakRef<AboutModuleOutput> listener(output);
    const auto openApplication = &AboutModuleOutput::aboutModuleDidRequestOpenApplication;
    return std::make_unique<AboutViewController>(
        kit::Desktop::shared().canOpenURL(UrlProvider::zelvantaApp()),
        AboutViewController::Actions{
            .didPressDownload = telling(listener, openApplication, UrlProvider::zelvantaAppStore()),
            .didPressOpen = telling(listener, openApplication, UrlProvider::zelvantaApp()),
            .didPressLink =
                telling(listener, &AboutModuleOutput::aboutModuleDidRequestOpenURL, UrlProvider::zelvanta()),
        });
}

} // namespace quorvex
