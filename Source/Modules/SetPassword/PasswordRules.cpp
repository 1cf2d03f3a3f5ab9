#include "Modules/SetPassword/PasswordRules.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quorvex::PasswordRules {
namespace {

bool hasScalar(const QString& text, bool (*matches)(char32_t))
{
    return std::ranges::any_of(text.toUcs4(), matches);
}

bool isIllegal(char32_t scalar)
{
    return (scalar < U'!' || scalar > U'~') && !QChar::isDigit(scalar);
}

} // namespace

bool isLongEnough(const QString& password)
{
    return password.size() >= minLength;
}

bool hasBothCases(const QString& password)
{
    return hasScalar(password, QChar::isUpper) && hasScalar(password, QChar::isLower);
}

bool hasNumber(const QString& password)
{
    return hasScalar(password, QChar::isNumber);
}

bool isTooLong(const QString& password)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, password);
    int length = 0;
    while (characters.toNextBoundary() > 0)
        ++length;
    return length > maxLength;
}

bool hasIllegalCharacters(const QString& password)
{
    return hasScalar(password, isIllegal);
}

bool isCorrect(const QString& password)
{
    return isLongEnough(password) && hasBothCases(password) && hasNumber(password) && !isTooLong(password)
           && !hasIllegalCharacters(password);
}

} // namespace quorvex::PasswordRules
