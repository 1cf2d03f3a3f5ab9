#pragma once

#include <QString>

#include <stdexcept>

namespace quorvex {

/// Why a coordinator cannot go on.
enum class ProcessCoordinatorError {
    internal,        ///< The step has no screen in this flow, or the `Config` lacks what its screen needs.
    alreadyStarted,  ///< A coordinator runs one flow; make a new one for the next.
    unsupportedStep, ///< The service sent a step that this version does not know.
};

QString describeError(ProcessCoordinatorError error);

/// What `makeInitialViewController` throws.
class ProcessCoordinatorException : public std::runtime_error {
public:
    explicit ProcessCoordinatorException(ProcessCoordinatorError error);

    [[nodiscard]] ProcessCoordinatorError error() const { return m_error; }

private:
    ProcessCoordinatorError m_error;
};

} // namespace quorvex
