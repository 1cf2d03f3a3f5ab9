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

TEST(HeightsByWidth, MeasuresEachWidthOnceAndKeepsTheLatestFour)
{
    kit::HeightsByWidth heights;
    std::vector<int> measured;
    const auto heightAt = [&](int width) {
        return heights.at(width, [&](int wanted) {
            measured.push_back(wanted);
            return wanted * 2;
        });
    };
    // Asked in this order, the list measures only widths that it does not hold: 100 again after 100 and 300, and 200
    // again only once four others have come after it.
    for (const int width : {100, 200, 100, 300, 400, 500, 100, 200, 500})
        EXPECT_EQ(heightAt(width), width * 2) << width;
    EXPECT_EQ(measured, (std::vector{100, 200, 300, 400, 500, 200}));
    EXPECT_EQ(heights.find(300), std::nullopt); // the oldest, dropped for 200
    EXPECT_EQ(heights.find(400), 800);
    heights.clear();
    EXPECT_EQ(heights.find(500), std::nullopt);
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

TEST_F(LongTextTest, AListRowLaysItsTextsOutOnceForEachWidth)
{
    const QString lines(5'000, u'\n');
    auto* list = screen->contentView()->add<kit::ListView>();
    list->setRows({{.caption = "Имя", .title = "Строки" + lines},
                   {.caption = "Почта", .title = "lines@example.com" + lines, .subtitle = "+7900" + lines}});
    user.waitUntilIdle();

    const qint64 before = kit::layoutsMade();
    QWidget* window = list->window();
    for (const int width : {360, 440, 400}) {
        window->resize(width, window->height());
        user.waitUntilIdle();
        for (int round = 0; round < 10; ++round) {
            for (const int asked : {list->width(), 300, 352})
                (void)list->heightForWidth(asked);
            list->repaint();
        }
    }
    // Three texts at each of the three widths that the list took, each laid out once.
    EXPECT_LE(kit::layoutsMade() - before, 3 * 3);
}

TEST_F(LongTextTest, OfManyParagraphsOnlyThoseInSightAreLaidOut)
{
    QStringList texts;
    for (int i = 0; i < 20'000; ++i)
        texts << QString("— право %1").arg(i);
    auto* list = screen->contentView()->add<kit::ListView>();
    const qint64 before = kit::layoutsMade();
    list->setParagraphs(texts, kit::Space::single);
    user.waitUntilIdle();
    list->repaint();
    EXPECT_LT(kit::layoutsMade() - before, 100);

    // Out of sight each paragraph counts as a line at least, and only what is in sight has its true height.
    const int line = kit::lineHeight(kit::TextStyle::body);
    EXPECT_GE(list->height(), 20'000 * line);
    const QModelIndex first = list->model()->index(0, 0);
    EXPECT_EQ(list->visualRect(first).height(), line);
    EXPECT_EQ(list->visualRect(first.siblingAtRow(1)).height(), kit::Space::single + line);
}

TEST_F(LongTextTest, OfManyRowsOnlyThoseInSightAreMade)
{
    int made = 0;
    const auto makeRow = [&made](int index) {
        ++made;
        return kit::ListRow{
            .identifier = QString::number(index), .title = QString("Аккаунт %1").arg(index), .onPress = [] {}};
    };
    auto* list = screen->contentView()->add<kit::ListView>();
    list->setSections(
        {{.title = "Аккаунты", .rows = {{.title = "Сначала"}}, .rowsMadeLater = 20'000, .makeRow = makeRow}});
    user.waitUntilIdle();
    list->repaint();
    EXPECT_LT(made, 100);
    EXPECT_EQ(list->focusPolicy(), Qt::TabFocus); // The rows made later can be pressed.

    // Each row not yet made passes for as high as the first of them; one is made when it is asked for.
    const QModelIndex header = list->model()->index(0, 0);
    EXPECT_GE(list->height(), 20'000 * list->visualRect(header.siblingAtRow(2)).height());
    EXPECT_EQ(header.siblingAtRow(20'001).data().toString(), "Аккаунт 19999");
    EXPECT_EQ(header.siblingAtRow(1).data().toString(), "Сначала");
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
