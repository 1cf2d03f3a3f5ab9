#include "Platform/Kit/KitFixture.h"

namespace quorvex::test {
namespace {

const QString ellipsis = "…";

TEST(ShownPart, KeepsOrdinaryTextsAndCutsALongOneWhereACharacterEnds)
{
    const qsizetype most = kit::mostShownCharacters;
    const QString filler(most - 1, u'a');
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"", ""},
        {"Отправили проверочный код на +79001234567", "Отправили проверочный код на +79001234567"},
        {QString(most, u'9'), QString(most, u'9')},
        {QString(most + 1, u'9'), QString(most, u'9') + ellipsis},
        {QString(100'000, u'9'), QString(most, u'9') + ellipsis},
        {filler + "😀b", filler + ellipsis},             // a pair of surrogates
        {filler + "e\u0301b", filler + ellipsis},       // a letter and its accent
        {filler + "ab\u0301", filler + "a" + ellipsis}, // the accent comes only after the cut
        // Characters of several pairs, which the cut meets where a pair begins.
        {QString(most - 2, u'a') + "🇷🇺b", QString(most - 2, u'a') + ellipsis},              // a flag
        {QString(most - 2, u'a') + "👍🏽b", QString(most - 2, u'a') + ellipsis},        // a skin tone
        {QString(most - 3, u'a') + "👨\u200d👩\u200d👧b", QString(most - 3, u'a') + ellipsis}, // a family
        {QString(most - 4, u'a') + "🇷🇺b", QString(most - 4, u'a') + "🇷🇺" + ellipsis},
    };
    for (const auto& [text, shown] : cases) {
        const QString made = kit::shownPart(text);
        EXPECT_TRUE(made == shown) << "shows " << made.size() << " units ending in " << made.right(8).toStdString()
                                   << " of " << text.size() << " ending in " << text.right(12).toStdString();
    }
}

class LongTextTest : public KitTest {};

TEST_F(LongTextTest, ALabelLaysItsTextOutOnceForEachWidthAndOnlyItsBeginning)
{
    auto* label = screen->contentView()->add<kit::Label>("+" + QString(100'000, u'9'));
    user.waitUntilIdle();
    const int lineHeight = kit::lineHeight(kit::TextStyle::body);
    EXPECT_LE(label->height(), 100 * lineHeight);

    const qint64 before = kit::layoutsMade();
    int tallest = 0;
    for (int round = 0; round < 10; ++round) {
        for (const int width : {label->width(), 300, 352})
            tallest = std::max(tallest, label->heightForWidth(width));
        label->repaint();
    }
    EXPECT_LE(tallest, 100 * lineHeight);
    EXPECT_LE(kit::layoutsMade() - before, 3);
}

TEST_F(LongTextTest, RichTextKeepsTheBeginningOfALongTextOrOfManyParagraphs)
{
    // Each shown character might take a line of its own, and no more.
    const int mostHeight = kit::mostShownCharacters * kit::lineHeight(kit::TextStyle::caption1);
    for (const QString& html :
         {"<a href='x'>" + QString(100'000, u'9') + "</a>", QString("<p>a</p>").repeated(100'000)}) {
        const auto* rich = screen->contentView()->add<kit::RichText>(html);
        EXPECT_LT(rich->text().size(), 6 * kit::mostShownCharacters);
        EXPECT_TRUE(rich->text().contains(ellipsis));
        EXPECT_LE(rich->heightForWidth(300), mostHeight);
    }
}

} // namespace
} // namespace quorvex::test
