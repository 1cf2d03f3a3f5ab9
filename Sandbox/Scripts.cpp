#include "Scripts.h"

namespace quorvex::sandbox {

ScriptId Scripts::add(Script script)
{
    const std::lock_guard lock(m_mutex);
    m_entries.push_back({std::move(script)});
    return ScriptId{m_entries.size() - 1};
}

bool Scripts::wasReached(ScriptId id) const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.at(static_cast<size_t>(id)).reached;
}

void Scripts::release(ScriptId id)
{
    const std::lock_guard lock(m_mutex);
    m_entries.at(static_cast<size_t>(id)).hold = false;
    m_changed.notify_all();
}

void Scripts::clear()
{
    const std::lock_guard lock(m_mutex);
    for (Entry& entry : m_entries) {
        entry.times = 0;
        entry.hold = false;
    }
    m_changed.notify_all();
}

void Scripts::stop()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

Script Scripts::play(const Call& call)
{
    std::unique_lock lock(m_mutex);
    const Entry* entry = take(call.path);
    if (!entry)
        return {};
    m_changed.wait(lock, [&] { return m_stopped || (!entry->hold && entry->delivery != Delivery::Never); });
    m_changed.wait_for(lock, entry->delay, [&] { return m_stopped; });
    if (m_stopped)
        return {.delivery = Delivery::Drop};
    return *entry;
}

Scripts::Entry* Scripts::take(const std::string& path)
{
    Entry* taken = nullptr;
    for (Entry& entry : m_entries) {
        if (entry.times <= 0 || !path.ends_with(entry.pathSuffix))
            continue;
        if (entry.skip > 0) {
            --entry.skip;
        } else if (!taken) {
            taken = &entry;
            --entry.times;
            entry.reached = true;
        }
    }
    return taken;
}

} // namespace quorvex::sandbox
