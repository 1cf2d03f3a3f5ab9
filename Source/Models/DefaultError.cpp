/*
 * Gives the generic error its two texts: a fixed English description and a localized message to
 * present.
 */
#include "Models/DefaultError.h"

#include "Platform/System/Localized.h"

namespace quorvex {

QString describeError(DefaultError)
{
    return "Something went wrong";
}

PresentableNotification presentError(DefaultError)
{
    constexpr Localized errorMessage{"Error.Default.message", "Ой! Что-то пошло не так"};
    return {.message = errorMessage};
}

} // namespace quorvex
