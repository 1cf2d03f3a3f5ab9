#pragma once

#include <QString>

#include <optional>

namespace quorvex {

/// Profiles the device for the service's fraud checks when a process starts. The library has no profiling of its own;
/// a host that has one puts it into the `Deployment`. It is called on pool threads, possibly on several at once.
class SessionProfiler {
public:
    enum class EventType { accountChange = 2, login = 3, enrollment = 6, passwordRecovery = 7 };

    virtual ~SessionProfiler() = default;

    /// Returns the profiled session id, which the host gets back with the access token.
    virtual QString profileApp(EventType eventType, const std::optional<QString>& uid, const QString& sessionId) = 0;
};

} // namespace quorvex
