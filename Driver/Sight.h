#pragma once

// What a person can see of a window. The kit names the widgets that lie over others "cover.<kind>".

#include <QStringList>
#include <QWidget>

class QAbstractItemView;

namespace quorvex::driver {

/// The shown widgets that nothing covers. Those under an activity indicator can be read, and are included.
[[nodiscard]] QWidgetList widgetsInSight(QWidget* window);
[[nodiscard]] bool showsActivity(QWidget* window);

/// The texts of one widget, with ordinary spaces for no-break ones.
[[nodiscard]] QStringList textsOf(QWidget* widget);
[[nodiscard]] QStringList textsInSight(QWidget* window);
[[nodiscard]] QString withPlainSpaces(QString text);

/// How wide, in points, the colours are that the `row`th row of `list` shows along its middle in its right half, where
/// a row keeps its strip of logos: from the first such pixel to the last. Zero where that half has no colour.
[[nodiscard]] double colouredWidthAtRight(QAbstractItemView& list, int row);

/// Scrolls `point` of `widget` into view, and tells whether a click there would reach the widget.
bool bringIntoReach(QWidget* widget, QPoint point);

} // namespace quorvex::driver
