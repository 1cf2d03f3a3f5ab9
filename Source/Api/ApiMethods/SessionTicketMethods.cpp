#include "Api/ApiMethods/SessionTicketMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, SessionTicket& answer)
{
    json("sessionTicket", answer.sessionTicket);
}

void codeJson(JsonCoder& json, SessionTicketVerify::Body& body)
{
    json("sessionTicket", body.sessionTicket);
}

void codeJson(JsonCoder& json, SessionTicketVerify& answer)
{
    json("secret", answer.secret);
}

} // namespace quorvex
