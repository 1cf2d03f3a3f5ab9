#pragma once

#include "Modules/NotRegisteredAccount/NotRegisteredAccountModule.h"
#include "Modules/ScreenRouter.h"
#include "UIComponents/Process/ProcessInteractor.h"
#include "UIComponents/Process/ScreenPresenter.h"

namespace quorvex {

class NotRegisteredAccountPresenter final : public ScreenPresenter {
public:
    NotRegisteredAccountPresenter(kit::ViewInput& view, ScreenRouter router,
                                  const NotRegisteredAccountModuleInputData& inputData,
                                  ProcessModuleOutput* moduleOutput);

    void setupView();
    void didPressFaq();
    void didPressSupport();
    void didPressEnrollment();

private:
    [[nodiscard]] const Config& config() const { return m_interactor.dependencies().config; }

    kit::ViewInput& m_view;
    ScreenRouter m_router;
    ProcessInteractor m_interactor;
    WeakRef<ProcessModuleOutput> m_moduleOutput;
};

} // namespace quorvex
