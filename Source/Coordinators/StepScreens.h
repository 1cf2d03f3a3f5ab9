#pragma once

// How a flow maps the steps of the kinds of process that it runs to their screens, so that the compiler finds a step
// that has none, and a case that no step reaches.

#include "UIComponents/Process/ProcessModule.h"

#include <Quorvex/Ui/ProcessCoordinatorError.h>

#include <tuple>

namespace quorvex {

/// Whether `Step` is one of the steps of any of `Kinds`.
template <class Step, class... Kinds>
constexpr bool isStepOf = (isAlternative<Step, decltype(Kinds::step)> || ...);

namespace detail {

template <class Case, class Step>
constexpr bool takes = std::is_invocable_r_v<ProcessModule, const Case&, const Step&>;

/// The position of the first of `Cases` that takes `Step`, or their count if none does.
template <class Step, class... Cases>
consteval std::size_t firstTaking()
{
    constexpr bool taking[] = {takes<Cases, Step>..., true};
    std::size_t position = 0;
    while (!taking[position])
        ++position;
    return position;
}

// Each check below is a class of its own, so that the compiler's message opens with the step or the case that it
// refuses, on a line of its own: "In instantiation of 'struct ...ScreenOf<quorvex::step::Success, false>'".

template <class Step, bool hasOne>
struct ScreenOf {
    static_assert(hasOne, "A step of the flow's kinds of process has no screen: no case of screenFor takes it");
    static constexpr bool isChecked = true;
};

template <class Case, bool isFirstForSome>
struct CaseOf {
    static_assert(isFirstForSome, "A case of screenFor is the first to take no step of the flow's kinds of process: "
                                  "it takes none of them, or an earlier case takes each that it does");
    static constexpr bool isChecked = true;
};

template <class Steps, class... Cases>
constexpr bool haveScreens = false;

template <class... Steps, class... Cases>
constexpr bool haveScreens<std::variant<Steps...>, Cases...> =
    (ScreenOf<Steps, (firstTaking<Steps, Cases...>() < sizeof...(Cases))>::isChecked && ...);

template <std::size_t position, class Steps, class... Cases>
constexpr bool isFirstForSomeOf = false;

template <std::size_t position, class... Steps, class... Cases>
constexpr bool isFirstForSomeOf<position, std::variant<Steps...>, Cases...> =
    ((firstTaking<Steps, Cases...>() == position) || ...);

template <std::size_t position, class... Cases>
struct CaseAt {
    template <class... Kinds>
    static constexpr bool isFirstForSome = (isFirstForSomeOf<position, decltype(Kinds::step), Cases...> || ...);
};

template <class Positions, class... Cases>
struct Mapping;

/// Every step of each of `Kinds` has a case, and every case is the first to take one of them.
template <std::size_t... positions, class... Cases>
struct Mapping<std::index_sequence<positions...>, Cases...> {
    template <class... Kinds>
    static constexpr bool isChecked =
        (haveScreens<decltype(Kinds::step), Cases...> && ...)
        && (CaseOf<Cases, CaseAt<positions, Cases...>::template isFirstForSome<Kinds...>>::isChecked && ...);
};

template <class... Kinds, class... Cases>
ProcessModule screenFor(const Process& process, const Cases&... cases)
{
    static_assert(Mapping<std::index_sequence_for<Cases...>, Cases...>::template isChecked<Kinds...>);
    return std::visit(
        [&]<class Step>(const Step& step) -> ProcessModule {
            constexpr std::size_t first = firstTaking<Step, Cases...>();
            if constexpr (!isStepOf<Step, Kinds...>)
                throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
            else if constexpr (first < sizeof...(Cases))
                return std::get<first>(std::tie(cases...))(step);
            else
                return {}; // Refused by the check above.
        },
        process.step());
}

} // namespace detail

/// The case of a step at which the flow finishes before it asks for a screen: to ask for one is the flow's fault.
template <class Step>
struct FinishesAt {
    ProcessModule operator()(const Step&) const
    {
        throw ProcessCoordinatorException(ProcessCoordinatorError::internal);
    }
};

/// The kinds of process that a flow runs, said once for both what it takes and how it maps their steps.
template <class... Kinds>
struct FlowKinds {
    static constexpr bool has(ProcessType type) { return ((type == Kinds::type) || ...); }

    /// The kind of a flow that runs one.
    static constexpr ProcessType only() requires(sizeof...(Kinds) == 1) { return (Kinds::type, ...); }

    /// The screen of the step of `process`, made by the first of `cases` that takes it. Each step of the kinds must
    /// have a case, and each case must be the first to take at least one of those steps, or this does not compile; a
    /// case that takes any step (an `auto` parameter) would defeat that. A step of no such kind cannot reach a flow
    /// that runs just those: it throws `ProcessCoordinatorException`.
    template <class... Cases>
    static ProcessModule screenFor(const Process& process, const Cases&... cases)
    {
        return detail::screenFor<Kinds...>(process, cases...);
    }
};

} // namespace quorvex
