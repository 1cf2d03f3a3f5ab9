#include "Modules/MigrationInformation/MigrationInformationModule.h"

#include "Platform/Kit/Kit.h"
#include "Platform/System/Localized.h"
#include "Platform/Web/PageViewer.h"
#include "UIComponents/Process/StaticScreen.h"

namespace quorvex {

class MigrationInformationViewController final : public StaticScreen {
public:
    using Output = MigrationInformationModuleOutput;

    MigrationInformationViewController(MigrationInformationModuleInputData data, Output* output,
                                       AuthenticationChallengeHandler challengeHandler)
        : m_data(std::move(data))
        , m_output(output)
        , m_challengeHandler(std::move(challengeHandler))
    {
    }

private:
    void prepareView() override
    {
        constexpr Localized defaultButtonTitle{"MigrationInformationScreen.defaultButtonTitle", "Понятно, к делу!"};

        setTitle(m_data.title);
        contentView()->add<kit::Label>(m_data.text, kit::TextStyle::body, kit::Color::secondary);
        footerView()
            ->add<kit::Button>(m_data.buttonTitle.value_or(defaultButtonTitle))
            ->onPress(telling(m_output, &Output::migrationInformationModuleDidPressSubmit));
        footerView()->add<kit::RichText>(m_data.conditionsText)->centered()->onLinkPress([this](const QUrl& url) {
            web::presentPage(*this, url, m_challengeHandler);
        });
        addCloseButtonIfNeeded(telling(m_output, &Output::migrationInformationModuleDidPressClose));
    }

    MigrationInformationModuleInputData m_data;
    WeakRef<Output> m_output;
    AuthenticationChallengeHandler m_challengeHandler;
};

std::unique_ptr<kit::ViewController>
MigrationInformationAssembly::makeModule(const MigrationInformationModuleInputData& inputData,
                                         MigrationInformationModuleOutput* moduleOutput)
{
    return makeModule(inputData, moduleOutput, {});
}

std::unique_ptr<kit::ViewController>
MigrationInformationAssembly::makeModule(const MigrationInformationModuleInputData& inputData,
                                         MigrationInformationModuleOutput* moduleOutput,
                                         AuthenticationChallengeHandler challengeHandler)
{
    kit::ZelvantaUILib::setup();
    return std::make_unique<MigrationInformationViewController>(inputData, moduleOutput, std::move(challengeHandler));
}

} // namespace quorvex
