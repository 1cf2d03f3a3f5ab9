#pragma once

// What the host needs in order to ask an outside provider for an authorization by itself.

#include <QString>

namespace quorvex {

struct SberAuthRequest {
    QString clientId;
    QString nonce;
    QString scope;
    QString state;
};

struct VkAuthRequest {
    QString clientId;
    QString state;
};

struct EsiaAuthRequest {
    QString clientId;
    QString state;
    QString clientSecret;
    QString scope;
    QString timestamp;
    QString redirectUri;
    QString responseType;
    QString accessType;
};

} // namespace quorvex
