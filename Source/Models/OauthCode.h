#pragma once

// The road of a code from an outside provider: what the service gives for opening the provider's page, and what goes
// back.

#include <QString>

#include <optional>
#include <variant>

namespace quorvex {

class JsonCoder;

/// What is needed to open a provider's authorization page.
struct OauthCodeParameters {
    struct Unknown {};
    struct Apple {};
    struct Sber {
        QString responseType;
        std::optional<QString> clientType;
        QString clientId;
        QString state;
        QString nonce;
        QString scope;
    };
    struct VKID {
        QString clientId;
        QString state;
    };
    struct Esia {
        QString clientId;
        QString clientSecret;
        QString scope;
        QString timestamp;
        QString state;
        QString redirectUri;
        QString responseType;
        QString accessType;
    };

    std::variant<Unknown, Apple, Sber, VKID, Esia> value;
};

/// What a provider returned.
struct EnterCodeData {
    struct Apple {
        QString code;
    };
    struct Sber {
        QString code;
        QString state;
        QString redirectUrl;
    };
    struct Vk {
        QString code;
        QString state;
        QString redirectUrl;
        QString sessionId;
    };
    struct Esia {
        QString code;
        QString state;
    };

    std::variant<Apple, Sber, Vk, Esia> value;
};

/// The request carries exactly what the provider returned.
using EnterOauthCodeRequest = EnterCodeData;

void codeJson(JsonCoder& json, OauthCodeParameters& parameters);
void codeJson(JsonCoder& json, EnterOauthCodeRequest& request);

} // namespace quorvex
