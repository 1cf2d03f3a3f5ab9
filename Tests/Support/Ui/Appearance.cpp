/*
 * Qt derives the whole palette from one dark button colour; destruction installs a
 * default-constructed palette.
 */
#include "Support/Ui/Appearance.h"

#include <QApplication>
#include <QPalette>

namespace quorvex::test {

DarkAppearance::DarkAppearance()
{
    QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30)));
}

DarkAppearance::~DarkAppearance()
{
    QApplication::setPalette(QPalette());
}

} // namespace quorvex::test
