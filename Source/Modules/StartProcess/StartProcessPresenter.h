#pragma once

#include "Modules/StartProcess/StartProcessModule.h"
#include "UIComponents/Process/ProcessInteractor.h"
#include "UIComponents/Process/ScreenPresenter.h"

namespace quorvex {

class StartProcessPresenter final : public ScreenPresenter {
public:
    StartProcessPresenter(kit::ViewInput& view, const StartProcessModuleInputData& inputData,
                          ProcessModuleOutput* moduleOutput);

    void startProcess();

private:
    void didStartProcess(const Started<Process>& started);
    void didFailStartProcess(const Error& error);

    kit::ViewInput& m_view;
    WeakRef<ProcessModuleOutput> m_moduleOutput;
    ProcessInteractor m_interactor;
    ProcessType m_processType;
};

} // namespace quorvex
