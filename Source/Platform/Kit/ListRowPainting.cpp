/*
 * Measures and paints a list's rows, headers and paragraphs. Both tasks go through `partsOf`,
 * which divides the width, and `textsOf`, which lists the texts with their heights, so a change to
 * either affects both. A height is a cheap estimate until `measure` has run for that width; from
 * then on the exact one is returned. Heights are kept by width, so `forget` has to follow a change
 * to the row.
 */
#include "Platform/Kit/ListRowPainting.h"

#include <QPainter>

#include <functional>

namespace quorvex::kit {
namespace {

constexpr int rowIconSize = 44;
constexpr int rowAccessorySize = 24;
constexpr int rowPadding = 13;
constexpr int iconPadding = 10;

/// The places of a row's parts. Only those at the sides have their final height.
struct RowParts {
    QRect icon;
    QRect text;
    QRect picture;
    QRect tag;
    QRect accessory;
};

bool hasIcon(const ListRow& row)
{
    return !row.icon.isNull() || !row.iconText.isEmpty();
}

// The text starts with the whole width between the margins, and the other parts take their share
// of it. The order of the calls is the order on screen: the accessory is outermost, then the tag,
// then the picture. Parts that the row lacks stay empty rectangles.
RowParts partsOf(const ListRow& row, const QRect& rect)
{
    RowParts parts{.text = rect.adjusted(Space::margin, 0, -Space::margin, 0)};
    const auto topFor = [&](int height) { return rect.top() + (rect.height() - height) / 2; };
    const auto takeRight = [&](int width, int height) {
        // `QRect::right()` is the last pixel inside, hence the + 1: with a right of 299, a part 24
        // wide covers 276 to 299.
        const QRect taken(parts.text.right() + 1 - width, topFor(height), width, height);
        parts.text.setRight(taken.left() - Space::single);
        return taken;
    };
    if (hasIcon(row)) {
        parts.icon = {parts.text.left(), topFor(rowIconSize), rowIconSize, rowIconSize};
        parts.text.setLeft(parts.icon.right() + Space::double_);
    }
    if (row.accessory != ListRow::Accessory::none)
        parts.accessory = takeRight(rowAccessorySize, rowAccessorySize);
    // At most half the row, so that a long tag leaves room for the title.
    if (!row.tag.isEmpty())
        parts.tag = takeRight(std::min(rect.width() / 2, textWidth(row.tag, TextStyle::caption1) + Space::triple),
                              Space::quadruple);
    if (!row.picture.isNull()) {
        // Scales up as well as down. A row 400 wide has room for 100 x 24: a 300 x 60 picture
        // becomes 100 x 20, and a 40 x 12 one 80 x 24.
        const QSize size = row.picture.size().scaled(rowPictureRoom(rect.width()), Qt::KeepAspectRatio);
        parts.picture = takeRight(size.width(), size.height());
    }
    return parts;
}

struct RowText {
    QString text;
    TextStyle style;
    Color color;
    bool wraps;
    int height;
    size_t slot; ///< Which of the row's kept layouts is this text's.
};

/// The height of a text that wraps: the `slot`th text of a row, `text` in `style` at `width`.
using WrappedHeight = std::function<int(size_t slot, const QString& text, TextStyle style, int width)>;

// Empty texts are left out, but the others keep their slots: the title is 1 with or without a
// caption, and so finds the same kept layout in `measure` and `paint`.
std::vector<RowText> textsOf(const ListRow& row, int width, const WrappedHeight& wrappedHeight)
{
    std::vector<RowText> texts;
    const auto add = [&](size_t slot, const QString& text, TextStyle style, Color color, bool wraps) {
        if (!text.isEmpty())
            texts.push_back(
                {text, style, color, wraps, wraps ? wrappedHeight(slot, text, style, width) : lineHeight(style), slot});
    };
    add(0, row.caption.toUpper(), TextStyle::overline, Color::secondary, !hasIcon(row));
    add(1, row.title, TextStyle::body, row.isDimmed ? Color::secondary : Color::primary, !hasIcon(row));
    add(2, row.subtitle, TextStyle::caption1, Color::secondary, true);
    return texts;
}

int totalHeightOf(const std::vector<RowText>& texts)
{
    int height = 0;
    for (const RowText& text : texts)
        height += text.height;
    return height;
}

/// The height of a row whose texts are as high as `wrappedHeight` says.
int heightOf(const ListRow& row, int width, const WrappedHeight& wrappedHeight)
{
    const auto textsHeight = [&] {
        // The height of 1 is a filler, as just the width of the text is read from the parts.
        return totalHeightOf(textsOf(row, partsOf(row, {0, 0, width, 1}).text.width(), wrappedHeight));
    };
    if (!hasIcon(row))
        return textsHeight() + 2 * rowPadding;
    // Without a subtitle the texts are not looked at, and the row is 44 + 2 * 10 = 64 high. With
    // one, texts 50 high make it 70.
    return std::max(rowIconSize, row.subtitle.isEmpty() ? 0 : textsHeight()) + 2 * iconPadding;
}

int estimatedHeight(size_t, const QString& text, TextStyle style, int width)
{
    return estimatedTextHeight(text, style, width);
}

void paintAccessory(QPainter& painter, const QRect& rect, ListRow::Accessory accessory, const QWidget* list)
{
    if (accessory == ListRow::Accessory::checkmark)
        image("ic_ok_m").paint(painter, rect, color(Color::tint, list));
    else if (accessory != ListRow::Accessory::none)
        image(accessory == ListRow::Accessory::link ? "link" : "disclosure")
            .paint(painter, rect, color(Color::ghost, list));
}

} // namespace

QSize rowPictureRoom(int width)
{
    return {width / 4, rowAccessorySize};
}

RowLayout::RowLayout(Kind kind)
    : m_kind(kind)
{
}

RowLayout::RowLayout(QString text, int gapAbove)
    : m_kind(Kind::paragraph)
    , m_gapAbove(gapAbove)
    , m_paragraph(std::move(text))
{
}

int RowLayout::height(const ListRow& row, int width) const
{
    if (m_kind == Kind::header)
        return sectionHeaderHeight;
    // Looked up first, so that a measured height replaces the guess made earlier for the same
    // width.
    if (const std::optional<int> measured = m_measured.find(width))
        return *measured;
    return m_guessed.at(width, [&](int wanted) {
        if (m_kind == Kind::paragraph) {
            // Made once per paragraph and used again for the guess at each further width.
            if (!m_extent)
                m_extent.emplace(m_paragraph);
            return m_gapAbove + m_extent->estimatedHeight(TextStyle::body, wanted);
        }
        // Long lists are lists of accounts, and without a subtitle these need no text measured.
        return heightOf(row, wanted, estimatedHeight);
    });
}

bool RowLayout::measure(const ListRow& row, int width)
{
    if (m_kind == Kind::header || m_measured.find(width))
        return false;
    // Must be read before `m_measured` is filled, since `height` would then return the exact value
    // and no change would be seen. If the guess is 60 and the text needs 78, this call returns
    // true and the next one at that width false. The list lays its rows out again on true.
    const int guess = height(row, width);
    const int exact = m_measured.at(width, [&](int wanted) {
        if (m_kind == Kind::paragraph)
            return m_gapAbove + texts()[0].height(m_paragraph, TextStyle::body, wanted);
        return heightOf(row, wanted, exactHeight());
    });
    return exact != guess;
}

void RowLayout::forget()
{
    m_measured.clear();
    m_guessed.clear();
    m_extent.reset();
}

std::function<int(size_t, const QString&, TextStyle, int)> RowLayout::exactHeight()
{
    // Holds `this`, so it is to be used at once, as `measure` and `paint` do, and not kept beyond
    // this layout's life.
    return [this](size_t slot, const QString& text, TextStyle style, int width) {
        return texts().at(slot).height(text, style, width);
    };
}

std::array<WrappedText, 3>& RowLayout::texts()
{
    if (!m_texts)
        m_texts = std::make_unique<std::array<WrappedText, 3>>();
    return *m_texts;
}

void RowLayout::paint(QPainter& painter, const QRect& rect, const ListRow& row, const QWidget* list)
{
    if (m_kind == Kind::header)
        return paintSectionHeader(painter, rect, row.title, list);
    if (m_kind == Kind::paragraph) {
        const QRect text = rect.adjusted(0, m_gapAbove, 0, 0);
        return texts()[0].draw(painter, text, m_paragraph, TextStyle::body, color(Color::primary, list), Qt::AlignLeft);
    }

    // The height fits what is drawn here as long as `rect` is as wide as the width that was
    // measured.
    const RowParts parts = partsOf(row, rect);
    if (hasIcon(row))
        paintRoundIcon(painter, parts.icon, row.icon, row.iconText, list);
    row.picture.paint(painter, parts.picture, color(Color::tint, list));
    paintAccessory(painter, parts.accessory, row.accessory, list);
    if (!row.tag.isEmpty()) {
        fillRounded(painter, parts.tag, parts.tag.height() / 2.0,
                    color(row.isTagFaded ? Color::fadeTint : Color::accent, list));
        drawLine(painter, parts.tag, row.tag, TextStyle::caption1,
                 color(row.isTagFaded ? Color::tint : Color::inverse, list), Qt::AlignHCenter);
    }

    const std::vector<RowText> shown = textsOf(row, parts.text.width(), exactHeight());
    // Centres the texts as one block: 40 high in a row of 64 that starts at 200, they begin at
    // 212.
    int top = rect.top() + (rect.height() - totalHeightOf(shown)) / 2;
    for (const RowText& text : shown) {
        const QRect place(parts.text.left(), top, parts.text.width(), text.height);
        // Texts of a single line have no kept layout and are drawn directly.
        if (text.wraps)
            texts().at(text.slot).draw(painter, place, text.text, text.style, color(text.color, list), Qt::AlignLeft);
        else
            drawLine(painter, place, text.text, text.style, color(text.color, list), Qt::AlignLeft);
        top += text.height;
    }
}

void paintSectionHeader(QPainter& painter, const QRect& rect, const QString& title, const QWidget* list)
{
    // The gap above the title is part of the header's fixed height.
    drawLine(painter, rect.adjusted(Space::margin, Space::double_, -Space::margin, 0), title, TextStyle::bodySemibold,
             color(Color::primary, list));
}

} // namespace quorvex::kit
