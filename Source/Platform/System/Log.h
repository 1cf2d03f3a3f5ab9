#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace quorvex {

/// One category of the library's log. It writes to Qt's logging, under "ru.zel.sdk.auth." and the category's name.
class Log {
public:
    explicit Log(const char* category);

    void info(const QString& message) const;

private:
    QByteArray m_name; // The category only points at its name.
    QLoggingCategory m_category;
};

} // namespace quorvex
