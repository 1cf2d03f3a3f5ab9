#include "Services/AppDataTransfer/ChaChaPoly.h"
#include "Services/AppDataTransfer/HMACSHA256.h"
#include "Services/AppDataTransfer/SHA256.h"
#include "Services/Encoding/Base64Url.h"
#include "Support/Waiting.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace quorvex::test {
namespace {

uchar* unsignedBytes(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

QByteArray openSslSha256(const QByteArray& message)
{
    QByteArray digest(32, '\0');
    EVP_Q_digest(nullptr, "SHA256", nullptr, message.data(), message.size(), unsignedBytes(digest), nullptr);
    return digest;
}

QByteArray openSslHmac(const QByteArray& key, QByteArray message)
{
    QByteArray mac(32, '\0');
    EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.data(), key.size(), unsignedBytes(message),
              message.size(), unsignedBytes(mac), mac.size(), nullptr);
    return mac;
}

QByteArray openSslChaCha20(QByteArray key, const QByteArray& nonce, QByteArray bytes)
{
    QByteArray iv = nonce.rightJustified(16, '\0');
    int size = static_cast<int>(bytes.size());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(context, EVP_chacha20(), unsignedBytes(key), unsignedBytes(iv));
    EVP_EncryptUpdate(context, unsignedBytes(bytes), &size, unsignedBytes(bytes), size);
    EVP_CIPHER_CTX_free(context);
    return bytes;
}

TEST(CryptoPrimitivesTest, Sha256GivesTheDigestsOfFips180)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {QByteArray(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : cases)
        EXPECT_EQ(SHA256::hash(message).toHex(), digest);
}

TEST(CryptoPrimitivesTest, HmacGivesTheDigestsOfRfc4231)
{
    const struct {
        QByteArray key;
        QByteArray message;
        const char* mac;
    } cases[] = {
        {QByteArray(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {QByteArray(20, '\xaa'), QByteArray(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HMACSHA256(c.key).authenticate(c.message).toHex(), c.mac);
}

TEST(CryptoPrimitivesTest, ChaCha20GivesTheBlocksOfRfc8439)
{
    EXPECT_EQ(ChaChaPoly(QByteArray(32, '\0'), QByteArray(12, '\0')).process(QByteArray(64, '\0')).toHex(),
              "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"
              "da41597c5157488d7724e03fb8d84a376a43b8f41518a11cc387b669b2ee6586");

    ChaChaPoly cipher(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
                      QByteArray::fromHex("000000090000004a00000000"));
    EXPECT_EQ(cipher.process(QByteArray(128, '\0')).sliced(64).toHex(),
              "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
              "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e");
}

TEST(CryptoPrimitivesTest, ChaCha20RefusesAKeyOrNonceOfAnotherSize)
{
    for (const auto& [key, nonce] : {std::pair(0, 12), {31, 12}, {33, 8}, {32, 0}, {32, 11}, {32, 16}})
        EXPECT_THROW(ChaChaPoly(QByteArray(key, 'k'), QByteArray(nonce, 'n')), ChaChaPolyError);
}

TEST(CryptoPrimitivesTest, AgreeWithOpenSslOnRandomInputsFedInTwoPieces)
{
    QRandomGenerator random(1);
    const auto bytes = [&](int size) {
        QByteArray result(size, '\0');
        for (char& byte : result)
            byte = static_cast<char>(random.generate());
        return result;
    };
    for (int size = 0; size <= 300; ++size) {
        SCOPED_TRACE(size);
        const QByteArray message = bytes(size);
        const int cut = random.bounded(size + 1);

        SHA256 sha;
        sha.update(message.first(cut));
        sha.update(message.sliced(cut));
        EXPECT_EQ(std::move(sha).finish().toHex(), openSslSha256(message).toHex());

        const QByteArray macKey = bytes(300 - size);
        EXPECT_EQ(HMACSHA256(macKey).authenticate(message).toHex(), openSslHmac(macKey, message).toHex());

        const QByteArray key = bytes(32);
        const QByteArray nonce = bytes(size % 2 ? 12 : 8);
        ChaChaPoly cipher(key, nonce);
        const QByteArray head = cipher.process(message.first(cut));
        EXPECT_EQ((head + cipher.process(message.sliced(cut))).toHex(), openSslChaCha20(key, nonce, message).toHex());
    }
}

TEST(CryptoPrimitivesTest, Base64UrlReadsBothAlphabetsAndNothingElse)
{
    EXPECT_EQ(base64UrlSafeString("\xfb\xff"), "-_8");
    for (const char* text : {"-_8", "+/8", "+/8="})
        EXPECT_EQ(fromBase64UrlSafeEncodedString(text), "\xfb\xff");
    for (const char* text : {"AAAAA", "AA A", "AAA\n", "AAAя", "A=AA"})
        EXPECT_FALSE(fromBase64UrlSafeEncodedString(text)) << text;
}

} // namespace
} // namespace quorvex::test
