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

/// A log entry shows this much of a body.
constexpr qsizetype mostLoggedBytes = 1024;

/// The body as text, if it is some, or else its size; of a longer body, its start and its size.
QString describeBody(const QByteArray& body)
{
    qsizetype shown = std::min(body.size(), mostLoggedBytes);
    // Not in the middle of a character, whose last three bytes at most are continuation bytes 10xxxxxx.
    for (int step = 0; step < 3 && shown < body.size() && (body[shown] & 0xC0) == 0x80; ++step)
        --shown;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(body.first(shown));
    const QString size = QString("%1 bytes").arg(body.size());
    if (decoder.hasError())
        return size;
    return shown < body.size() ? text + "\n(" + size + " in all)" : text;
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
