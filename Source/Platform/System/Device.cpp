/*
 * Describes the running machine by its kernel's type and version.
 */
#include "Platform/System/Device.h"

#include <QSysInfo>

namespace quorvex {

Device Device::current()
{
    const QString kernel = QSysInfo::kernelType();
    // A version such as "6.1.0-13" is cut at its first hyphen, to "6.1.0".
    return {.systemName = kernel.left(1).toUpper() + kernel.mid(1),
            .systemVersion = QSysInfo::kernelVersion().section('-', 0, 0),
            .idiom = kernel == "darwin" ? Idiom::mac : Idiom::unspecified};
}

} // namespace quorvex
