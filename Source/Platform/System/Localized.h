#pragma once

#include <QString>
#include <QStringList>

namespace quorvex {

/// Whose strings table a text is looked up in. To a `QTranslator`, the table is the context and the key is the source.
enum class StringsTable {
    framework, ///< Context "Quorvex"; then the library's own table; then the default value.
    host,      ///< Context "Host"; then the default value.
};

/// A text for the user: its key beside its default value. It is looked up each time it is read.
///
///     constexpr Localized title{"EnterIdentifier.title", "Вход"};
///     label->setText(title);
struct Localized {
    const char* key;
    const char* defaultValue;
    StringsTable table = StringsTable::framework;

    [[nodiscard]] QString text() const;
    operator QString() const { return text(); }

    /// The text with its "%@" placeholders filled, as by `fillPlaceholders`.
    [[nodiscard]] QString format(const QStringList& arguments) const;
    [[nodiscard]] QString format(const QString& argument) const { return format(QStringList{argument}); }
};

/// Replaces each "%@" of `pattern` by the next argument, literally and in one pass. Nothing else is interpreted, and
/// a placeholder without an argument stays as it is.
[[nodiscard]] QString fillPlaceholders(const QString& pattern, const QStringList& arguments);

/// A pattern whose placeholders are found once, for filling it as `fillPlaceholders` does many times over: a consent
/// fills one for each of thousands of rights.
class PlaceholderPattern {
public:
    explicit PlaceholderPattern(QString pattern);

    [[nodiscard]] QString filled(const QStringList& arguments) const;

private:
    QString m_pattern;
    QList<qsizetype> m_placeholders; ///< Where each "%@" begins.
};

} // namespace quorvex
