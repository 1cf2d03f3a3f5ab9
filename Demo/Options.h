#pragma once

#include <QStringList>

namespace demo {

/// The demo's command line.
struct Options {
    QString flow;
    QString host;
    QString caFile;
    QString tourFolder;
    bool isVerbose = false;

    /// Ends the program on `--help` and on a mistake.
    static Options parse(const QStringList& arguments);
};

} // namespace demo
