#pragma once

#include <Quorvex/Ui/Referable.h>

namespace quorvex {

/// A screen of a flow, as seen by whoever works on its behalf. The screen owns it. Main thread only.
class ProcessModuleInput : public virtual Referable {
public:
    /// While the indicator shows, the screen takes neither clicks nor keys, but can be closed.
    virtual void showActivity() = 0;
    virtual void hideActivity() = 0;
};

} // namespace quorvex
