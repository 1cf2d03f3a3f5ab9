#pragma once

// Queries whose values reach the server as they were given. `QUrlQuery` leaves "+" and other delimiters unencoded.

#include <QString>

#include <string_view>
#include <utility>
#include <vector>

namespace quorvex {

/// The characters that may stand unencoded in a query's name or value: none that RFC 3986 reserves but "/" and "?".
inline constexpr std::string_view rfc3986URLQueryAllowed =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/?";

/// Names and values, unencoded.
using QueryItems = std::vector<std::pair<QString, QString>>;

/// "name=value&name=value" for `QUrl::setQuery`, with all but `rfc3986URLQueryAllowed` percent-encoded as UTF-8.
[[nodiscard]] QString percentEncodedQuery(const QueryItems& items);

} // namespace quorvex
