#pragma once

// Everything that the demo tells the library about itself. Each function that makes a `Config` also sets the
// `Deployment`.

#include <Quorvex/Quorvex.h>

#include <Sandbox/Sandbox.h>

namespace demo {

inline QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

/// For the embedded sandbox, with every provider and the migration switched on.
[[nodiscard]] quorvex::Config configure(const quorvex::sandbox::Sandbox& sandbox);

/// For another service. Throws `std::runtime_error` if the key in the environment or the certificate is unusable.
[[nodiscard]] quorvex::Config configure(const QString& host, const QString& caFile);

[[nodiscard]] quorvex::Customization makeCustomization();

} // namespace demo
