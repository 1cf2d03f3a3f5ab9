#include "Modules/SetEmail/EmailCheck.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(EmailCheck, WantsSixCharactersAndAnAddressAnywhereAmongThem)
{
    for (const char* text : {"a@b.cd", "first.last+tag@mail.example.com", "write to a@b.c please", "иван1@example.com"})
        EXPECT_TRUE(isAcceptableEmail(text)) << text;
    for (const char* text : {"", "a@b.c", "name@example", "@example.com", "ivan@почта.рф", "name@-example.com"})
        EXPECT_FALSE(isAcceptableEmail(text)) << text;
}

} // namespace
} // namespace quorvex
