#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace quorvex {

/// Lays a text out by a regular expression with groups and a template that names them "$1" to "$9".
class StringMasker {
public:
    struct MaskedString {
        QString original;
        QString masked;
    };

    /// The matches of `cleanerPattern` are deleted from the filled template.
    /// Throws `std::invalid_argument` if `parsePattern` does not compile.
    StringMasker(const QString& parsePattern, QString maskTemplate, const std::optional<QString>& cleanerPattern);

    /// A masker that puts "+", the calling code and a blank before `phoneTemplate`.
    [[nodiscard]] static StringMasker phoneMasker(QString regionCode, const QString& parsePattern,
                                                  const QString& phoneTemplate, const QString& cleanerTemplate);

    [[nodiscard]] QString parsePattern() const { return m_parser.pattern(); }

    /// What lies outside the first match is dropped. Without a match the text stays as it is.
    [[nodiscard]] MaskedString mask(const QString& input) const;

private:
    QRegularExpression m_parser;
    QString m_template;
    std::optional<QRegularExpression> m_cleaner;
};

} // namespace quorvex
