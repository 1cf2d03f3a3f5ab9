/*
 * Maps both credential-free answers, each a single member under the key "value".
 */
#include "Api/ApiMethods/AnonymousMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, InstallationIdentifier& answer)
{
    json("value", answer.value);
}

void codeJson(JsonCoder& json, UnixTime& answer)
{
    json("value", answer.value);
}

} // namespace quorvex
