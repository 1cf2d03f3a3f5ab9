#include "Platform/Async/DispatchQueue.h"

#include "Platform/Async/Promise.h"
#include "Support/Waiting.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <latch>
#include <optional>
#include <string>
#include <thread>

namespace quorvex::test {
namespace {

/// Each case runs in a process of its own, which starts the threads of long work as it says: the threads start once
/// in a process, and the test's own may have started them.
void runInAProcessOfItsOwn()
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

int ownNice()
{
    return ::getpriority(PRIO_PROCESS, 0);
}

void setOwnNice(int nice)
{
    if (::setpriority(PRIO_PROCESS, 0, nice) == 0)
        return;
    std::fprintf(stderr, "The test could not set its own nice value to %d: %s\n", nice, std::strerror(errno));
    std::_Exit(100);
}

/// The nice value of a thread of long work.
int niceOfLongWork()
{
    const Promise<int> nice;
    DispatchQueue::background().async([nice] { nice.resolveRight(ownNice()); });
    return valueOf(nice);
}

/// A nice value as the code that a process exits with, which may not be negative.
int asExitCode(int nice)
{
    return nice + 20;
}

TEST(DispatchQueue, LongWorkStepsTenAboveTheThreadThatStartsIt)
{
    runInAProcessOfItsOwn();
    // The rows are as at nice 0, and are moved up by the nice value at which the test starts, if it is above 0, and
    // held at 19: unprivileged, a thread may raise its nice value and not lower it.
    const int start = ownNice();
    if (start >= 10)
        GTEST_SKIP() << "The test starts at nice " << start
                     << ", where the threads of long work are at 19 in every row";
    const auto moved = [start](int nice) { return std::min(nice + std::max(start, 0), 19); };
    const struct {
        int mainNice;
        std::optional<int> startersNice; ///< Of a thread of its own that starts the queue, if not the main thread.
        int longWorkNice;
    } rows[] = {
        {0, std::nullopt, 10},
        {5, std::nullopt, 15},
        {12, std::nullopt, 19},
        {19, std::nullopt, 19},
        {0, 5, 15},
        {0, 14, 19},
        {5, 0, 10},
    };
    for (const auto& row : rows) {
        const int mainNice = moved(row.mainNice);
        const int startersNice = moved(row.startersNice.value_or(row.mainNice));
        SCOPED_TRACE(testing::Message() << "main thread at " << mainNice << ", starter at " << startersNice);
        const auto startAndTell = [&] {
            // The starter comes first, so that it may stay below the main thread.
            std::latch mainIsSet(1);
            std::thread starter;
            if (row.startersNice) {
                starter = std::thread([&] {
                    mainIsSet.wait();
                    setOwnNice(startersNice);
                    DispatchQueue::background();
                });
            }
            setOwnNice(mainNice);
            mainIsSet.count_down();
            if (starter.joinable())
                starter.join();
            const int nice = niceOfLongWork();
            // The main thread keeps its own.
            std::_Exit(ownNice() == mainNice ? asExitCode(nice) : 101);
        };
        EXPECT_EXIT(startAndTell(), testing::ExitedWithCode(asExitCode(moved(row.longWorkNice))), "");
    }
}

/// Lets every call of setpriority in this thread, and in those that it starts from now on, fail as refused.
void refuseSetPriority()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_setpriority, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = static_cast<unsigned short>(std::size(filter)), .filter = filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0)
        return;
    std::fprintf(stderr, "The test could not filter its calls with seccomp: %s\n", std::strerror(errno));
    std::_Exit(100);
}

TEST(DispatchQueue, LongWorkThatMayNotStepDownWarnsOnce)
{
    runInAProcessOfItsOwn();
    if (::prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0 && errno == EINVAL)
        GTEST_SKIP() << "This kernel has no seccomp, with which the test refuses the step";
    const int start = ownNice();
    const auto startRefused = [start] {
        refuseSetPriority();
        static std::atomic<int> warnings = 0;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && qstrcmp(context.category, "ru.zel.sdk.auth.Threads") == 0)
                ++warnings;
            std::fprintf(stderr, "%s: %s\n", context.category, qPrintable(message));
        });
        // Both threads have started once each holds a task until the other has one.
        std::latch bothBusy(2);
        for (int i = 0; i < 2; ++i)
            DispatchQueue::background().async([&bothBusy] { bothBusy.arrive_and_wait(); });
        bothBusy.wait();
        std::_Exit(warnings + (niceOfLongWork() == start ? 0 : 10));
    };
    EXPECT_EXIT(startRefused(), testing::ExitedWithCode(1),
                "ru\\.zel\\.sdk\\.auth\\.Threads: The threads of long work could not step down to nice "
                    + std::to_string(std::min(start + 10, 19)) + " \\(.+\\)");
}

} // namespace
} // namespace quorvex::test
