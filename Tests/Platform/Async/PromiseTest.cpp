/*
 * Exercises promises and the dispatch queues with real threads, so results are awaited through
 * valueOf, errorOf or waitUntil instead of being read at once. The promise tests build chains from
 * ready, canceled or later resolved sources and check which links run, on which thread, and
 * whether a value was copied on its way. The queue tests submit work to the global, main and
 * background queues and compare order, timing, thread identity and wake-up counts. Work that may
 * outlast its test shares ownership of what it touches.
 */
#include "Platform/Async/Promise.h"

#include "Support/Waiting.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <future>
#include <thread>

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

TEST(Promise, ValuesAndErrorsTakeTheirOwnSideOfAChain)
{
    // Both links follow the value side: 21 becomes 42 in map, then "42" in flatMap. A canceled
    // source gives neither lambda a value to work on, so the error has to come out at the far end
    // with its code intact.
    const auto doubled = [](const Promise<int>& source) {
        return source.map([](int value) { return value * 2; }).flatMap([](int value) {
            return Promise<QString>::right(QString::number(value));
        });
    };
    EXPECT_EQ(valueOf(doubled(Promise<int>::right(21))), "42");
    EXPECT_TRUE(errorOf(doubled(Promise<int>::canceling())).is(PromiseError::cancel));

    // The mirror image on the error side: a cancellation is replaced by 7, while a value of 1
    // passes by the handler unchanged.
    const auto recover = [](const Error&) { return Promise<int>::right(7); };
    EXPECT_EQ(valueOf(Promise<int>::canceling().flatMapLeft(recover)), 7);
    EXPECT_EQ(valueOf(Promise<int>::right(1).flatMapLeft(recover)), 1);
}

TEST(Promise, RacingResolversAndObserversAgreeOnOneOutcome)
{
    constexpr int racers = 8;
    for (int round = 0; round < 50; ++round) {
        const Promise<int> promise;
        std::atomic<int> calls = 0;
        std::atomic<int> sum = 0;
        // Declared after the promise and the counters, so the destructors join the threads before
        // the locals that they capture by reference go away.
        std::vector<std::jthread> threads;
        for (int i = 0; i < racers; ++i) {
            // Each thread observes before it resolves, so an observer may arrive before, during or
            // after the winning call. All must be told the same winner: if thread 3 wins, eight
            // observers add 3 each and the sum is 24.
            threads.emplace_back([&, i] {
                promise.always([&](const Result<int>& result) {
                    // Added before the count goes up, so whoever sees the count reach eight also
                    // sees all eight additions.
                    sum += result.right();
                    ++calls;
                });
                promise.resolveRight(i);
            });
        }
        ASSERT_TRUE(waitUntil([&] { return calls == racers; }));
        EXPECT_EQ(sum, racers * valueOf(promise));
    }
}

// Nests one promise in another: countDown(2) waits for countDown(1), which waits for countDown(0).
// If each link ran or resolved inside the frame of the one before, 50'000 steps could exhaust the
// stack.
Promise<int> countDown(int steps)
{
    return steps == 0 ? Promise<int>::right(0) : Promise<int>::right(steps - 1).flatMap(&countDown);
}

TEST(Promise, ALongChainDoesNotDeepenTheStack)
{
    EXPECT_EQ(valueOf(countDown(50'000)), 0);
}

TEST(Promise, ALinkRunsLaterOnThePoolEvenWhenItsInputIsThere)
{
    // The inputs below are resolved before their links are attached, the very case in which a link
    // could run inline. Differing thread ids show that it did not.
    const auto caller = std::this_thread::get_id();
    const auto threadOf = [](int) { return Promise<std::thread::id>::right(std::this_thread::get_id()); };
    EXPECT_NE(valueOf(Promise<int>::right(1).flatMap(threadOf)), caller);
    EXPECT_NE(valueOf(Promise<int>::right(1).map([](int) { return std::this_thread::get_id(); })), caller);

    const auto hasRun = std::make_shared<std::atomic<bool>>(false);
    const auto run = [hasRun](int) {
        *hasRun = true;
        return Promise<int>::right(0);
    };
    EXPECT_TRUE(errorOf(Promise<int>::canceling().flatMap(run)).is(PromiseError::cancel));
    // errorOf has waited for the end of the chain by now, so a link that was going to run would
    // have set the flag.
    EXPECT_FALSE(*hasRun);
}

TEST(Promise, AHostThatWaitsInACompletionIsStillServed)
{
    const auto doubled = [](int value) { return Promise<int>::right(value).map([](int given) { return given * 2; }); };
    const Promise<int> outcome;
    // 1 becomes 2, then 4, and this completion blocks its own thread while another chain doubles 4
    // to 8. That chain needs a thread besides the blocked one; without it the wait would give up
    // after 20 seconds and the outcome would be 0.
    doubled(1).flatMap(doubled).always([=](const Result<int>& first) {
        // Shared with the inner observer, which may still run after the wait has given up and this
        // frame has ended.
        const auto second = std::make_shared<std::promise<int>>();
        doubled(first.right()).always([second](const Result<int>& result) { second->set_value(result.right()); });
        std::future<int> awaited = second->get_future();
        outcome.resolveRight(awaited.wait_for(20s) == std::future_status::ready ? awaited.get() : 0);
    });
    EXPECT_EQ(valueOf(outcome), 8);
}

/// A value that counts its copies.
struct Counted {
    Counted() = default;
    // A copy shares its source's counter, so copies made anywhere along a chain add up in one
    // place.
    Counted(const Counted& other)
        : copies(other.copies)
    {
        ++*copies;
    }
    // Takes the counter and the items away from the source. The counter pointer left behind is
    // null, so a moved-from value must not be copied.
    Counted(Counted&&) = default;
    // Deleted so that a copy by assignment, which the constructor would not count, fails to
    // compile.
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = default;

    std::shared_ptr<std::atomic<int>> copies = std::make_shared<std::atomic<int>>(0);
    std::vector<int> items = std::vector<int>(1000, 7);
};

TEST(Promise, AChainMovesItsValueAlongOnlyWhereNobodyElseCanReadIt)
{
    const auto keep = [](const Error&) { return Promise<Counted>::canceling(); };
    // A value that was moved away too early shows up here as one without its 1000 items.
    const auto whole = [](const Result<Counted>& result) { return result.right().items == std::vector<int>(1000, 7); };

    // No promise holds the links between the first and the last: each passes the value on as it is.
    const Promise<int> start;
    const auto copies = std::make_shared<std::atomic<int>>(0);
    const auto make = [copies](int) {
        Counted made;
        // Puts the test's counter in place of the value's own, so that copies made further along
        // are counted where the test can read them.
        made.copies = copies;
        return Promise<Counted>::right(std::move(made));
    };
    const auto pass = [](Counted value) { return value; };
    const auto passLater = [](Counted value) { return Promise<Counted>::right(std::move(value)); };
    const auto passResult = [](Result<Counted> result) { return result; };
    const Promise<Counted> last =
        start.flatMap(make).flatMapLeft(keep).map(pass).flatMap(passLater).mapResult<Counted>(passResult);
    std::atomic<bool> isWhole = false;
    std::atomic<bool> isDone = false;
    last.always([&](const Result<Counted>& result) {
        // Written before isDone, which the test waits for, so it is final when it is read.
        isWhole = whole(result);
        isDone = true;
    });
    // Resolved only after the chain and its observer stand, so the value meets links that are
    // already waiting for it.
    start.resolveRight(1);
    ASSERT_TRUE(waitUntil([&] { return isDone.load(); }));
    EXPECT_TRUE(isWhole);
    EXPECT_EQ(*copies, 0);

    // A promise kept, or another observer, still reads the whole value after a link has passed it on.
    for (int round = 0; round < 20; ++round) {
        const Promise<Counted> shared;
        std::atomic<int> wholeReads = 0;
        const auto count = [&](const Result<Counted>& result) { wholeReads += whole(result) ? 1 : 0; };
        shared.flatMapLeft(keep).always(count);
        shared.always(count);
        shared.flatMapLeft(keep).flatMapLeft(keep).always(count);
        shared.map(pass).flatMap(passLater).always(count);
        // Races with the observer added on the next line, which may find the promise pending or
        // resolved. The thread is joined at the end of the round, before the locals declared above
        // it are destroyed.
        std::jthread resolver([shared] { shared.resolveRight(Counted()); });
        shared.always(count);
        // One read for each call of always: two on the shared promise itself and three at the ends
        // of chains that branch off it.
        ASSERT_TRUE(waitUntil([&] { return wholeReads == 5; }));
        EXPECT_TRUE(valueOf(shared.flatMapLeft(keep).flatMapLeft(keep).mapResult<bool>(whole)));
    }
}

TEST(DispatchQueue, DelayedWorkNeverLeavesEarly)
{
    using Clock = std::chrono::steady_clock;
    for (DispatchQueue* queue : {&DispatchQueue::global(), &DispatchQueue::main()}) {
        const bool isMain = queue == &DispatchQueue::main();
        SCOPED_TRACE(isMain ? "main" : "global");
        const Promise<Clock::time_point> soon;
        const Promise<Unit> atOnce;
        const auto neverRan = std::make_shared<std::atomic<bool>>(true);
        // Taken before any work is submitted, so a span shorter than 40ms can only mean that the
        // work left early.
        const auto start = Clock::now();

        // The extremes try the deadline arithmetic. Added to a clock that counts nanoseconds, the
        // greatest number of milliseconds overflows, and a deadline wrapped into the past would
        // fire at once. The least number is a delay long over, which has to run without waiting.
        queue->asyncAfter(std::chrono::milliseconds::max(), [neverRan] { *neverRan = false; });
        queue->asyncAfter(40ms, [soon, isMain] {
            const bool isOnMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            // Gives a time only if the work ran where its queue belongs: on the main thread for
            // the main queue, on another for the global one.
            soon.resolve(isOnMain == isMain ? Result<Clock::time_point>(Clock::now()) : Error(PromiseError::cancel));
        });
        queue->asyncAfter(std::chrono::milliseconds::min(), [atOnce] { atOnce.resolveRight({}); });

        valueOf(atOnce);
        EXPECT_GE(valueOf(soon) - start, 40ms);
        EXPECT_TRUE(*neverRan);
    }
}

TEST(DispatchQueue, EachTaskWakesOneThreadAtMostWhileDelayedWorkWaits)
{
    // Leaves an entry pending for the whole test, so the pool has a deadline to watch while the
    // short tasks pass through.
    DispatchQueue::global().asyncAfter(1h, [] {});
    constexpr int hops = 200;
    // Compared as a difference with the counts taken later, so what ran before this test does not
    // matter.
    const DispatchQueue::PoolCounts before = DispatchQueue::poolCounts();
    for (int hop = 0; hop < hops; ++hop) { // As the network thread hands over one answer after another.
        std::promise<void> ran;
        DispatchQueue::global().async([&ran] { ran.set_value(); });
        ASSERT_EQ(ran.get_future().wait_for(20s), std::future_status::ready);
    }
    const DispatchQueue::PoolCounts after = DispatchQueue::poolCounts();

    EXPECT_EQ(after.tasks - before.tasks, hops);
    // For 200 tasks the limit is 210 wake-ups. A second thread woken for each task, say to take
    // over the watch on the deadline, would bring about 400.
    EXPECT_LE(after.wakeUps - before.wakeUps, hops + hops / 20) << "a few threads may wake up by themselves";
}

TEST(DispatchQueue, LongWorkRunsTwoAtATimeInItsOrderAndHoldsUpNoOtherQueue)
{
    struct Task {
        std::promise<void> gate;
        // Initialized from the gate, so it has to be declared after it.
        std::shared_future<void> opened = gate.get_future().share();
        std::atomic<bool> started = false;
        // A std::promise accepts its value once, and the guard opens gates that the test may have
        // opened already. Only the test's thread touches this flag, so it need not be atomic.
        bool isOpen = false;

        void open()
        {
            if (!std::exchange(isOpen, true))
                gate.set_value();
        }
    };
    // Each queued lambda shares ownership of the array, which keeps its reference to one task
    // valid even after the test has returned.
    const auto tasks = std::make_shared<std::array<Task, 4>>();
    // A failed check ends the test early; the tasks that it held would hold the queue, and the exit that waits for it.
    const auto openAll = qScopeGuard([&] {
        for (Task& task : *tasks)
            task.open();
    });
    for (Task& task : *tasks)
        DispatchQueue::background().async([tasks, &task] {
            task.started = true;
            task.opened.wait();
        });
    // Lists the started tasks by index, so {0, 1} shows both how many run and that they are the
    // first ones submitted.
    const auto started = [&] {
        std::vector<int> numbers;
        for (size_t i = 0; i < tasks->size(); ++i) {
            if ((*tasks)[i].started)
                numbers.push_back(int(i));
        }
        return numbers;
    };
    ASSERT_TRUE(waitUntil([&] { return started() == std::vector{0, 1}; }));

    // With both running long tasks blocked, work on the other two queues still has to finish, and
    // the third long task must not have started meanwhile.
    const Promise<Unit> onThePool;
    const Promise<Unit> onTheMainThread;
    DispatchQueue::global().async([onThePool] { onThePool.resolveRight({}); });
    DispatchQueue::main().async([onTheMainThread] { onTheMainThread.resolveRight({}); });
    valueOf(onThePool);
    valueOf(onTheMainThread);
    EXPECT_EQ(started(), (std::vector{0, 1}));

    // The thread that the first frees takes the third, and the fourth waits for the other.
    (*tasks)[0].open();
    EXPECT_TRUE(waitUntil([&] { return started() == std::vector{0, 1, 2}; }));
    (*tasks)[1].open();
    EXPECT_TRUE(waitUntil([&] { return started() == std::vector{0, 1, 2, 3}; }));
    (*tasks)[2].open();
    (*tasks)[3].open();
}

TEST(DispatchQueue, AContinuationStaysOnItsPoolThreadAndNeverOnAThreadOfLongWork)
{
    // The thread of work that asks for a continuation, and the thread that runs it.
    using Threads = std::pair<std::thread::id, std::thread::id>;
    const auto threadsOf = [](DispatchQueue& queue) {
        const Promise<Threads> threads;
        queue.async([threads] {
            // The first id is read while the capture is made, on the thread that asks; the second
            // is read when the continuation runs.
            DispatchQueue::continueWith([threads, asking = std::this_thread::get_id()] {
                threads.resolveRight({asking, std::this_thread::get_id()});
            });
        });
        return valueOf(threads);
    };
    const auto [onThePool, continuedOnThePool] = threadsOf(DispatchQueue::global());
    EXPECT_EQ(continuedOnThePool, onThePool) << "no other thread had to wake up";
    // Kept there, the pool's work would run at the priority of long work, and ahead of the long work that waits.
    const auto [onLongWork, continuedAfterLongWork] = threadsOf(DispatchQueue::background());
    EXPECT_NE(continuedAfterLongWork, onLongWork);
}

TEST(MainThread, AnOutcomeReachesALivingOwnerOnItsThreadAndSkipsADeadOne)
{
    const Promise<int> promise;
    auto gone = std::make_unique<QObject>();
    auto living = std::make_unique<QObject>();
    // Its use count tells whether the first handler still exists, since that handler owns a second
    // reference.
    const auto captured = std::make_shared<int>();
    QThread* deliveredOn = nullptr;

    deliverOnMain(promise, gone.get(), [captured](const Result<int>&) { ADD_FAILURE(); });
    deliverOnMain(promise, living.get(), [&](const Result<int>&) {
        // The handler destroys its own owner and then goes on to write through a capture, so the
        // captures have to outlast the owner until the call returns.
        living.reset();
        deliveredOn = QThread::currentThread();
    });
    gone.reset();
    EXPECT_EQ(captured.use_count(), 1) << "what a handler captured dies with its owner";

    promise.resolveRight(1);
    ASSERT_TRUE(waitUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

} // namespace
} // namespace quorvex::test
