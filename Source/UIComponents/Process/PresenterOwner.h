#pragma once

#include <memory>

namespace quorvex {

/// The side of a view controller that owns its presenter, to which it sends what the user does.
template <class Presenter>
class PresenterOwner {
public:
    /// The assembly calls it once, before the view loads.
    template <class... Arguments>
    Presenter* makeOutput(Arguments&&... arguments)
    {
        m_output = std::make_unique<Presenter>(std::forward<Arguments>(arguments)...);
        return m_output.get();
    }

protected:
    std::unique_ptr<Presenter> m_output;
};

} // namespace quorvex
