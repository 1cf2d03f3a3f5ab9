#include "Modules/SetEmail/EmailCheck.h"

#include <QRegularExpression>

namespace quorvex {

bool isAcceptableEmail(const QString& text)
{
    constexpr qsizetype minLength = 6;
    static const QRegularExpression emailRegex(
        R"([a-zA-Z0-9\+\.\_\%\-\+]{1,256}\@[a-zA-Z0-9][a-zA-Z0-9\-]{0,64}(\.[a-zA-Z0-9][a-zA-Z0-9\-]{0,25})+)");
    return text.size() >= minLength && text.contains(emailRegex);
}

} // namespace quorvex
