#include "SandboxFixture.h"

namespace quorvex::sandbox {
namespace {

using SandboxPages = SandboxFixture;

TEST_F(SandboxPages, ProvidersRedirectWithTheState)
{
    const std::string code = "?response_type=code&client_id=c&state=a%3Cb&redirect_uri=app%3A%2F%2Fback";
    const std::string cases[][3] = {
        {"/esia/authorize" + code, "bound", R"(app://back\?code=\w+&state=a<b)"},
        {"/CSAFront/oidc/authorize.do" + code, "deny", R"(app://back\?error=access_denied&state=a<b)"},
        {"/authorize?response_type=token&client_id=c&state=a%3Cb", "migrate",
         R"(https://dvc\.drumveld\.localhost:[0-9]+/auth/finish#access_token=\w+&state=a<b)"},
    };
    for (const auto& [address, choice, location] : cases) {
        EXPECT_THAT(client->Get(address)->body,
                    testing::AllOf(testing::HasSubstr("id='" + choice), testing::Not(testing::HasSubstr("a<b"))));
        const auto redirect = client->Get(address + "&choice=" + choice);
        EXPECT_EQ(redirect->status, 302);
        // This client decodes header values.
        EXPECT_THAT(redirect->get_header_value("Location"), testing::MatchesRegex(location));
    }
}

TEST_F(SandboxPages, DeletionNeedsWebAuthorizationAndAPress)
{
    EXPECT_EQ(client->Post("/close/wallet")->status, 401);
    signIn(uids::plain);
    post("web-authorization", {{"targetUrl", sandbox->addresses().accountDeletion}});
    const std::string landing = answer["landingUrl"].get<std::string>().substr(sandbox->addresses().site.size());
    EXPECT_EQ(client->Get(landing)->status, 200);
    EXPECT_TRUE(sandbox->account(uids::plain));
    EXPECT_EQ(client->Post(landing)->status, 200);
    EXPECT_FALSE(sandbox->account(uids::plain));
    EXPECT_EQ(send("GET", "account"), "401 InvalidToken");
}

} // namespace
} // namespace quorvex::sandbox
