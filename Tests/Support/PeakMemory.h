#pragma once

// How much a piece of work raises the peak of the process's resident memory, as the kernel counts it.

#include <QtGlobal>

#include <functional>

namespace quorvex::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool isUnderAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool isUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool isUnderAddressSanitizer = false;
#endif
/// Whether the peak measures what the code holds: AddressSanitizer adds to each allocation an eighth of shadow and
/// padding, and keeps what is freed for a while.
inline constexpr bool peakMeasuresTheCode = !isUnderAddressSanitizer;

/// Sets the peak of resident memory back to what is resident now. Throws if the kernel does not let it.
void resetPeakMemory();

/// By how many bytes the peak of resident memory rose above what was resident before `work` ran, with what had been
/// freed handed back to the system first. Throws if the peak cannot be reset. Counts every thread's memory, so nothing
/// else should run meanwhile.
[[nodiscard]] qint64 peakRiseOf(const std::function<void()>& work);

} // namespace quorvex::test
