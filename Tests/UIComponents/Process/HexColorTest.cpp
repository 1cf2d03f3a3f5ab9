#include "UIComponents/Process/HexColor.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(HexColor, TakesThreeSixOrEightDigitsWithOrWithoutAHash)
{
    const std::pair<std::optional<QString>, const char*> cases[] = {
        {"#FF0000", "#ffff0000"},
        {"FF0000", "#ffff0000"},
        {"80FF0000", "#80ff0000"},
        {"#80ff0000", "#80ff0000"},
        {"F00", "#ffff0000"},
        {"#abc", "#ffaabbcc"},
        {"#12345", "none"},
        {"GG0000", "none"},
        {std::nullopt, "none"},
        {"", "none"},
        {"#", "none"},
        {"##F00", "none"},
        {"#FF00000G", "none"},
        {"1234567", "none"},
        {"123456789", "none"},
        {"red", "none"},
        {" F00", "none"},
        {"#FFFF0000FFFF", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<QColor> color = hexColor(text);
        EXPECT_EQ(color ? color->name(QColor::HexArgb) : QString("none"), expected)
            << text.value_or("absent").toStdString();
    }
}

} // namespace
} // namespace quorvex
