/*
 * Looks up texts for the user and fills their "%@" placeholders. A lookup asks the installed
 * translators first, then the built-in table for framework texts only, and ends at the default
 * value. Filling records where the placeholders begin and then copies the pattern around them, so
 * an argument that itself holds "%@" is not expanded.
 */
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

// A translation identical to its key counts as missing, so the search goes on.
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
    return PlaceholderPattern(pattern).filled(arguments);
}

namespace {

const QString placeholder = QStringLiteral("%@");

} // namespace

PlaceholderPattern::PlaceholderPattern(QString pattern)
    : m_pattern(std::move(pattern))
{
    // Each search resumes past the last match, so matches cannot overlap: "%@ of %@" gives 0 and
    // 6.
    for (qsizetype at = m_pattern.indexOf(placeholder); at >= 0;
         at = m_pattern.indexOf(placeholder, at + placeholder.size()))
        m_placeholders.append(at);
}

QString PlaceholderPattern::filled(const QStringList& arguments) const
{
    qsizetype length = m_pattern.size();
    for (const QString& argument : arguments)
        length += argument.size();
    QString filled;
    filled.reserve(length); // Enough where each argument fills one placeholder, as it mostly does.
    qsizetype from = 0;
    // One argument "3" turns "%@ of %@" into "3 of %@"; arguments beyond the last placeholder are
    // ignored.
    for (qsizetype used = 0; used < m_placeholders.size(); ++used) {
        const qsizetype at = m_placeholders[used];
        filled += QStringView(m_pattern).sliced(from, at - from);
        filled += used < arguments.size() ? arguments[used] : placeholder;
        from = at + placeholder.size();
    }
    filled += QStringView(m_pattern).sliced(from);
    return filled;
}

} // namespace quorvex
