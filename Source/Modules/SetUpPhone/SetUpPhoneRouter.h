#pragma once

#include "Modules/About/AboutModule.h"
#include "Modules/ScreenRouter.h"

namespace quorvex {

/// Also opens the about screen, and what that screen asks for.
class SetUpPhoneRouter final : public ScreenRouter, private AboutModuleOutput {
public:
    using ScreenRouter::ScreenRouter;

    void openAboutModule();

private:
    void aboutModuleDidRequestOpenURL(const QUrl& url) override;
    void aboutModuleDidRequestOpenApplication(const QUrl& url) override;
};

} // namespace quorvex
