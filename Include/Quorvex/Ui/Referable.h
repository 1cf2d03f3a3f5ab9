#pragma once

#include <memory>

namespace quorvex {

/// The base of every delegate and module output. It lets the library hold one weakly: destroy yours whenever you like,
/// and it is simply not called any more. It asks nothing of you. Main thread only.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

private:
    template <class>
    friend class WeakRef;

    const std::shared_ptr<const bool> m_lifetime = std::make_shared<const bool>();
};

/// A pointer to a `Referable` that becomes null when its target is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;

    WeakRef(T* target)
        : m_target(target)
    {
        if (target)
            m_lifetime = static_cast<const Referable*>(target)->m_lifetime;
    }

    [[nodiscard]] T* get() const { return m_lifetime.expired() ? nullptr : m_target; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* m_target = nullptr;
    std::weak_ptr<const bool> m_lifetime;
};

} // namespace quorvex
