#pragma once

#include "Coordinators/StepScreens.h"

namespace quorvex {

class ProcessFlow;

/// The screens of the steps that several flows have, as cases of `screenFor`. A flow lists its own cases first.
class CommonStepScreens {
public:
    CommonStepScreens(StepContext context, ProcessFlow& flow)
        : m_context(std::move(context))
        , m_flow(flow)
    {
    }

    ProcessModule operator()(const step::ConfirmPhone& step) const;
    ProcessModule operator()(const step::ConfirmEmail& step) const;
    ProcessModule operator()(const step::ChooseAccount& step) const;
    ProcessModule operator()(const step::EnterPassword& step) const;
    ProcessModule operator()(const step::SetPassword& step) const;
    ProcessModule operator()(const step::SetPhone& step) const;
    /// Throws `ProcessCoordinatorException` if the failure has no texts.
    ProcessModule operator()(const step::Failure& step) const;
    /// Throws `ProcessCoordinatorException`: the service sent a step that this version does not know.
    ProcessModule operator()(const step::Unknown& step) const;

private:
    StepContext m_context;
    ProcessFlow& m_flow;
};

} // namespace quorvex
