#pragma once

#include "UIComponents/Process/ProcessModule.h"
#include "UIComponents/Process/Telling.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

/// The base of a screen that shows fixed texts and passes presses straight to its output. With no state and no request
/// it needs no presenter, and is its own module input.
class StaticScreen : public TitledScrollViewController, public virtual ProcessModuleInput {
public:
    void showActivity() override { TitledScrollViewController::showActivity(); }
    void hideActivity() override { TitledScrollViewController::hideActivity(); }

    template <class Screen, class... Arguments>
    static ProcessModule assemble(Arguments&&... arguments)
    {
        auto screen = std::make_unique<Screen>(std::forward<Arguments>(arguments)...);
        ProcessModuleInput* input = screen.get();
        return {std::move(screen), input};
    }

protected:
    [[nodiscard]] TitleStyle titleStyle() const override { return TitleStyle::content; }
};

} // namespace quorvex
