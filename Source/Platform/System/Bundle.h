#pragma once

#include <QString>

#include <optional>

namespace quorvex {

/// What a program or library says about itself.
struct Bundle {
    std::optional<QString> name;
    std::optional<QString> shortVersion;
    std::optional<QString> identifier;

    /// This library.
    static Bundle framework();

    /// The host, as it describes itself to `QCoreApplication`. It has an identifier, such as "com.example.Shop", if it
    /// has set its organization's domain.
    static Bundle main();
};

} // namespace quorvex
