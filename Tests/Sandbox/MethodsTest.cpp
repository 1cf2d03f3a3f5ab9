/*
 * Sends requests to the sandbox and compares each outcome, written as a status with an error name
 * where there is one. The fixture carries state from call to call: authorization goes out with the
 * next request, and answer holds the latest reply. A value needed later must therefore be copied
 * before another request. Expiry is tested by moving the sandbox's clock, not by waiting.
 */
#include "SandboxFixture.h"

namespace quorvex::sandbox {
namespace {

using SandboxMethods = SandboxFixture;

TEST_F(SandboxMethods, ClientTokenIsCheckedInBothVersions)
{
    const Credentials& known = sandbox->credentials();
    // Version 1 is signed with the key itself, version 2 with the hash of the client secret and
    // the key. A key of the other version or a wrong secret spoils the signature; an unknown
    // client or a user's token is refused as credentials instead.
    const std::pair<std::string, std::string> cases[] = {
        {clientToken("1", known.versionOneDevKey, known.clientId), "200"},
        {clientToken("2", sha256(known.clientSecret + known.versionTwoProdKey), known.clientId), "200"},
        {clientToken("1", known.versionTwoProdKey, known.clientId), "401 InvalidSignature"},
        {clientToken("2", sha256("guess" + known.versionTwoProdKey), known.clientId), "401 InvalidSignature"},
        {clientToken("2", known.versionOneProdKey, known.clientId), "401 InvalidSignature"},
        {clientToken("1", known.versionOneProdKey, "stranger"), "401 InvalidCredentials"},
        {"Client ..", "401 InvalidSignature"},
        {"Client ?", "401 InvalidSignature"},
        {"Bearer " + sandbox->issueToken(uids::plain), "401 InvalidCredentials"},
    };
    for (const auto& [header, outcome] : cases) {
        authorization = header;
        EXPECT_EQ(post("session-ticket"), outcome) << header;
    }
    signOut();
    sandbox->shiftClock(std::chrono::hours(48));
    // Two days later by the sandbox's clock, the refusal is the same as for an unknown client.
    EXPECT_EQ(post("session-ticket"), "401 InvalidCredentials");
}

TEST_F(SandboxMethods, BearerTokensAreLimitedAndRevoked)
{
    EXPECT_EQ(send("GET", "account"), "401 InvalidCredentials");
    // A second token of the same account, kept aside to revoke the others at the end.
    const std::string other = sandbox->issueToken(uids::plain);
    signIn(uids::plain);
    EXPECT_EQ(post("account/display-name", {{"value", "Ваня"}}), "200");
    EXPECT_EQ(post("aux-authorization", {{"scopes", {"wallet"}}}), "200");
    const std::string partners = answer["accessToken"];
    // Without revokeAll only the token that sends the request ends; the one issued from it for the
    // wallet scope lives on.
    EXPECT_EQ(post("account/revoke", {{"revokeAll", false}}), "200");
    EXPECT_EQ(send("GET", "account"), "401 InvalidToken");

    authorization = "Bearer " + partners;
    EXPECT_EQ(send("GET", "account"), "200");
    EXPECT_EQ(answer["displayName"]["title"], "Ваня");
    // The narrower token may read the account but not end its other sessions.
    EXPECT_EQ(post("account/revoke-all"), "403 InvalidScope");

    authorization = "Bearer " + other;
    EXPECT_EQ(post("account/revoke-all"), "200");
    // Revoking all reaches both the token that asked and the one derived from another sign-in.
    EXPECT_FALSE(sandbox->ownerOf(other) || sandbox->ownerOf(partners));
}

TEST_F(SandboxMethods, TicketsAndCryptogramsOpenOnlyWithWhatMadeThem)
{
    post("session-ticket");
    EXPECT_EQ(post("session-ticket/verify", Json(answer)), "200");
    EXPECT_EQ(post("session-ticket/verify", {{"sessionTicket", "forged"}}), "400 IllegalParameters");

    const std::string token = sandbox->issueToken(uids::plain);
    post("cryptogram-auth", {{"hash", "h"}, {"salt", "s"}, {"accessToken", token}});
    const std::string cryptogram = answer["authCryptogram"];
    // The salt alone differs from the one the cryptogram was made with, and that is enough to
    // refuse it.
    EXPECT_EQ(post("cryptogram-auth/validate", {{"hash", "h"}, {"salt", "x"}, {"authCryptogram", cryptogram}}),
              "400 InvalidAccessCode");
    post("cryptogram-auth/validate", {{"hash", "h"}, {"salt", "s"}, {"authCryptogram", cryptogram}});
    EXPECT_EQ(answer["accessToken"], token);
}

TEST_F(SandboxMethods, QrSignInIsSettledOnceOrExpires)
{
    signIn(uids::plain);
    const std::string accepted = sandbox->createQrSignIn();
    const std::string forgotten = sandbox->createQrSignIn();
    EXPECT_EQ(post("signin/qr/" + accepted + "/check"), "200");
    EXPECT_EQ(post("signin/qr/" + accepted + "/accept"), "200");
    // Accepting settled this sign-in, so it can no longer be declined.
    EXPECT_EQ(post("signin/qr/" + accepted + "/decline"), "400 InvalidStep");
    sandbox->shiftClock(std::chrono::hours(1));
    // Both were created at the same clock time, but the hour ends only the one left unsettled; the
    // accepted one keeps its state.
    EXPECT_EQ(post("signin/qr/" + forgotten + "/check"), "400 ProcessExpired");
    EXPECT_EQ(sandbox->qrState(accepted), QrState::Accepted);
}

} // namespace
} // namespace quorvex::sandbox
