/*
 * Matches a text against a pattern with groups, fills the groups into a template and deletes from
 * the result what the cleaner matches. phoneMasker builds such a masker for a phone by putting the
 * calling code into the template.
 */
#include "UIComponents/PhoneMask/StringMasker.h"

#include <stdexcept>

namespace quorvex {
namespace {

QString fillTemplate(const QString& maskTemplate, const QRegularExpressionMatch& match)
{
    QString filled;
    for (qsizetype i = 0; i < maskTemplate.size(); ++i) {
        if (maskTemplate[i] == '$' && i + 1 < maskTemplate.size() && maskTemplate[i + 1].isDigit())
            filled += match.captured(maskTemplate[++i].digitValue());
        else
            filled += maskTemplate[i];
    }
    return filled;
}

} // namespace

StringMasker::StringMasker(const QString& parsePattern, QString maskTemplate,
                           const std::optional<QString>& cleanerPattern)
    : m_parser(parsePattern, QRegularExpression::MultilineOption)
    , m_template(std::move(maskTemplate))
    , m_cleaner(cleanerPattern)
{
    if (!m_parser.isValid())
        throw std::invalid_argument(m_parser.errorString().toStdString());
}

StringMasker StringMasker::phoneMasker(QString regionCode, const QString& parsePattern, const QString& phoneTemplate,
                                       const QString& cleanerTemplate)
{
    try {
        return {parsePattern, '+' + regionCode.remove('+') + ' ' + phoneTemplate, cleanerTemplate};
    } catch (const std::invalid_argument&) {
        // Used if the pattern does not compile. This one matches only dots and whitespace, so
        // digits come back from mask unchanged and without a calling code.
        return {R"(^[.\s]+$)", phoneTemplate, cleanerTemplate};
    }
}

StringMasker::MaskedString StringMasker::mask(const QString& input) const
{
    const QRegularExpressionMatch match = m_parser.match(input);
    if (!match.hasMatch())
        return {input, input};
    QString masked = fillTemplate(m_template, match);
    // Groups that matched nothing were filled in as empty texts. With the cleaner of the phone
    // masks and no digits, "+7 ()" and its trailing blanks shrink to "+7".
    if (m_cleaner)
        masked.remove(*m_cleaner);
    return {input, masked};
}

} // namespace quorvex
