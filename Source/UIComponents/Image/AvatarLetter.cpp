/*
 * Cuts the name at its first grapheme boundary, which may lie several UTF-16 units in.
 */
#include "UIComponents/Image/AvatarLetter.h"

#include <QTextBoundaryFinder>

namespace quorvex {

QString avatarLetter(const UserAccount& account)
{
    const QString name = account.displayName.title.value_or(QString());
    return name.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, name).toNextBoundary());
}

} // namespace quorvex
