/*
 * Checks that `telling` builds callbacks which reach a target while it exists and do nothing once
 * it is gone, and that `tell` keeps a shared target alive during a call. The listeners write to a
 * log outside themselves, so what was heard can still be read after they are destroyed.
 */
#include "UIComponents/Process/Telling.h"

#include <gmock/gmock.h>

namespace quorvex::test {
namespace {

/// Notes what it hears in a log that outlives it.
class Listener : public QObject, public Referable {
public:
    explicit Listener(QStringList& log)
        : m_log(log)
    {
    }

    void hear(const QString& first, int second) { m_log << first + QString::number(second); }

private:
    QStringList& m_log;
};

TEST(TellingTest, EachKindOfTargetIsToldWhileItLastsAndNeverAfter)
{
    QStringList log;
    auto shared = std::make_shared<Listener>(log);
    auto owned = std::make_unique<Listener>(log);
    Listener* current = owned.get();
    const std::vector<std::function<void(const QString&, int)>> handlers = {
        telling(WeakRef<Listener>(owned.get()), &Listener::hear),
        telling(QPointer<Listener>(owned.get()), &Listener::hear),
        telling([&current] { return current; }, &Listener::hear),
    };
    // "b" is bound ahead, so the caller passes only the number: `toShared(2)` logs "b2".
    const auto toShared = telling(std::weak_ptr<Listener>(shared), &Listener::hear, QStringLiteral("b"));

    for (const auto& handler : handlers)
        handler("a", 1);
    toShared(2);
    EXPECT_EQ(log, QStringList({"a1", "a1", "a1", "b2"}));

    owned.reset();
    // A raw pointer doesn't notice the deletion, so it must be cleared before the handlers run
    // again.
    current = nullptr; // What a finder gives is asked at the time of each call.
    shared.reset();
    for (const auto& handler : handlers)
        handler("a", 1);
    toShared(2);
    EXPECT_EQ(log.size(), 4);
}

TEST(TellingTest, WhatASharedPointerHoldsLastsThroughTheCall)
{
    struct Owner {
        QStringList log;
        // Declared after `log`, which its initializer needs already constructed.
        std::shared_ptr<Listener> listener = std::make_shared<Listener>(log);
    };
    auto owner = std::make_unique<Owner>();
    const QPointer watched = owner->listener.get();
    bool wasAliveAfterRelease = false;
    const auto letGo = [&](Listener&) {
        owner.reset();
        wasAliveAfterRelease = !watched.isNull();
    };
    // The lambda returns the `shared_ptr` by value, and that copy alone can keep the listener
    // alive once `letGo` destroys the owner.
    tell([&owner] { return owner->listener; }, letGo);
    EXPECT_TRUE(wasAliveAfterRelease);
    EXPECT_TRUE(watched.isNull());
}

} // namespace
} // namespace quorvex::test
