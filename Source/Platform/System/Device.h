#pragma once

#include <QString>

namespace quorvex {

/// The machine that the library runs on.
struct Device {
    /// The kinds of device that the identity service tells apart. It has none for a desktop other than a Mac.
    enum class Idiom { unspecified = -1, phone, pad, tv, carPlay, mac = 5 };

    QString systemName;
    QString systemVersion;
    Idiom idiom = Idiom::unspecified;

    static Device current();
};

} // namespace quorvex
