/*
 * Answers questions about the host's settings from the `Config` passed in, falling back on the
 * current `Deployment` for the Esia address.
 */
#include "Models/ConfigQueries.h"

#include <Quorvex/Deployment.h>

namespace quorvex {

bool isMigrationAvailable(const Config& config)
{
    return config.dvOauthClientId.has_value();
}

std::optional<Config::PrefilledPhone> prefilledPhone(const Config& config)
{
    return config.prefilledParameters ? config.prefilledParameters->phone : std::nullopt;
}

std::optional<Config::PrefilledPhone> fixedPhone(const Config& config)
{
    const auto phone = prefilledPhone(config);
    // Empty both when there is no prefilled phone and when the user may edit it.
    return phone && !phone->editable ? phone : std::nullopt;
}

std::optional<QString> redirectUrl(const Config& config, const QString& host)
{
    if (!config.urlScheme)
        return std::nullopt;
    const QString text = *config.urlScheme + "://" + host;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() ? std::optional(text) : std::nullopt;
}

std::optional<QString> esiaRedirectUrl(const Config& config)
{
    return redirectUrl(config, "esia");
}

QUrl esiaAuthUrl(const Config& config)
{
    return config.esiaAuthUrl ? *config.esiaAuthUrl : Deployment::current().esiaAuthUrl;
}

} // namespace quorvex
