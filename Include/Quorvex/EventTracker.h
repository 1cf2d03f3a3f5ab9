#pragma once

#include <QMap>
#include <QString>

namespace quorvex {

/// The host's analytics sink. Events arrive on the main thread.
class EventTracker {
public:
    virtual ~EventTracker() = default;

    virtual void trackEvent(const QString& name, const QMap<QString, QString>& parameters) = 0;
};

} // namespace quorvex
