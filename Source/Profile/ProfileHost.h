#pragma once

#include "UIComponents/Process/Telling.h"

#include <Quorvex/Ui/Profile.h>

namespace quorvex {

/// The way to the host's output. A copy may outlive the screen.
class ProfileHost {
public:
    explicit ProfileHost(ProfileModuleOutput* output)
        : m_output(output)
    {
    }

    [[nodiscard]] bool isListening() const { return static_cast<bool>(m_output); }

    /// The host may destroy the screen, so this is the last thing that its caller does. What the host is given are
    /// copies, which last through the call.
    template <class Operation, class... Arguments>
    void tell(Operation operation, Arguments... arguments) const
    {
        const std::shared_ptr module = m_module;
        quorvex::tell(m_output, operation, *module, std::move(arguments)...);
    }

private:
    WeakRef<ProfileModuleOutput> m_output;
    std::shared_ptr<ProfileModuleInput> m_module = std::make_shared<ProfileModuleInput>();
};

} // namespace quorvex
