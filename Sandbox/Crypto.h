// Randomness, hashes, encodings and the certificate, all from OpenSSL.
#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <string_view>

namespace quorvex::sandbox {

std::string randomBytes(size_t count);
std::string randomDigits(size_t count);
/// 32 hexadecimal digits that nobody can guess.
std::string randomId();

std::string sha256(std::string_view bytes);
std::string hmacSha256(std::string_view key, std::string_view bytes);

// Decoding is lenient: a caller that needs the exact form encodes the result again and compares.
std::string toHex(std::string_view bytes);
std::string fromHex(const std::string& text);
std::string toBase64Url(std::string_view bytes);
std::string fromBase64Url(std::string text);

/// A server's TLS context with a new key and self-signed certificate.
struct TlsIdentity {
    explicit TlsIdentity(const char* alternativeNames);

    std::shared_ptr<SSL_CTX> context;
    std::string certificatePem;
};

} // namespace quorvex::sandbox
