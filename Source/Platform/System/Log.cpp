/*
 * Writes info messages to a logging category under a fixed prefix.
 */
#include "Platform/System/Log.h"

namespace quorvex {

// The category keeps a pointer into `m_name`, which must therefore outlive it unchanged.
Log::Log(const char* category)
    : m_name(QByteArray("ru.zel.sdk.auth.") + category)
    , m_category(m_name.constData())
{
}

void Log::info(const QString& message) const
{
    qCInfo(m_category).noquote() << message;
}

} // namespace quorvex
