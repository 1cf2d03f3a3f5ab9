#include "Platform/Async/MainThread.h"

#include <QPointer>

namespace quorvex {
namespace {

/// Holds work as a child of its owner, so that both die together and on the main thread.
class KeptWork final : public QObject {
public:
    KeptWork(QObject* owner, std::function<void()> work)
        : QObject(owner)
        , m_work(std::move(work))
    {
    }

    void runAndDelete()
    {
        const auto work = std::move(m_work);
        delete this;
        work();
    }

private:
    std::function<void()> m_work;
};

} // namespace

std::function<void()> bindToMain(QObject* owner, std::function<void()> work)
{
    // Other threads only copy the guard; it is read on the main thread alone.
    return [kept = QPointer(new KeptWork(owner, std::move(work)))] {
        DispatchQueue::main().async([kept] {
            if (kept)
                kept->runAndDelete();
        });
    };
}

void postToMain(QObject* owner, std::function<void()> work)
{
    bindToMain(owner, std::move(work))();
}

} // namespace quorvex
