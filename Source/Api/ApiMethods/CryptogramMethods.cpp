/*
 * Maps the two cryptogram calls to JSON. They mirror each other: accessToken is sent and
 * authCryptogram returned in the first, and the reverse in the second, with hash and salt sent in
 * both.
 */
#include "Api/ApiMethods/CryptogramMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, Cryptogram::Body& body)
{
    json("hash", body.hash);
    json("salt", body.salt);
    json("accessToken", body.accessToken);
}

void codeJson(JsonCoder& json, Cryptogram& answer)
{
    json("authCryptogram", answer.authCryptogram);
}

void codeJson(JsonCoder& json, CryptogramValidate::Body& body)
{
    json("hash", body.hash);
    json("salt", body.salt);
    json("authCryptogram", body.authCryptogram);
}

void codeJson(JsonCoder& json, CryptogramValidate& answer)
{
    json("accessToken", answer.accessToken);
}

} // namespace quorvex
