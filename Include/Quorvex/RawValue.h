#pragma once

// Enumerations that have a text on the wire. Beside each stands `rawValues`, which lists the texts in the cases' order.

#include <QString>

#include <optional>

namespace quorvex {

template <class Enum>
concept RawRepresentable = requires(Enum value)
{
    rawValues(value);
};

template <RawRepresentable Enum>
QString rawValue(Enum value)
{
    return QString::fromLatin1(rawValues(value).at(static_cast<std::size_t>(value)));
}

/// The case whose text is exactly `text`, if there is one.
template <RawRepresentable Enum>
std::optional<Enum> fromRawValue(const QString& text)
{
    const auto texts = rawValues(Enum{});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (text == QLatin1String(texts[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace quorvex
