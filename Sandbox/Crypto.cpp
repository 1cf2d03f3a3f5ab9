/*
 * Wraps OpenSSL so that a failure in making random bytes, hashes or the certificate becomes an
 * exception, while malformed text given to a decoder yields an empty string. Bytes travel in
 * std::string, whose size counts, so zeros inside are kept. The random functions build on
 * randomBytes, and TlsIdentity joins a new key and its certificate in one server context.
 */
#include "Crypto.h"

#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <stdexcept>

namespace quorvex::sandbox {
namespace {

const unsigned char* input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void ensure(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("OpenSSL failed");
}

std::shared_ptr<X509> selfSigned(EVP_PKEY* key, const char* alternativeNames)
{
    constexpr long day = 24L * 60 * 60;
    std::shared_ptr<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Nine digits keep the serial number at 1000000000 or less, which fits a 32-bit long, and the
    // added 1 keeps it above zero.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1 + std::stol(randomDigits(9)));
    // Validity begins a day back, so that a client whose clock runs somewhat behind still accepts
    // the certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 90 * day);
    X509_set_pubkey(certificate, key);

    // The name is unique so that one trust store can hold the certificates of several sandboxes.
    const std::string commonName = "Quorvex sandbox " + randomDigits(9);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, input(commonName), -1, -1, 0);
    // The issuer is a copy of the subject, so the name must be complete by now.
    X509_set_issuer_name(certificate, name);

    const std::shared_ptr<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeNames), X509_EXTENSION_free);
    // Signing comes last because the signature covers all the fields set before it.
    ensure(names && X509_add_ext(certificate, names.get(), -1) && X509_sign(certificate, key, EVP_sha256()));
    return owner;
}

std::string toPem(X509* certificate)
{
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    ensure(PEM_write_bio_X509(memory.get(), certificate));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text points into the BIO's own buffer, so it is copied before the BIO is freed.
    return {text, text + size};
}

} // namespace

std::string randomBytes(size_t count)
{
    std::string bytes(count, 0);
    ensure(RAND_bytes(output(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string randomDigits(size_t count)
{
    std::string digits = randomBytes(count);
    // The cast to unsigned matters where char is signed: byte 255 gives '5', while a negative
    // remainder would give a character below '0'.
    for (char& digit : digits)
        digit = static_cast<char>('0' + static_cast<unsigned char>(digit) % 10);
    return digits;
}

std::string randomId()
{
    return toHex(randomBytes(16));
}

std::string sha256(std::string_view bytes)
{
    std::string digest(SHA256_DIGEST_LENGTH, 0);
    ensure(SHA256(input(bytes), bytes.size(), output(digest)));
    return digest;
}

std::string hmacSha256(std::string_view key, std::string_view bytes)
{
    std::string mac(SHA256_DIGEST_LENGTH, 0);
    ensure(
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), input(bytes), bytes.size(), output(mac), nullptr));
    return mac;
}

std::string toHex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // Unsigned, so that the shift yields an index from 0 to 15; byte 0xA7 becomes "a7".
    for (const unsigned char byte : bytes)
        text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string fromHex(const std::string& text)
{
    std::string bytes(text.size() / 2, 0);
    size_t size = 0;
    // The zero separator means that the digits stand side by side. An odd count or a character
    // that is no digit makes the call fail, and the result is empty.
    bytes.resize(OPENSSL_hexstr2buf_ex(output(bytes), bytes.size(), &size, text.c_str(), 0) ? size : 0);
    return bytes;
}

std::string toBase64Url(std::string_view bytes)
{
    // Room for the whole groups, one partial group and the closing zero that EVP_EncodeBlock
    // writes: 10 bytes need 16 characters and the zero, and get 17.
    std::string text(bytes.size() / 3 * 4 + 5, 0);
    text.resize(EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size())));
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string fromBase64Url(std::string text)
{
    // Taken before the padding is added, because EVP_DecodeBlock counts padding as zero bytes. Six
    // characters carry 4 bytes; padded to eight they decode to 6, and the last two are cut off.
    const size_t size = text.size() * 3 / 4;
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    text.resize((text.size() + 3) / 4 * 4, '=');
    std::string bytes(text.size(), 0);
    bytes.resize(EVP_DecodeBlock(output(bytes), input(text), static_cast<int>(text.size())) < 0 ? 0 : size);
    return bytes;
}

TlsIdentity::TlsIdentity(const char* alternativeNames)
    : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)
{
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    ensure(context && key);
    const auto certificate = selfSigned(key.get(), alternativeNames);
    // The context takes references of its own to the certificate and the key, so the local owners
    // may let go at the end.
    ensure(SSL_CTX_use_certificate(context.get(), certificate.get())
           && SSL_CTX_use_PrivateKey(context.get(), key.get()));
    certificatePem = toPem(certificate.get());
}

} // namespace quorvex::sandbox
