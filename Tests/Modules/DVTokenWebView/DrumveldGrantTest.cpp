#include "Modules/DVTokenWebView/DrumveldGrant.h"

#include "Support/Waiting.h"

#include <Quorvex/Deployment.h>

#include <QUrlQuery>

#include <gmock/gmock.h>

namespace quorvex::test {
namespace {

QString stateOf(const DrumveldGrant& grant)
{
    return QUrlQuery(grant.authorizeUrl()).queryItemValue("state");
}

TEST(DrumveldGrantTest, EachTryAsksWithAStateOfItsOwn)
{
    Deployment::set({.deviceName = "A&B+C"});
    const DrumveldGrant grant("Client", false);
    EXPECT_EQ(grant.authorizeUrl().toString(QUrl::FullyEncoded),
              "https://oauth.drumveld.example/authorize?response_type=token&client_id=Client&device_name=A%26B%2BC"
              "&force_confirm=yes&state="
                  + stateOf(grant));
    EXPECT_THAT(stateOf(grant).toStdString(), testing::MatchesRegex("[A-Za-z0-9]{9}"));

    const DrumveldGrant another("Client", true);
    EXPECT_NE(stateOf(another), stateOf(grant));
    EXPECT_EQ(another.authorizeUrl().host(), "oauth-test.drumveld.example");
}

TEST(DrumveldGrantTest, OnlyTheFinishPageWithItsStateGivesAToken)
{
    Deployment::set({.drumveldUrl = QUrl("https://id.example:8443")});
    const DrumveldGrant grant("Client", false);
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"https://dvclient.id.example:8443/auth/finish#access_token=T&state=STATE", "T"},
        {"https://DVClient.ID.example/auth/finish#state=STATE&x=1&access_token=a%26b%25+c", "a&b%+c"},
        {"https://dvclient.id.example/auth/finish#state=old&state=STATE&access_token=T&access_token=U", "T"},
        {"https://dvclient.id.example/auth/finish#access_token=T&state=old", {}},
        {"https://dvclient.id.example/auth/finish#access_token=T", {}},
        {"https://dvclient.id.example/auth/finish#access_token&state=STATE", {}},
        {"https://dvclient.id.example/auth/finish?access_token=T&state=STATE", {}},
        {"https://dvclient.id.example/auth/finish/#access_token=T&state=STATE", {}},
        {"https://dvother.id.example/auth/finish#access_token=T&state=STATE", {}},
        {"https://dvclient.id.example.evil.example/auth/finish#access_token=T&state=STATE", {}},
    };
    for (const auto& [address, token] : cases)
        EXPECT_EQ(grant.extractToken(QString(address).replace("STATE", stateOf(grant))), token) << qPrintable(address);
}

} // namespace
} // namespace quorvex::test
