#include "Services/Device/DeviceIdentity.h"

#include <Quorvex/Deployment.h>

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

namespace quorvex {

static QByteArray machineId()
{
    // Qt looks only for the copy that D-Bus keeps, which not every system has.
    QFile file("/etc/machine-id");
    const QByteArray id = file.open(QFile::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    return id.isEmpty() ? QSysInfo::machineUniqueId() : id;
}

QString deviceName()
{
    return Deployment::current().deviceName.value_or(QSysInfo::machineHostName());
}

QString advertisingIdentifier()
{
    if (const std::optional<QString> given = Deployment::current().advertisingIdentifier)
        return *given;
    const QByteArray digest =
        QMessageAuthenticationCode::hash("zel.sdk.auth.advertisingIdentifier", machineId(), QCryptographicHash::Sha256);
    return QUuid::fromRfc4122(digest.left(16)).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace quorvex
