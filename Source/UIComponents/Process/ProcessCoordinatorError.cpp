/*
 * Gives each coordinator error a text, which the exception also carries as its what().
 */
#include <Quorvex/Ui/ProcessCoordinatorError.h>

#include <array>

namespace quorvex {

QString describeError(ProcessCoordinatorError error)
{
    constexpr std::array reasons{"The flow has no screen for this step", "The flow has started already",
                                 "The service sent a step that this version does not know"};
    // The error's number is the index, so the texts must keep the order of the enumerators; at
    // throws beyond the third.
    return reasons.at(static_cast<std::size_t>(error));
}

ProcessCoordinatorException::ProcessCoordinatorException(ProcessCoordinatorError error)
    : std::runtime_error(describeError(error).toStdString())
    , m_error(error)
{
}

} // namespace quorvex
