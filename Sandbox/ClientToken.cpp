/*
 * Accepts a client's token only if it is signed with one of the client's keys, names that client
 * and was issued recently; otherwise it throws a refusal. The token's form decides the version,
 * which decides the expected header and the candidate keys. The payload is read only after the
 * signature has matched.
 */
#include "ClientToken.h"

#include "Crypto.h"

#include <algorithm>

namespace quorvex::sandbox {
namespace {

std::vector<std::string> signingKeys(const Credentials& client, bool isVersionOne)
{
    // Version one signs with the stored key itself, and version two with a hash of the secret and
    // the key, so its client must hold both.
    if (isVersionOne)
        return {client.versionOneProdKey, client.versionOneDevKey};
    return {sha256(client.clientSecret + client.versionTwoProdKey),
            sha256(client.clientSecret + client.versionTwoDevKey)};
}

Json tokenSegment(const std::string& encoded)
{
    const Json segment = Json::parse(fromBase64Url(encoded), nullptr, false);
    // Anything but an object becomes an empty one, so bad input fails the later comparisons
    // instead of throwing.
    return segment.is_object() ? segment : Json::object();
}

/// The tolerance is wide so that a test can shift the clock under a client that has already read it.
bool isRecent(const World& world, const Json& issuedAt)
{
    constexpr double day = 24 * 60 * 60;
    const auto now = static_cast<double>(std::chrono::system_clock::to_time_t(world.now()));
    return issuedAt.is_number_unsigned() && std::abs(issuedAt.get<double>() - now) <= day;
}

} // namespace

void checkClientToken(const World& world, const std::string& authorization)
{
    constexpr std::string_view scheme = "Client ";
    if (!authorization.starts_with(scheme))
        throw unauthorized("InvalidCredentials");

    // Version two is a plain JSON Web Signature; version one wraps it in hexadecimal and then in base64url.
    const std::string token = authorization.substr(scheme.size());
    // Base64url has no dot, so a dot can only mean the plain form.
    const bool isVersionOne = token.find('.') == std::string::npos;
    const std::string jws = isVersionOne ? fromHex(fromBase64Url(token)) : token;
    const std::string content = jws.substr(0, jws.rfind('.'));
    const auto signs = [&](const std::string& key) {
        const std::string expected = content + '.' + toBase64Url(hmacSha256(key, content));
        // The expected token is encoded in full and compared with the text received, so a variant
        // spelling that the lenient decoders accept does not pass.
        return token == (isVersionOne ? toBase64Url(toHex(expected)) : expected);
    };
    const size_t dot = content.find('.');
    if (tokenSegment(content.substr(0, dot)) != Json{{"kid", isVersionOne ? "1" : "2"}, {"alg", "HS256"}}
        || std::ranges::none_of(signingKeys(world.credentials, isVersionOne), signs))
        throw unauthorized("InvalidSignature");

    // Not const, because operator[] then adds a null for a missing member, and null fails both
    // checks.
    Json payload = tokenSegment(content.substr(dot + 1));
    if (payload["sub"] != world.credentials.clientId || !isRecent(world, payload["iat"]))
        throw unauthorized("InvalidCredentials");
}

} // namespace quorvex::sandbox
