#include "Platform/System/Localized.h"

#include <QCoreApplication>

#include <string_view>

namespace quorvex {
namespace {

struct TableEntry {
    std::string_view key;
    const char* value;
};

constexpr TableEntry frameworkStrings[] = {
#include <Strings.inc>
};

} // namespace

QString Localized::text() const
{
    const bool isOurs = table == StringsTable::framework;
    // Qt answers with the source text when no translator knows it.
    if (QString translated = QCoreApplication::translate(isOurs ? "Quorvex" : "Host", key); translated != key)
        return translated;
    for (const TableEntry& entry : frameworkStrings) {
        if (isOurs && entry.key == key)
            return QString::fromUtf8(entry.value);
    }
    return QString::fromUtf8(defaultValue);
}

QString Localized::format(const QStringList& arguments) const
{
    return fillPlaceholders(text(), arguments);
}

QString fillPlaceholders(const QString& pattern, const QStringList& arguments)
{
    // Found in place rather than split: a consent fills one pattern for each of thousands of rights.
    static const QString placeholder = QStringLiteral("%@");
    qsizetype length = pattern.size();
    for (const QString& argument : arguments)
        length += argument.size();
    QString filled;
    filled.reserve(length); // Enough where each argument fills one placeholder, as it mostly does.
    qsizetype from = 0;
    qsizetype used = 0;
    for (qsizetype at = pattern.indexOf(placeholder); at >= 0; at = pattern.indexOf(placeholder, from)) {
        filled += QStringView(pattern).sliced(from, at - from);
        filled += used < arguments.size() ? arguments[used] : placeholder;
        ++used;
        from = at + placeholder.size();
    }
    filled += QStringView(pattern).sliced(from);
    return filled;
}

} // namespace quorvex
