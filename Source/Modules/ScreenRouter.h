#pragma once

#include "Modules/MigrationInformation/MigrationInformationModule.h"
#include "Modules/OptionList/OptionListModule.h"
#include "Modules/SimpleInformation/SimpleInformationModule.h"

#include <Quorvex/Config.h>

namespace quorvex {

/// What a screen may open over itself. No screen chooses the next step: that is up to its flow.
/// A cheap handle, for the presenter that the screen owns. Its handlers are dropped once the screen is gone.
class ScreenRouter {
public:
    explicit ScreenRouter(kit::ViewController& screen)
        : m_screen(&screen)
    {
    }

    /// The information closes on any of its buttons; `onSubmit` follows the main one.
    void openSimpleInformationModule(const SimpleInformationModuleInputData& data,
                                     std::function<void()> onSubmit = {}) const;
    void openMigrationInformationModule(const MigrationInformationModuleInputData& data, const Config& config,
                                        std::function<void()> onSubmit) const;

    /// The list closes on a choice, which `onSelect` then gets, or on its close button.
    void openOptionList(const OptionListModuleInputData& data, std::function<void(const ListOption&)> onSelect) const;

    /// If `error` refuses a code as asked for too often, says until when to wait, and returns true.
    [[nodiscard]] bool explainTooFrequentResend(const Error& error, const ServerTimeProvider& clock) const;

    /// Opens a web page in the in-app browser, which trusts what the handler of `config` trusts.
    void openUrl(const QUrl& url, const Config& config) const;

    /// Presents a screen under a navigation bar of its own, whose close button dismisses it.
    void presentInNavigation(std::unique_ptr<kit::ViewController> screen) const;
    void closePresented() const;

protected:
    [[nodiscard]] kit::ViewController& screen() const { return *m_screen; }

private:
    kit::ViewController* m_screen;
};

} // namespace quorvex
