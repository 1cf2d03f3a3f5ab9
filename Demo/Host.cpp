/*
 * Runs one journey at a time and reports how it ended. `present` puts its screens in a sheet; an
 * outcome, or the loss of that sheet, leads to `finish`, which closes the journey, then emits
 * `told`, then `finished`. Listeners therefore find no journey under way and may begin another.
 */
#include "Host.h"

#include "Settings.h"

#include <QJsonDocument>

#include <iostream>

using namespace quorvex;

namespace demo {

Host::Host(Config config, sandbox::Sandbox* sandbox)
    : config(std::move(config))
    , customization(makeCustomization())
    , sandbox(sandbox)
{
}

Host::~Host()
{
    closeJourney();
}

void Host::present(std::unique_ptr<kit::ViewController> controller)
{
    m_sheet = kit::presentSheet(std::move(controller), window);
    connect(
        m_sheet, &QObject::destroyed, this, [this] { finish("cancelled"); }, Qt::QueuedConnection);
}

void Host::finish(const QString& event, QJsonObject details)
{
    closeJourney();
    tell(event, std::move(details));
    Q_EMIT finished();
}

void Host::fail(const Error& error)
{
    // Logged before `finish`, which destroys the journey that the error may belong to.
    qWarning().noquote() << error.description();
    finish("failed");
}

void Host::tell(const QString& event, QJsonObject details)
{
    details.insert("event", event);
    std::cout << QJsonDocument(details).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    Q_EMIT told(details);
}

std::optional<QString> Host::uid() const
{
    return user && user->account ? std::optional(user->account->uid) : std::nullopt;
}

void Host::closeJourney()
{
    if (const auto sheet = std::exchange(m_sheet, nullptr)) {
        // Disconnected first, or the dismissed sheet's destruction would be told as a second
        // outcome, "cancelled".
        sheet->disconnect(this);
        sheet->dismiss();
    }
    m_journey.reset();
}

} // namespace demo
