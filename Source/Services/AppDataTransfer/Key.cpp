/*
 * Locks the copied bytes in memory with mlock() and unlocks them on destruction.
 */
#include "Services/AppDataTransfer/Key.h"

#include <sys/mman.h>

namespace quorvex {

Key::Key(const QByteArray& bytes)
    : m_bytes(bytes.begin(), bytes.end())
{
    mlock(m_bytes.data(), m_bytes.size());
}

Key::~Key()
{
    munlock(m_bytes.data(), m_bytes.size());
}

} // namespace quorvex
