#pragma once

// The methods that issue a session ticket, and give the secret that belongs to one.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct SessionTicket : AuthCenterApiResponse<SessionTicket> {
    using Method = PlainMethod<Answer, Credential::client, "session-ticket">;

    QString sessionTicket;
};

struct SessionTicketVerify : AuthCenterApiResponse<SessionTicketVerify> {
    struct Body {
        QString sessionTicket;
    };
    using Method = PlainMethod<Answer, Credential::client, "session-ticket/verify", Body>;

    QString secret;
};

void codeJson(JsonCoder& json, SessionTicket& answer);
void codeJson(JsonCoder& json, SessionTicketVerify::Body& body);
void codeJson(JsonCoder& json, SessionTicketVerify& answer);

} // namespace quorvex
