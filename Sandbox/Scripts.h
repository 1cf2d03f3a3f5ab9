// The scripts that wait for their requests.
#pragma once

#include "Server.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace quorvex::sandbox {

/// Thread-safe.
class Scripts {
public:
    ScriptId add(Script script);
    bool wasReached(ScriptId id) const;
    void release(ScriptId id);
    void clear();
    /// Ends all waiting, now and later.
    void stop();

    /// Finds the script for a request and waits as long as it says. A request without one gets the empty script.
    Script play(const Call& call);

private:
    struct Entry : Script {
        bool reached = false;
    };

    Entry* take(const std::string& path);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_entries;
    bool m_stopped = false;
};

} // namespace quorvex::sandbox
