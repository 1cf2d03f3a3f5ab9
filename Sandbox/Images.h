// Logos, avatars and the banner, drawn on request.
#pragma once

#include <string>

namespace quorvex::sandbox {

/// A PNG whose shape and colour follow from its name.
std::string drawImage(const std::string& name);

} // namespace quorvex::sandbox
