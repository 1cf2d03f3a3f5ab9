#pragma once

// Tests wait on conditions, with the event loop running, and never on the clock.

#include "Platform/Async/MainThread.h"

#include <ostream>
#include <stdexcept>

namespace quorvex::test {

/// Runs the event loop until `condition` holds. False if it still does not after a generous time-out.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// The outcome of `promise`. Throws, and so fails the test, if it never settles.
template <class T>
Result<T> outcomeOf(const Promise<T>& promise)
{
    QObject owner;
    std::optional<Result<T>> outcome;
    deliverOnMain(promise, &owner, [&](const Result<T>& result) { outcome.emplace(result); });
    if (!waitUntil([&] { return outcome.has_value(); }))
        throw std::runtime_error("The promise never settled");
    return *outcome;
}

/// The value of `promise`. Throws if it fails.
template <class T>
T valueOf(const Promise<T>& promise)
{
    const Result<T> outcome = outcomeOf(promise);
    if (outcome.isLeft())
        throw std::runtime_error("Expected a value, got: " + outcome.left().description().toStdString());
    return outcome.right();
}

/// The error of `promise`. Throws if it succeeds.
template <class T>
Error errorOf(const Promise<T>& promise)
{
    const Result<T> outcome = outcomeOf(promise);
    if (outcome.isRight())
        throw std::runtime_error("Expected an error, got a value");
    return outcome.left();
}

/// A completion that settles `promise`, for waiting on the public services.
template <class T>
Completion<T> settling(const Promise<T>& promise)
{
    return [promise](const Result<T>& result) { promise.resolve(result); };
}

} // namespace quorvex::test

// How GoogleTest shows Qt's strings in a failure.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
