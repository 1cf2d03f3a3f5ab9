#include "Tour/OffscreenNoise.h"

#include <QGuiApplication>

namespace demo {
namespace {

QtMessageHandler previousHandler = nullptr;

bool isNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString text = message.trimmed(); // The web engine ends its line with a line break of its own.
    // A window asks every platform for this, and the offscreen one has no window manager to tell of a size.
    if (text == "This plugin does not support propagateSizeHints()")
        return type == QtWarningMsg;
    // The web engine finds no graphics there, says so, and lists how it set itself up without them.
    return (type == QtWarningMsg && text == "No suitable graphics backend found")
           || (type == QtInfoMsg && qstrcmp(context.category, "qt.webenginecontext") == 0);
}

void passOnAllButNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isNoise(type, context, message))
        previousHandler(type, context, message);
}

} // namespace

void dropOffscreenNoise()
{
    if (QGuiApplication::platformName() == "offscreen")
        previousHandler = qInstallMessageHandler(passOnAllButNoise);
}

} // namespace demo
