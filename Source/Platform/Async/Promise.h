#pragma once

#include "Platform/Async/DispatchQueue.h"

#include <Quorvex/Error.h>

#include <atomic>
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
    Promise(const Promise& other)
        : m_state(other.m_state)
    {
        m_state->promises.fetch_add(1, std::memory_order_relaxed);
    }
    Promise(Promise&& other) noexcept = default;
    Promise& operator=(const Promise& other)
    {
        if (this != &other)
            *this = Promise(other);
        return *this;
    }
    Promise& operator=(Promise&& other) noexcept
    {
        if (this != &other) {
            release();
            m_state = std::move(other.m_state);
        }
        return *this;
    }
    ~Promise() { release(); }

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
    void always(Completion<T> observer) const { observe({.read = std::move(observer)}, Thread::any); }

    /// The same for an observer that keeps the outcome: it has it moved in when nobody else can read it, or a copy.
    void alwaysTaking(std::function<void(Result<T>&&)> observer) const
    {
        observe({.take = std::move(observer)}, Thread::any);
    }

    /// Settles `other` as this promise settles.
    void forwardTo(const Promise& other) const { forward(other, Thread::any); }

    /// Replaces the outcome, value or error, by what `transform` makes of it. A transform that takes the outcome by
    /// value has it moved in when this link is the last to read it, and otherwise a copy; one that takes it as
    /// `const Result<T>&` reads it in place.
    template <class U, class Transform>
    [[nodiscard]] Promise<U> mapResult(Transform transform) const
    {
        Promise<U> next;
        observe(link([next, transform = std::move(transform)](auto&& result) {
                    next.settle(std::invoke(transform, std::forward<decltype(result)>(result)), Thread::same);
                }),
                Thread::any);
        return next;
    }

    /// Replaces the value by what `transform` makes of it; an error passes through. The value is an rvalue when this
    /// link is the last to read it, so a transform that takes it by value can move what it keeps.
    template <class Transform, class U = std::remove_cvref_t<std::invoke_result_t<Transform, const T&>>>
    [[nodiscard]] Promise<U> map(Transform transform) const
    {
        return mapResult<U>([transform = std::move(transform)](auto&& result) -> Result<U> {
            if (result.isLeft())
                return std::forward<decltype(result)>(result).left();
            return std::invoke(transform, std::forward<decltype(result)>(result).right());
        });
    }

    /// Continues with the promise that `transform` makes of the value; an error passes through. The value is passed as
    /// `map` passes it.
    template <class Transform, class Next = std::invoke_result_t<Transform, const T&>>
    [[nodiscard]] Next flatMap(Transform transform) const
    {
        Next next;
        observe(
            link([next, transform = std::move(transform)](auto&& result) {
                if (result.isLeft())
                    next.settle(std::forward<decltype(result)>(result).left(), Thread::same);
                else
                    std::invoke(transform, std::forward<decltype(result)>(result).right()).forward(next, Thread::same);
            }),
            Thread::any);
        return next;
    }

    /// Continues with the promise that `recover` makes of the error; a value passes through.
    [[nodiscard]] Promise flatMapLeft(std::function<Promise(const Error&)> recover) const
    {
        Promise next;
        observe(link([next, recover = std::move(recover)](auto&& result) {
                    if (result.isLeft())
                        recover(result.left()).forward(next, Thread::same);
                    else
                        next.settle(std::forward<decltype(result)>(result), Thread::same);
                }),
                Thread::any);
        return next;
    }

private:
    template <class>
    friend class Promise;

    using Thread = detail::ObserverThread;

    /// One who waits for the outcome: one who reads it, one who keeps it, or a link of a chain that does either:
    /// it keeps the outcome once nobody else can read it, and otherwise reads it in place.
    struct Observer {
        Completion<T> read;
        std::function<void(Result<T>&&)> take;
    };

    /// The observer of a link, `pass` called with a `const Result<T>&` or a `Result<T>&&`.
    template <class Pass>
    static Observer link(Pass pass)
    {
        return {.read = pass, .take = std::move(pass)};
    }

    struct State {
        std::mutex mutex;
        std::optional<Result<T>> result; // Written once, and only read afterwards, or moved out by the last reader.
        std::vector<Observer> observers;
        std::atomic<int> promises = 1; ///< That share this state.
        std::atomic<int> readers = 0;  ///< Observers called or about to be.
    };

    void release()
    {
        if (m_state)
            m_state->promises.fetch_sub(1, std::memory_order_acq_rel);
    }

    void settle(Result<T> result, Thread thread) const
    {
        std::unique_lock lock(m_state->mutex);
        if (m_state->result)
            return;
        m_state->result.emplace(std::move(result));
        auto observers = std::exchange(m_state->observers, {});
        lock.unlock();
        for (Observer& observer : observers)
            notify(std::move(observer), thread);
    }

    void observe(Observer observer, Thread threadIfSettled) const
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
        observe({.take = [other](Result<T>&& result) { other.settle(std::move(result), Thread::same); }},
                threadIfSettled);
    }

    void notify(Observer observer, Thread thread) const
    {
        if (!observer.read && !observer.take)
            return;
        m_state->readers.fetch_add(1, std::memory_order_relaxed);
        auto work = [state = m_state, call = std::move(observer)] {
            if (call.take && isLastReader(*state))
                call.take(std::move(*state->result));
            else if (call.read)
                call.read(*state->result);
            else
                call.take(Result<T>(*state->result));
            state->readers.fetch_sub(1, std::memory_order_acq_rel);
        };
        if (thread == Thread::same)
            DispatchQueue::continueWith(std::move(work));
        else
            DispatchQueue::global().async(std::move(work));
    }

    /// Whether the observer now called is the last that may read the outcome: no promise shares it any more, so none
    /// can be added, and every other observer has finished. A link that passes the outcome on then moves it along the
    /// chain, rather than copying what may be a long list at each link.
    static bool isLastReader(const State& state)
    {
        return state.promises.load(std::memory_order_acquire) == 0
               && state.readers.load(std::memory_order_acquire) == 1;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace quorvex
