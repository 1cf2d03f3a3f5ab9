#pragma once

// How a flow maps the steps of the kinds of process that it runs to their screens, so that the compiler finds a step
// that has none.

#include "UIComponents/Process/ProcessModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

namespace quorvex {
namespace detail {

template <class Step, class Steps>
constexpr bool isAlternative = false;

template <class Step, class... Steps>
constexpr bool isAlternative<Step, std::variant<Steps...>> = (std::is_same_v<Step, Steps> || ...);

/// Makes the screen with the first case that takes `step`.
template <class Step, class Case, class... Others>
ProcessModule firstTaking(const Step& step, const Case& first, const Others&... others)
{
    if constexpr (std::is_invocable_r_v<ProcessModule, const Case&, const Step&>)
        return first(step);
    else if constexpr (sizeof...(Others) > 0)
        return firstTaking(step, others...);
    else {
        static_assert(sizeof(Step) == 0, "A step of the flow's kinds of process has no screen");
        return {};
    }
}

} // namespace detail

/// Whether `Step` is one of the steps of any of `Kinds`.
template <class Step, class... Kinds>
constexpr bool isStepOf = (detail::isAlternative<Step, decltype(Kinds::step)> || ...);

/// The case of a step at which the flow finishes before it asks for a screen: to ask for one is the flow's fault.
template <class Step>
struct FinishesAt {
    ProcessModule operator()(const Step&) const
    {
        throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
    }
};

/// The screen of the step of `process`, made by the first of `cases` that takes it. Every step of each of `Kinds` must
/// be taken by one of them, or this does not compile; a case that takes any step (an `auto` parameter) would defeat
/// that. A step of no such kind cannot reach a flow that runs just those: it throws `ProcessCoordinatorException`.
template <class... Kinds, class... Cases>
ProcessModule screenFor(const Process& process, const Cases&... cases)
{
    return std::visit(
        [&]<class Step>(const Step& step) -> ProcessModule {
            if constexpr (isStepOf<Step, Kinds...>)
                return detail::firstTaking(step, cases...);
            else
                throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
        },
        process.step());
}

/// The kinds of process that a flow runs, said once for both what it takes and how it maps their steps.
template <class... Kinds>
struct FlowKinds {
    static constexpr bool has(ProcessType type) { return ((type == Kinds::type) || ...); }

    template <class... Cases>
    static ProcessModule screenFor(const Process& process, const Cases&... cases)
    {
        return quorvex::screenFor<Kinds...>(process, cases...);
    }
};

} // namespace quorvex
