#pragma once

#include <QString>

#include <vector>

namespace quorvex {

/// An access right that an application asks for, with the lines that describe it to the user.
struct Scope {
    QString id;
    std::vector<QString> titles;

    bool operator==(const Scope&) const = default;
};

} // namespace quorvex
