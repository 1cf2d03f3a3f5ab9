#pragma once

#include "Platform/Async/DispatchQueue.h"

#include <Quorvex/Error.h>

#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace quorvex {

/// The outcome of asynchronous work: pending, then settled once with an error (left) or a value (right).
///
/// Copies share one state and may be used from any thread. Continuations always run later, on the global queue, so
/// a chain of any length never deepens the stack. Screens use `deliverOnMain` to get back to the main thread.
template <class T>
class Promise {
public:
    using Value = T;

    /// A pending promise. Whoever makes one must see to it that it settles.
    Promise() = default;

    static Promise settled(Result<T> result)
    {
        Promise promise;
        promise.resolve(std::move(result));
        return promise;
    }

    static Promise left(Error error) { return settled(std::move(error)); }
    static Promise right(T value) { return settled(std::move(value)); }

    /// The outcome of work that can no longer be done.
    static Promise canceling() { return left(PromiseError::cancel); }

    /// Settles the promise. Only the first outcome counts.
    void resolve(Result<T> result) const
    {
        std::unique_lock lock(m_state->mutex);
        if (m_state->result)
            return;
        m_state->result.emplace(std::move(result));
        auto observers = std::exchange(m_state->observers, {});
        lock.unlock();
        for (Completion<T>& observer : observers)
            notify(std::move(observer));
    }

    void resolveLeft(Error error) const { resolve(std::move(error)); }
    void resolveRight(T value) const { resolve(std::move(value)); }

    /// Calls `observer` once with the outcome, also when the promise has settled already.
    void always(Completion<T> observer) const
    {
        std::unique_lock lock(m_state->mutex);
        if (!m_state->result) {
            m_state->observers.push_back(std::move(observer));
            return;
        }
        lock.unlock();
        notify(std::move(observer));
    }

    /// Settles `other` as this promise settles.
    void forwardTo(const Promise& other) const
    {
        always([other](const Result<T>& result) { other.resolve(result); });
    }

    /// Replaces the value by what `transform` makes of it; an error passes through.
    template <class Transform, class U = std::remove_cvref_t<std::invoke_result_t<Transform, const T&>>>
    [[nodiscard]] Promise<U> map(Transform transform) const
    {
        Promise<U> next;
        always([next, transform = std::move(transform)](const Result<T>& result) {
            if (result.isLeft())
                next.resolveLeft(result.left());
            else
                next.resolveRight(std::invoke(transform, result.right()));
        });
        return next;
    }

    /// Continues with the promise that `transform` makes of the value; an error passes through.
    template <class Transform, class Next = std::invoke_result_t<Transform, const T&>>
    [[nodiscard]] Next flatMap(Transform transform) const
    {
        Next next;
        always([next, transform = std::move(transform)](const Result<T>& result) {
            if (result.isLeft())
                next.resolveLeft(result.left());
            else
                transform(result.right()).forwardTo(next);
        });
        return next;
    }

    /// Continues with the promise that `recover` makes of the error; a value passes through.
    [[nodiscard]] Promise flatMapLeft(std::function<Promise(const Error&)> recover) const
    {
        Promise next;
        always([next, recover = std::move(recover)](const Result<T>& result) {
            if (result.isLeft())
                recover(result.left()).forwardTo(next);
            else
                next.resolve(result);
        });
        return next;
    }

private:
    struct State {
        std::mutex mutex;
        std::optional<Result<T>> result; // Written once, and only read afterwards.
        std::vector<Completion<T>> observers;
    };

    void notify(Completion<T> observer) const
    {
        if (observer)
            DispatchQueue::global().async([state = m_state, call = std::move(observer)] { call(*state->result); });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace quorvex
