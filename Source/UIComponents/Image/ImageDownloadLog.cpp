#include "UIComponents/Image/ImageDownloadLog.h"

#include "Platform/System/Log.h"

#include <QStringDecoder>
#include <QStringList>

namespace quorvex {
namespace {

QString reasonPhrase(int status)
{
    static const QStringList classes{"informational", "success", "redirected", "client error", "server error"};
    return classes.value(status / 100 - 1, "unknown");
}

QString describeBody(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body);
    return decoder.hasError() ? QString("%1 bytes").arg(body.size()) : text;
}

QStringList describeResponse(const rest::HttpResponse& response)
{
    static const QStringList secretHeaders{"authorization", "cookie", "set-cookie"};
    QStringList lines{QString("Response: %1 %2").arg(response.status).arg(reasonPhrase(response.status))};
    for (auto header = response.headers.cbegin(); header != response.headers.cend(); ++header)
        lines << QString("  %1: %2").arg(header.key(), secretHeaders.contains(header.key()) ? "***" : header.value());
    if (!response.body.isEmpty())
        lines << "Data:" << describeBody(response.body);
    return lines;
}

} // namespace

void logImageDownload(const QUrl& url, const Result<rest::HttpResponse>& outcome)
{
    QStringList lines{"GET: " + url.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo)};
    if (outcome.isLeft())
        lines << "Error: " + outcome.left().description();
    else
        lines << describeResponse(outcome.right());
    Log("Image Download").info(lines.join('\n'));
}

} // namespace quorvex
