#pragma once

// What the measuring program and the measured ones agree on.

#include <QString>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace quorvex::bench {

inline constexpr char plainPhone[] = "+79001234567";
inline constexpr char password[] = "Sandbox123";

/// How many accounts share the phone whose list shows their logos.
inline constexpr int accountsWithLogos = 5;

/// The phone that so many accounts share.
inline QString phoneWithAccounts(int count)
{
    return QString("+7911%1").arg(count, 7, 10, QChar('0'));
}

/// Milliseconds on a clock that all processes share.
inline double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

/// A run that went wrong must give no figure.
inline void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace quorvex::bench
