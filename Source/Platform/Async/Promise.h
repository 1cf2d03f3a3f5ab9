#pragma once

#include "Platform/Async/DispatchQueue.h"

#include <Quorvex/Error.h>

#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvex {
namespace detail {

/// Where an observer runs. `same` is for the links of a chain, whose last act it is to pass the outcome on.
enum class ObserverThread { any, same };

} // namespace detail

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
    void resolve(Result<T> result) const { settle(std::move(result), Thread::any); }
    void resolveLeft(Error error) const { resolve(std::move(error)); }
    void resolveRight(T value) const { resolve(std::move(value)); }

    /// Calls `observer` once with the outcome, also when the promise has settled already.
    void always(Completion<T> observer) const { observe(std::move(observer), Thread::any); }

    /// Settles `other` as this promise settles.
    void forwardTo(const Promise& other) const { forward(other, Thread::any); }

    /// Replaces the outcome, value or error, by what `transform` makes of it.
    template <class U, class Transform>
    [[nodiscard]] Promise<U> mapResult(Transform transform) const
    {
        Promise<U> next;
        always([next, transform = std::move(transform)](const Result<T>& result) {
            next.settle(transform(result), Thread::same);
        });
        return next;
    }

    /// Replaces the value by what `transform` makes of it; an error passes through.
    template <class Transform, class U = std::remove_cvref_t<std::invoke_result_t<Transform, const T&>>>
    [[nodiscard]] Promise<U> map(Transform transform) const
    {
        return mapResult<U>([transform = std::move(transform)](const Result<T>& result) -> Result<U> {
            if (result.isLeft())
                return result.left();
            return std::invoke(transform, result.right());
        });
    }

    /// Continues with the promise that `transform` makes of the value; an error passes through.
    template <class Transform, class Next = std::invoke_result_t<Transform, const T&>>
    [[nodiscard]] Next flatMap(Transform transform) const
    {
        Next next;
        always([next, transform = std::move(transform)](const Result<T>& result) {
            if (result.isLeft())
                next.settle(result.left(), Thread::same);
            else
                transform(result.right()).forward(next, Thread::same);
        });
        return next;
    }

    /// Continues with the promise that `recover` makes of the error; a value passes through.
    [[nodiscard]] Promise flatMapLeft(std::function<Promise(const Error&)> recover) const
    {
        Promise next;
        always([next, recover = std::move(recover)](const Result<T>& result) {
            if (result.isLeft())
                recover(result.left()).forward(next, Thread::same);
            else
                next.settle(result, Thread::same);
        });
        return next;
    }

private:
    template <class>
    friend class Promise;

    using Thread = detail::ObserverThread;

    struct State {
        std::mutex mutex;
        std::optional<Result<T>> result; // Written once, and only read afterwards.
        std::vector<Completion<T>> observers;
    };

    void settle(Result<T> result, Thread thread) const
    {
        std::unique_lock lock(m_state->mutex);
        if (m_state->result)
            return;
        m_state->result.emplace(std::move(result));
        auto observers = std::exchange(m_state->observers, {});
        lock.unlock();
        for (Completion<T>& observer : observers)
            notify(std::move(observer), thread);
    }

    void observe(Completion<T> observer, Thread threadIfSettled) const
    {
        std::unique_lock lock(m_state->mutex);
        if (!m_state->result) {
            m_state->observers.push_back(std::move(observer));
            return;
        }
        lock.unlock();
        notify(std::move(observer), threadIfSettled);
    }

    void forward(const Promise& other, Thread threadIfSettled) const
    {
        observe([other](const Result<T>& result) { other.settle(result, Thread::same); }, threadIfSettled);
    }

    void notify(Completion<T> observer, Thread thread) const
    {
        if (!observer)
            return;
        auto work = [state = m_state, call = std::move(observer)] { call(*state->result); };
        if (thread == Thread::same)
            DispatchQueue::continueWith(std::move(work));
        else
            DispatchQueue::global().async(std::move(work));
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace quorvex
