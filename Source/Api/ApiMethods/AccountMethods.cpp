/*
 * Maps the one request body declared by the account methods to its JSON key.
 */
#include "Api/ApiMethods/AccountMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, AccountRevoke::Body& body)
{
    json("revokeAll", body.revokeAll);
}

} // namespace quorvex
