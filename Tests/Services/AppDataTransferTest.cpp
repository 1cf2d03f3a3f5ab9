#include "Models/DefaultError.h"
#include "Platform/Async/PromiseOf.h"
#include "Services/AppDataTransfer/AppDataTransferCryptoService.h"
#include "Services/Device/DeviceIdentity.h"
#include "Services/Encoding/Base64Url.h"
#include "Services/ServicesFixture.h"

#include <Quorvex/AppDataTransferMediator.h>
#include <Quorvex/Deployment.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace quorvex::test {
namespace {

QString decrypted(const AppDataTransferCryptoService& crypto, const QString& string)
{
    const EncryptedAppTransferData parts = AppDataTransferCryptoService::decryptCryptogram(string).right();
    return crypto.decryptData(parts.data, "secret", parts.nonce).right();
}

// Made with `openssl dgst -hmac` and `openssl enc -chacha20`.
TEST(TransferStringTest, AnIndependentVectorDecrypts)
{
    const QString string = "AQAGAHRpY2tldDAxMjM0NTY3ODlhYjMYQIletv_H7CG0LQ";
    EXPECT_EQ(AppDataTransferCryptoService::decryptCryptogram(string).right().sessionTicket, "ticket");
    EXPECT_EQ(decrypted({"Desk", "AD-1"}, string), "Привет");
}

TEST(TransferStringTest, HoldsATicketOfUpTo65535Bytes)
{
    const AppDataTransferCryptoService crypto("Desk", "AD-1");
    const QByteArray bytes =
        fromBase64UrlSafeEncodedString(crypto.encryptData("", QString(150, u'я'), "secret").right()).value();
    EXPECT_EQ(bytes.first(4).toHex(), "01002c01");
    EXPECT_EQ(bytes.size(), 4 + 300 + 12);

    EXPECT_EQ(decrypted(crypto, crypto.encryptData("text", QString(65'535, 't'), "secret").right()), "text");
    EXPECT_TRUE(crypto.encryptData("text", QString(32'768, u'я'), "secret")
                    .left()
                    .is(AppDataTransferError::sessionTicketTooLong));
}

// The test runs itself again as the process that encrypts.
TEST(TransferStringTest, DecryptsInAnotherProcess)
{
    Deployment::set({});
    const AppDataTransferCryptoService crypto(deviceName(), advertisingIdentifier());
    if (qEnvironmentVariableIsSet("QUORVEX_TEST_SENDER")) {
        std::cout << "<<" << crypto.encryptData("Привет", "ticket", "secret").right().toStdString() << ">>";
        return;
    }
    QProcess sender;
    sender.setEnvironment(QProcess::systemEnvironment() << "QUORVEX_TEST_SENDER=1");
    sender.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=TransferStringTest.DecryptsInAnotherProcess"});
    ASSERT_TRUE(sender.waitForFinished(-1));

    EXPECT_EQ(decrypted(crypto, QString(sender.readAll()).section("<<", 1).section(">>", 0, 0)), "Привет");
    EXPECT_TRUE(
        QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$").match(advertisingIdentifier()).hasMatch());
}

class AppDataTransferTest : public ServicesFixture {
protected:
    Promise<QString> encrypt(const QString& text, const QString& sessionTicket) const
    {
        return promiseOf<QString>(*mediator, &AppDataTransferMediator::encryptData, text, sessionTicket);
    }

    Promise<QString> decrypt(const QString& string) const
    {
        return promiseOf<QString>(*mediator, &AppDataTransferMediator::decryptData, string);
    }

    std::shared_ptr<AppDataTransferMediator> mediator = AppDataTransferMediatorFactory::makeMediator(config);
    const QString ticket = valueOf(promiseOf<QString>(*mediator, &AppDataTransferMediator::fetchSessionTicket));
};

TEST_F(AppDataTransferTest, AnyTextComesBackFromAStringThatDiffersEachTime)
{
    for (const QString& text :
         {QString(), QString("Привет 🙂").repeated(20), QChar(0xfeff) + QString(2, QChar(0))}) {
        const QString string = valueOf(encrypt(text, ticket));
        EXPECT_NE(valueOf(encrypt(text, ticket)), string);
        mediator = AppDataTransferMediatorFactory::makeMediator(config);
        EXPECT_EQ(valueOf(decrypt(string)), text);
    }
    errorOf(encrypt("text", "unknown ticket"));
}

TEST_F(AppDataTransferTest, AnAlteredStringOrAnotherDeviceGivesAnotherTextWithoutAnError)
{
    const QString text = "a text long enough to end in 0";
    const QString string = valueOf(encrypt(text, ticket));
    QByteArray altered = fromBase64UrlSafeEncodedString(string).value();
    altered.back() ^= 1;
    EXPECT_EQ(valueOf(decrypt(base64UrlSafeString(altered))), text.chopped(1) + '1');

    const Deployment own = Deployment::current();
    for (const auto part : {&Deployment::deviceName, &Deployment::advertisingIdentifier}) {
        Deployment other = own;
        other.*part = "another";
        Deployment::set(other);
        mediator = AppDataTransferMediatorFactory::makeMediator(config);
        EXPECT_NE(valueOf(decrypt(string)), text);
    }
}

TEST_F(AppDataTransferTest, AMalformedStringFailsWithoutARequest)
{
    const auto string = [](const char* header, int rest) {
        return QString(base64UrlSafeString(QByteArray::fromHex(header) + QByteArray(rest, 'x')));
    };
    for (const QString& malformed : {QString(), QString("not base64"), string("010000", 0), string("02000100", 13),
                                     string("01000100", 12), string("0100ffff", 100)})
        EXPECT_TRUE(errorOf(decrypt(malformed)).is(DefaultError{})) << malformed.toStdString();
    EXPECT_EQ(requestCount("/verify"), 0);
}

TEST_F(AppDataTransferTest, ATicketThatNoStringCanHoldFailsWithoutARequest)
{
    EXPECT_TRUE(errorOf(encrypt("text", QString(65'536, 't'))).is(AppDataTransferError::sessionTicketTooLong));
    EXPECT_TRUE(errorOf(encrypt("text", QString(32'768, u'я'))).is(AppDataTransferError::sessionTicketTooLong));
    EXPECT_EQ(requestCount("/verify"), 0);
}

TEST_F(AppDataTransferTest, ReleasingTheMediatorCancelsBothDirections)
{
    const QString string = valueOf(encrypt("text", ticket));
    const auto held = sandbox.script({.pathSuffix = "/verify", .times = 2, .hold = true});
    const Promise<QString> calls[] = {encrypt("text", ticket), decrypt(string)};
    releaseInMidCall(mediator, held);
    for (const auto& call : calls)
        EXPECT_TRUE(errorOf(call).is(PromiseError::cancel));
}

} // namespace
} // namespace quorvex::test
