#include "Modules/ScreenRouter.h"

#include "Api/Errors/ProcessError.h"
#include "Modules/SimpleInformation/SimpleInformationFactory.h"
#include "Platform/Web/PageViewer.h"

#include <Quorvex/Ui/NavigationController.h>

namespace quorvex {
namespace {

/// The output of an information that closes on any of its buttons. That screen owns it.
class ClosingOutput final : public QObject,
                            public SimpleInformationModuleOutput,
                            public MigrationInformationModuleOutput {
public:
    ClosingOutput(kit::ViewController* presenting, std::function<void()> onSubmit)
        : m_presenting(presenting)
        , m_onSubmit(std::move(onSubmit))
    {
    }

    void simpleInformationModuleDidPressClose() override { close({}); }
    void simpleInformationModuleDidPressSubmit() override { close(m_onSubmit); }
    void migrationInformationModuleDidPressClose() override { close({}); }
    void migrationInformationModuleDidPressSubmit() override { close(m_onSubmit); }

private:
    void close(const std::function<void()>& then)
    {
        if (!m_presenting)
            return;
        m_presenting->dismissPresented();
        if (then)
            then();
    }

    QPointer<kit::ViewController> m_presenting;
    std::function<void()> m_onSubmit;
};

/// The output of a list of options, which owns it.
class ChoiceOutput final : public QObject, public OptionListModuleOutput {
public:
    ChoiceOutput(kit::ViewController* presenting, std::function<void(const ListOption&)> onSelect)
        : m_presenting(presenting)
        , m_onSelect(std::move(onSelect))
    {
    }

    void optionListModuleDidPressClose() override
    {
        if (m_presenting)
            m_presenting->dismissPresented();
    }

    void optionListModuleDidSelectOption(const ListOption& option) override
    {
        optionListModuleDidPressClose();
        if (m_presenting)
            m_onSelect(option);
    }

private:
    QPointer<kit::ViewController> m_presenting;
    std::function<void(const ListOption&)> m_onSelect;
};

} // namespace

void ScreenRouter::openSimpleInformationModule(const SimpleInformationModuleInputData& data,
                                               std::function<void()> onSubmit) const
{
    auto* output = new ClosingOutput(m_screen, std::move(onSubmit));
    auto view = SimpleInformationAssembly::makeModule(data, output).view;
    output->setParent(view.get());
    presentInNavigation(std::move(view));
}

void ScreenRouter::openMigrationInformationModule(const MigrationInformationModuleInputData& data, const Config& config,
                                                  std::function<void()> onSubmit) const
{
    auto* output = new ClosingOutput(m_screen, std::move(onSubmit));
    auto view = MigrationInformationAssembly::makeModule(data, output, config.authenticationChallengeHandler);
    output->setParent(view.get());
    presentInNavigation(std::move(view));
}

void ScreenRouter::openOptionList(const OptionListModuleInputData& data,
                                  std::function<void(const ListOption&)> onSelect) const
{
    auto* output = new ChoiceOutput(m_screen, std::move(onSelect));
    auto view = OptionListModuleAssembly::makeModule(data, output);
    output->setParent(view.get());
    presentInNavigation(std::move(view));
}

bool ScreenRouter::explainTooFrequentResend(const Error& error, const ServerTimeProvider& clock) const
{
    const auto* refusal = processErrorCase<ProcessError::TooFrequentlyResend>(error);
    if (refusal)
        openSimpleInformationModule(
            SimpleInformationFactory::makeTooFrequentlyResendErrorInformation(refusal->nextResendFrom, clock));
    return refusal != nullptr;
}

void ScreenRouter::openUrl(const QUrl& url, const Config& config) const
{
    web::presentPage(*m_screen, url, config.authenticationChallengeHandler);
}

void ScreenRouter::presentInNavigation(std::unique_ptr<kit::ViewController> screen) const
{
    screen->addCloseButtonIfNeeded([presented = screen.get()] { presented->dismiss(); });
    m_screen->present(std::make_unique<kit::NavigationController>(std::move(screen)));
}

void ScreenRouter::closePresented() const
{
    m_screen->dismissPresented();
}

} // namespace quorvex
