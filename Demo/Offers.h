#pragma once

#include <QString>

#include <vector>

namespace demo {

class Host;

/// Something that the demo offers: a button in its window and, if it needs no signed-in user, a name for `--flow`.
struct Offer {
    QString name;
    QString title;
    void (*begin)(Host&);
    bool needsUser = false;
    /// The sandbox has to play the other side.
    bool needsSandbox = false;
};

[[nodiscard]] const std::vector<Offer>& offers();

} // namespace demo
