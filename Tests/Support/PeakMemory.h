#pragma once

// How much a piece of work raises the peak of the process's resident memory, as the kernel counts it.

#include <QtGlobal>

#include <functional>

namespace quorvex::test {

/// By how many bytes the peak of resident memory rose above what was resident before `work` ran, with what had been
/// freed handed back to the system first. Throws if the kernel lets the peak not be reset. Counts every thread's
/// memory, so nothing else should run meanwhile.
[[nodiscard]] qint64 peakRiseOf(const std::function<void()>& work);

} // namespace quorvex::test
