#pragma once

// The geometry and look of a list's rows and headers.

#include "Platform/Kit/ListRow.h"

class QPainter;
class QWidget;

namespace quorvex::kit {

[[nodiscard]] int rowHeight(const ListRow& row, int width);
void paintRow(QPainter& painter, const QRect& rect, const ListRow& row, const QWidget* list);

constexpr int sectionHeaderHeight = 44;
void paintSectionHeader(QPainter& painter, const QRect& rect, const QString& title, const QWidget* list);

} // namespace quorvex::kit
