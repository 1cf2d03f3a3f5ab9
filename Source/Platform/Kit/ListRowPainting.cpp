#include "Platform/Kit/ListRowPainting.h"

#include "Platform/Kit/Text.h"

#include <QPainter>

namespace quorvex::kit {
namespace {

constexpr int rowIconSize = 44;
constexpr int rowAccessorySize = 24;
constexpr int rowPadding = 13;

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

RowParts partsOf(const ListRow& row, const QRect& rect)
{
    RowParts parts{.text = rect.adjusted(Space::margin, 0, -Space::margin, 0)};
    const auto topFor = [&](int height) { return rect.top() + (rect.height() - height) / 2; };
    const auto takeRight = [&](int width, int height) {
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
    if (!row.tag.isEmpty())
        parts.tag = takeRight(std::min(rect.width() / 2, textWidth(row.tag, TextStyle::caption1) + Space::triple),
                              Space::quadruple);
    if (!row.picture.isNull()) {
        const QSize size = row.picture.size().scaled(rect.width() / 4, rowAccessorySize, Qt::KeepAspectRatio);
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
};

std::vector<RowText> textsOf(const ListRow& row, int width)
{
    std::vector<RowText> texts;
    const auto add = [&](const QString& text, TextStyle style, Color color, bool wraps) {
        if (!text.isEmpty())
            texts.push_back({text, style, color, wraps, wraps ? textHeight(text, style, width) : lineHeight(style)});
    };
    add(row.caption.toUpper(), TextStyle::overline, Color::secondary, !hasIcon(row));
    add(row.title, TextStyle::body, row.isDimmed ? Color::secondary : Color::primary, !hasIcon(row));
    add(row.subtitle, TextStyle::caption1, Color::secondary, true);
    return texts;
}

int totalHeightOf(const std::vector<RowText>& texts)
{
    int height = 0;
    for (const RowText& text : texts)
        height += text.height;
    return height;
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

int rowHeight(const ListRow& row, int width)
{
    constexpr int iconPadding = 10;
    const auto textsHeight = [&] { return totalHeightOf(textsOf(row, partsOf(row, {0, 0, width, 1}).text.width())); };
    if (!hasIcon(row))
        return textsHeight() + 2 * rowPadding;
    // Long lists are lists of accounts, and without a subtitle these need no text measured.
    return std::max(rowIconSize, row.subtitle.isEmpty() ? 0 : textsHeight()) + 2 * iconPadding;
}

void paintRow(QPainter& painter, const QRect& rect, const ListRow& row, const QWidget* list)
{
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

    const std::vector<RowText> texts = textsOf(row, parts.text.width());
    int top = rect.top() + (rect.height() - totalHeightOf(texts)) / 2;
    for (const RowText& text : texts) {
        const auto draw = text.wraps ? drawText : drawLine;
        draw(painter, {parts.text.left(), top, parts.text.width(), text.height}, text.text, text.style,
             color(text.color, list), Qt::AlignLeft);
        top += text.height;
    }
}

void paintSectionHeader(QPainter& painter, const QRect& rect, const QString& title, const QWidget* list)
{
    drawLine(painter, rect.adjusted(Space::margin, Space::double_, -Space::margin, 0), title, TextStyle::bodySemibold,
             color(Color::primary, list));
}

} // namespace quorvex::kit
