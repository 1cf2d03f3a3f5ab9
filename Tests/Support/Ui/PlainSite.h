#pragma once

#include "Support/Waiting.h"

#include <Quorvex/Deployment.h>

#include <QTcpServer>
#include <QTcpSocket>

namespace quorvex::test {

/// Becomes the deployment's web site and support site, and notes what is asked of it. It answers nothing.
/// Plain links get no challenge handler, so the sandbox's own pages are out of their reach.
class PlainSite {
public:
    PlainSite()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, &m_server,
                             [this, socket] { m_received += socket->readAll(); });
        });
        Deployment deployment = Deployment::current();
        deployment.webSiteUrl = deployment.supportSiteUrl = QString("http://127.0.0.1:%1").arg(m_server.serverPort());
        Deployment::set(deployment);
    }

    /// Waits for a request with that path and query.
    [[nodiscard]] bool isAskedFor(const QByteArray& target) const
    {
        return waitUntil([&] { return m_received.contains("GET " + target + ' '); });
    }

private:
    QByteArray m_received;
    QTcpServer m_server;
};

} // namespace quorvex::test
