/*
 * Tells what a user could see and reach in a window, so that the driver can work by sight.
 * `widgetsInSight` walks the widget tree and leaves out what is hidden or covered; the searches
 * for text and activity build on it, so a text beneath a presented screen is not found.
 * `bringIntoReach` scrolls a point into view and then checks that a click there would land on the
 * widget.
 */
#include "Driver/Sight.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextDocumentFragment>

#include <optional>

namespace quorvex::driver {
namespace {

void collectInSight(QWidget* widget, QWidgetList& found)
{
    found.append(widget);
    QWidgetList children;
    // Children come in stacking order, lowest first. A cover therefore hides the siblings before
    // it and not those after: of a label, a cover and a button in that order, the cover and the
    // button remain.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        if (child->objectName() == "cover.presentation" || child->objectName() == "cover.placeholder")
            children.clear();
        children.append(child);
    }
    for (QWidget* child : children)
        collectInSight(child, found);
}

} // namespace

QWidgetList widgetsInSight(QWidget* window)
{
    QWidgetList found;
    // A null or hidden window gives an empty list.
    if (window && window->isVisible())
        collectInSight(window, found);
    return found;
}

bool showsActivity(QWidget* window)
{
    return std::ranges::any_of(widgetsInSight(window),
                               [](const QWidget* widget) { return widget->objectName() == "cover.activity"; });
}

QStringList textsOf(QWidget* widget)
{
    QStringList texts;
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
        // Only a label set to rich text is stripped of its markup; one with another format gives
        // its text as it stands.
        const bool isRich = label->textFormat() == Qt::RichText;
        texts << (isRich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button writes a literal ampersand as two, so "A && B" is returned as "A & B".
        texts << button->text().replace("&&", "&") << button->accessibleName().split(u'\n');
    } else if (const auto* field = qobject_cast<QLineEdit*>(widget)) {
        // `displayText` gives a password as the dots on the screen, not as what was typed.
        texts << (field->text().isEmpty() ? field->placeholderText() : field->displayText());
    } else if (const auto* list = qobject_cast<QAbstractItemView*>(widget); list && list->model()) {
        // Takes the first column of every row, including rows that are scrolled out of view.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts << list->model()->index(row, 0).data().toString().split(u'\n');
    }
    texts.removeAll(QString());
    for (QString& text : texts)
        text = withPlainSpaces(text);
    return texts;
}

QStringList textsInSight(QWidget* window)
{
    QStringList texts;
    for (QWidget* widget : widgetsInSight(window))
        texts << textsOf(widget);
    return texts;
}

QString withPlainSpaces(QString text)
{
    return text.replace(QChar::Nbsp, u' ');
}

double colouredWidthAtRight(QAbstractItemView& list, int row)
{
    const QRect rect = list.visualRect(list.model()->index(row, 0));
    // A strip one pixel high, from the middle of the row to its right edge, so colour in the left
    // half does not count.
    const QImage line =
        list.viewport()->grab({rect.center().x(), rect.center().y(), rect.right() - rect.center().x(), 1}).toImage();
    std::optional<int> first;
    int last = 0;
    for (int x = 0; x < line.width(); ++x) {
        const QColor pixel = line.pixelColor(x, line.height() / 2);
        // Skips greys and near-black, which leaves background and plain text out of the measure.
        if (pixel.hsvSaturation() < 100 || pixel.value() < 60)
            continue;
        first = first.value_or(x);
        last = x;
    }
    // Spans from the first coloured pixel to the last, gaps included, in logical pixels: from 10
    // to 29 at a ratio of 2 gives 20 / 2 = 10. Without a coloured pixel the width is 0.
    return first ? (last - *first + 1) / line.devicePixelRatio() : 0;
}

bool bringIntoReach(QWidget* widget, QPoint point)
{
    // Goes from the inside out, so that a scroll area nested in another is itself scrolled into
    // view.
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor); area && area->widget()->isAncestorOf(widget)) {
            const QPoint inside = widget->mapTo(area->widget(), point);
            area->ensureVisible(inside.x(), inside.y(), 0, 40);
        }
    }
    const QWidget* hit = widget->window()->childAt(widget->mapTo(widget->window(), point));
    // A child of the widget may take the hit, such as a label on a button. Something lying over
    // the point, or no widget there at all, makes this false.
    return widget->isEnabled() && (hit == widget || widget->isAncestorOf(hit));
}

} // namespace quorvex::driver
