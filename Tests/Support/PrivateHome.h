#pragma once

#include <QTemporaryDir>

namespace quorvex::test {

/// Points the process's settings, caches and data at a folder of its own, which goes when the tests end.
class PrivateHome {
public:
    PrivateHome();

private:
    QTemporaryDir m_folder;
};

} // namespace quorvex::test
