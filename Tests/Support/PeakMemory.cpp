/*
 * Measures the peak through procfs: it notes the resident size, resets the kernel's high-water
 * mark, runs the work and subtracts.
 */
#include "Support/PeakMemory.h"

#include <QFile>

#include <malloc.h>

#include <stdexcept>

namespace quorvex::test {
namespace {

/// A field of `/proc/self/status` in bytes, where the kernel gives it in KiB.
qint64 statusBytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("the process's status cannot be read");
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value follows the colon, padded and with a unit: "VmRSS:   2048 kB" gives 2,097,152.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    throw std::runtime_error("the process's status has no " + field.toStdString());
}

} // namespace

void resetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        throw std::runtime_error("the peak of resident memory cannot be reset");
}

qint64 peakRiseOf(const std::function<void()>& work)
{
    // Freed pages still resident would raise `before`, and the work could reuse them without
    // showing a rise.
    malloc_trim(0);
    const qint64 before = statusBytes("VmRSS");
    resetPeakMemory();
    work();
    return statusBytes("VmHWM") - before;
}

} // namespace quorvex::test
