#pragma once

#include <Quorvex/Either.h>
#include <Quorvex/PresentableNotification.h>

#include <QString>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>

namespace quorvex {

/// A type is an error when a free function `QString describeError(const T&)` stands beside it.
/// The text is for developers and logs, so it never holds a secret.
template <class T>
concept ErrorType = requires(const T& value)
{
    QString(describeError(value));
};

/// An error is presentable when a free function `PresentableNotification presentError(const T&)` stands beside it too.
template <class T>
concept PresentableError = ErrorType<T> && requires(const T& value)
{
    PresentableNotification(presentError(value));
};

/// Any error of the library or of the host: an immutable value that is cheap to copy and safe on every thread.
///
/// The public headers name the types that each failure may hold. Besides those, a call to the identity service may end
/// in an error of the service's other answers: a refusal that a host cannot act on, or an answer that cannot be read.
/// Those have no public type, and only describe themselves; the description of an unreadable answer names the keys on
/// the way to the broken field, and never a value.
///
///     if (error.is(QuorvexError::invalidToken))
///         signOut();
///     else if (const auto* failure = error.as<TransportError>())
///         retryLater(failure->code);
class Error {
public:
    template <ErrorType T>
    Error(T value)
        : m_value(std::make_shared<const std::any>(std::move(value)))
        , m_describe([](const Error& self) -> QString { return describeError(*self.as<T>()); })
    {
        if constexpr (PresentableError<T>)
            m_present = [](const Error& self) -> PresentableNotification { return presentError(*self.as<T>()); };
    }

    /// The value held if it is a `T`, otherwise null. It lives as long as this error or a copy of it.
    template <ErrorType T>
    [[nodiscard]] const T* as() const
    {
        return std::any_cast<T>(m_value.get());
    }

    /// Whether the value held is a `T` equal to `value`.
    template <ErrorType T>
    [[nodiscard]] bool is(const T& value) const
    {
        const T* held = as<T>();
        return held && *held == value;
    }

    /// What went wrong, in English, for developers.
    [[nodiscard]] QString description() const { return m_describe(*this); }

    /// What to tell the user, for the errors that have a text of their own.
    [[nodiscard]] std::optional<PresentableNotification> presentable() const
    {
        return m_present ? std::optional(m_present(*this)) : std::nullopt;
    }

private:
    std::shared_ptr<const std::any> m_value;
    QString (*m_describe)(const Error&);
    PresentableNotification (*m_present)(const Error&) = nullptr;
};

/// The outcome of an operation: an error on the left, or its value on the right.
template <class T>
using Result = Either<Error, T>;

/// Receives the outcome of an asynchronous operation. It is called exactly once, on a thread of the library's pool.
template <class T>
using Completion = std::function<void(const Result<T>&)>;

/// Why an operation ended without an answer.
enum class PromiseError {
    cancel, ///< The object that was to finish the work has been released.
};

QString describeError(PromiseError error);

} // namespace quorvex
