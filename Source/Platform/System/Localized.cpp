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
    const QStringList pieces = pattern.split("%@");
    QString filled = pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        filled += arguments.value(i - 1, "%@") + pieces[i];
    return filled;
}

} // namespace quorvex
