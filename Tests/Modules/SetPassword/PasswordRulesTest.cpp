#include "Modules/SetPassword/PasswordRules.h"

#include "Support/Waiting.h"

#include <gtest/gtest.h>

namespace quorvex::PasswordRules {
namespace {

QString faultsOf(const QString& password)
{
    QStringList faults{isLongEnough(password) ? "" : "short", hasBothCases(password) ? "" : "cases",
                       hasNumber(password) ? "" : "number", isTooLong(password) ? "long" : "",
                       hasIllegalCharacters(password) ? "illegal" : ""};
    faults.removeAll("");
    return faults.join(' ');
}

TEST(PasswordRules, CountAndClassifyCharacters)
{
    const QString wideDigit = "𝟙"; // One character in two UTF-16 units.
    const std::pair<QString, QString> cases[] = {
        {"", "short cases number"},
        {"Abcdef1", "short"},
        {"Abcdefg1", ""},
        {"abcdefg1", "cases"},
        {"ABCDEFG1", "cases"},
        {"Abcdefgh", "number"},
        {"Aa1!/:@[`{~", ""},
        {"Abcd efg1", "illegal"},
        {"Пароль123", "illegal"},
        {"Abcdefg²", "illegal"},
        {"Abcdefg٣", ""},
        {"Ab" + wideDigit.repeated(3), ""},
        {"Ab" + wideDigit.repeated(254), ""},
        {"Ab" + wideDigit.repeated(255), "long"},
        {"Ab1" + QString("e\u0301").repeated(253), "illegal"},
    };
    for (const auto& [password, faults] : cases) {
        SCOPED_TRACE(password.toStdString());
        EXPECT_EQ(faultsOf(password), faults);
        EXPECT_EQ(isCorrect(password), faults.isEmpty());
    }
}

} // namespace
} // namespace quorvex::PasswordRules
