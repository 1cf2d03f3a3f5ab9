#include "Models/ConfigQueries.h"
#include "Models/Decoding.h"
#include "Models/Steps.h"

#include <Quorvex/JsonCoding.h>

#include <QRegularExpression>

#include <ctime>

namespace quorvex::test {
namespace {

TEST(Values, EachReadsExactlyItsKeys)
{
    expectStrictKeys(reread<UserAccount>, userAccountKeys, "'socialAccounts':[]");
    expectStrictKeys(reread<UserAccount::EmailInfo>, "'modifiable':true", "'title':''");
    expectStrictKeys(reread<UserAccount::SocialAccount>, "'service':'Esia'", "'title':'t'");
    expectStrictKeys(reread<UnauthorizedAccount>, "'uid':'1','title':'t','services':[]",
                     "'logoUrl':'https://a.example/l','migrationRequired':false");
    expectStrictKeys(reread<Service>, "'type':'CorporateBanking','title':'t'");
    expectStrictKeys(reread<ApplicationInfo>, "'title':'t','scopes':[{'id':'s','titles':['b','a']}]");
    expectStrictKeys(reread<CountryCallingCode>, "'phonePrefix':'+7','countryCode':'RU','title':'t'");

    constexpr Reread parameters = reread<OauthCodeParameters>;
    expectStrictKeys(parameters, "'service':'Vk','clientId':'c','state':'s'");
    expectStrictKeys(parameters,
                     "'service':'Sber','responseType':'r','clientId':'c','state':'s','nonce':'n','scope':'o'",
                     "'clientType':'t'");
    expectStrictKeys(parameters, "'service':'Esia','clientId':'c','clientSecret':'x','scope':'o','timestamp':'t',"
                                 "'state':'s','redirectUri':'u','responseType':'r','accessType':'a'");

    constexpr Reread failure = reread<ProcessFailureError>;
    for (const QString type :
         {"FraudSuspected", "ContactTechnicalSupport", "AccountNotFound", "NotNeedMigration", "NotRegistered",
          "RequiredPasswordRecovery", "AccountForRecoveryNotFound", "InvalidOauthSecret", "SocialAccountAlreadyBound"})
        expectStrictKeys(failure, "'type':'" + type + '\'');
    for (const QString type :
         {"TemporaryBanned", "MaxWrongPasswordAttemptsReached", "MaxSucceededPasswordAttemptsReached"})
        expectStrictKeys(failure, "'type':'" + type + "','bannedUntil':" + dateAt(9));
    expectStrictKeys(failure, "'type':'OauthAccountNotConnected'", "'phone':'p','email':'e'");
}

TEST(Values, OnlyAFewPlacesAbsorbAWrongValue)
{
    const struct {
        Reread read;
        const char* json;
        const char* kept;
    } rows[] = {
        {reread<Service>, "{'type':'Taxi','title':'t','logoUrl':7}", "{'title':'t','type':''}"},
        {reread<UserAccount::SocialAccount>, "{'service':'apple'}", "{'service':'unknown'}"},
        {reread<OauthCodeParameters>, "{'service':'vk','clientId':7}", "{'service':'unknown'}"},
        {reread<ProcessFailureError>, "{'type':'fraudSuspected'}", "{'type':'unknown'}"},
        {reread<BindSocialAccountResult>, "{'status':'Error','service':'Vk','reason':'SocialAccountAlreadyBound'}",
         "{'reason':'SocialAccountAlreadyBound','service':'Vk','status':'Error'}"},
        {reread<BindSocialAccountResult>, "{'status':'Error','service':'Other','reason':'Other'}",
         "{'reason':'TechnicalError','service':'unknown','status':'Error'}"},
        {reread<BindSocialAccountResult>, "{'status':'Error'}", "refused"},
        {reread<UserAccount::AvatarInfo>, "{'url':'https://a b'}", "refused"},
        {reread<UserAccount::AvatarInfo>, "{'url':'relative'}", "refused"},
        {reread<ProcessFailureError>, "{'type':'TemporaryBanned','bannedUntil':'2024-05-17'}", "refused"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.read(jsonObject(row.json)), row.kept) << row.json;
}

TEST(Values, AHostCanDecodeAndEncodeThePublicOnes)
{
    const QJsonObject json = jsonObject('{' + userAccountKeys + '}');
    const UserAccount account = decodeJson<UserAccount>(json).right();
    EXPECT_EQ(account.email.title, "e");
    EXPECT_EQ(account.phone.title, "p");
    EXPECT_EQ(account.services.at(0).type, Origin::checkout);
    EXPECT_TRUE(encodeJson(account) == json);
    EXPECT_TRUE(decodeJson<UserAccount>(QJsonObject()).left().is(JsonError::keyNotFound));
    EXPECT_TRUE(decodeJson<Origin>("wallet").left().is(JsonError::dataCorrupted));
}

TEST(Values, AHostDecodesAnyValueThatQtsParserGives)
{
    // With the scope, the deepest nesting that Qt's parser takes; and a byte-order mark just after an escape.
    const QJsonObject json = jsonObject(QStringLiteral("{'id':'s','titles':['\\t\uFEFFt'],'deep':") + QString(1023, '[')
                                        + QString(1023, ']') + '}');
    const Result<Scope> scope = decodeJson<Scope>(json);
    ASSERT_TRUE(scope.isRight());
    EXPECT_EQ(scope.right().id, "s");
    EXPECT_EQ(scope.right().titles, std::vector<QString>{QStringLiteral("\t\uFEFFt")});
}

TEST(DateParser, ReadsTheServicesFormatsAndNothingElse)
{
    const std::pair<const char*, qint64> moments[] = {{"2024-05-17T14:03:09.250+03:00", 1715943789250},
                                                      {"2024-05-17T14:03:09+0300", 1715943789000},
                                                      {"2024-05-17T07:33:09-0330", 1715943789000},
                                                      {"2024-05-17T11:03:09.250Z", 1715943789250}};
    for (const auto& moment : moments)
        EXPECT_EQ(DateParser::parse(moment.first).toMSecsSinceEpoch(), moment.second) << moment.first;

    for (const char* text : {"", "2024-05-17", "2024-05-17T14:03:09", "2024-05-17T14:03Z", "2024-05-17 14:03:09Z",
                             " 2024-05-17T14:03:09Z", "2024-05-17T14:03:09Z\n", "2023-02-29T14:03:09Z",
                             "2024-05-17T24:00:00Z", "2024-05-17T14:61:09Z", "2024-05-17T14:03:09+99:99"})
        EXPECT_THROW(std::ignore = DateParser::parse(text), DateParserError) << text;
}

/// Qt's reading of ISO dates, held to the shape of the service's formats.
std::optional<QDateTime> readByQt(const QString& text)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        R"(\d{4}-\d\d-\d\dT([01]\d|2[0-3]):\d\d:\d\d(\.\d{3})?(Z|[+-]\d\d:?\d\d))"));
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    return date.isValid() && shape.match(text).hasMatch() ? std::optional(date) : std::nullopt;
}

TEST(DateParser, ReadsWhatQtReadsInTheServicesShape)
{
    QStringList texts;
    for (const QString& seed : {QString("2024-05-17T14:03:09.250+03:00"), QString("2024-05-17T14:03:09-0330"),
                                QString("2024-05-17T14:03:09Z")}) {
        // Every character changed into one of a few others, or left out; and the text cut at every length.
        for (qsizetype at = 0; at < seed.size(); ++at) {
            for (const char* other : {"0", "9", "3", "-", ":", "T", "Z", "+", ".", " ", "a", "\u0663", ""})
                texts << QString(seed).replace(at, 1, other);
            texts << seed.first(at);
        }
    }
    const auto twoDigits = [](int number) { return QString("%1").arg(number, 2, 10, QChar('0')); };
    for (int number = 0; number < 100; ++number) {
        texts << "2024-" + twoDigits(number) + "-17T14:03:09Z"
              << "2024-02-" + twoDigits(number) + "T14:03:09Z"
              << "2023-02-" + twoDigits(number) + "T14:03:09Z"
              << "2024-05-17T" + twoDigits(number) + ":03:09Z"
              << "2024-05-17T14:" + twoDigits(number) + ":09Z"
              << "2024-05-17T14:03:" + twoDigits(number) + "Z"
              << "2024-05-17T14:03:09-" + twoDigits(number) + ":30"
              << "2024-05-17T14:03:09+05" + twoDigits(number);
    }
    texts << "0000-01-01T00:00:00Z"
          << "0001-01-01T00:00:00.000-23:59"
          << "9999-12-31T23:59:59.999+23:59"
          << "2024-05-17T14:03:09-00:00"
          << "2024-05-17T14:03:09.250z";

    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<QDateTime> expected = readByQt(text);
        if (!expected) {
            EXPECT_THROW(std::ignore = DateParser::parse(text), DateParserError);
            continue;
        }
        const QDateTime date = DateParser::parse(text);
        EXPECT_EQ(date.toMSecsSinceEpoch(), expected->toMSecsSinceEpoch());
        EXPECT_EQ(date.timeSpec(), expected->timeSpec());
        EXPECT_EQ(date.offsetFromUtc(), expected->offsetFromUtc());
    }
}

TEST(DateParser, WritesTheOffsetOfTheDevicesZone)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1715943789250, Qt::UTC);
    const std::pair<const char*, const char*> zones[] = {{"MSK-3", "2024-05-17T14:03:09.250+03:00"},
                                                         {"NST3:30", "2024-05-17T07:33:09.250-03:30"},
                                                         {"UTC0", "2024-05-17T11:03:09.250+00:00"}};
    for (const auto& zone : zones) {
        qputenv("TZ", zone.first);
        tzset();
        EXPECT_EQ(DateParser::string(moment), zone.second);
    }
}

TEST(Config, ARedirectNeedsAValidSchemeAndKeepsItsCase)
{
    EXPECT_EQ(esiaRedirectUrl({.urlScheme = "MyShop"}), "MyShop://esia");
    EXPECT_EQ(redirectUrl({.urlScheme = "shop"}, "sber_id"), "shop://sber_id");
    EXPECT_EQ(esiaRedirectUrl({.urlScheme = "my shop"}), std::nullopt);
    EXPECT_EQ(esiaRedirectUrl({.urlScheme = ""}), std::nullopt);
    EXPECT_EQ(esiaRedirectUrl({}), std::nullopt);
}

} // namespace
} // namespace quorvex::test
