#include "Api/ApiMethods/AccountMethods.h"
#include "Api/ApiMethods/AnonymousMethods.h"
#include "Api/ApiMethods/AuxAuthorizationMethods.h"
#include "Api/ApiMethods/ChangeEmailMethods.h"
#include "Api/ApiMethods/ChangePasswordMethods.h"
#include "Api/ApiMethods/ChangePhoneMethods.h"
#include "Api/ApiMethods/CryptogramMethods.h"
#include "Api/ApiMethods/EnrollmentMethods.h"
#include "Api/ApiMethods/LoginMethods.h"
#include "Api/ApiMethods/MigrationMethods.h"
#include "Api/ApiMethods/PasswordRecoveryMethods.h"
#include "Api/ApiMethods/SessionTicketMethods.h"
#include "Api/ApiMethods/SigninQrMethods.h"
#include "Api/ApiMethods/SocialAccountMethods.h"
#include "Api/ApiMethods/WebAuthorizationMethods.h"
#include "Api/RawAnswer.h"
#include "Support/JsonText.h"
#include "Support/SandboxTest.h"

namespace quorvex::test {
namespace {

struct MethodOnWire {
    rest::ApiMethod method;
    const char* verbAndPath; ///< Below the service's root.
    const char* authorization;
    const char* body;
};

std::vector<MethodOnWire> everyMethod()
{
    using Provider = OauthServiceProvider;
    const char* const client = "t";
    const char* const user = "Bearer t";
    const char* const value = "{'value':'v'}";
    return {
        {Login::Method{"t", {LoginType::Identifier{Origin::wallet}}}.apiMethod(), "POST login", client,
         "{'origin':'Wallet','type':'Identifier'}"},
        {Login::Method{"t", {LoginType::Identifier{Origin::checkout, "o"}}}.apiMethod(), "POST login", client,
         "{'loginOauthProcessId':'o','origin':'Checkout','type':'Identifier'}"},
        {Login::Method{"t", {LoginType::Enrollment{"e", "u"}}}.apiMethod(), "POST login", client,
         "{'enrollmentId':'e','type':'Enrollment','uid':'u'}"},
        {Login::Method{"t", {LoginType::Oauth{Origin::wallet, Provider::sber, ""}}}.apiMethod(), "POST login", client,
         "{'applicationId':'','oauthService':'Sber','origin':'Wallet','type':'Oauth'}"},
        {Login::Method{"t", {LoginType::Oauth{Origin::wallet, Provider::esia, "a", "r"}}}.apiMethod(), "POST login",
         client, "{'applicationId':'a','oauthService':'Esia','origin':'Wallet','redirectUrl':'r','type':'Oauth'}"},
        {LoginEnterIdentifier::Method{"t", "p", {"v"}}.apiMethod(), "POST login/p/enter-identifier", client, value},
        {LoginConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST login/p/confirm-phone", client, value},
        {LoginConfirmPhoneResend::Method{"t", "p"}.apiMethod(), "POST login/p/confirm-phone/resend", client, "[]"},
        {LoginConfirmEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST login/p/confirm-email", client, value},
        {LoginConfirmEmailResend::Method{"t", "p"}.apiMethod(), "POST login/p/confirm-email/resend", client, "[]"},
        {LoginChooseAccount::Method{"t", "p", {"u"}}.apiMethod(), "POST login/p/choose-account", client, "{'uid':'u'}"},
        {LoginEnterPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST login/p/enter-password", client, value},
        {LoginAcquireAuthorization::Method{"t", "p"}.apiMethod(), "POST login/p/acquire-authorization", client, "[]"},
        {LoginEnterOauthCode::Method{"t", "p", {EnterCodeData::Apple{"c"}}}.apiMethod(),
         "POST login/p/enter-oauth-code", client, "{'code':'c','oauthService':'Apple'}"},
        {LoginEnterOauthCode::Method{"t", "p", {EnterCodeData::Sber{"c", "s", "r"}}}.apiMethod(),
         "POST login/p/enter-oauth-code", client, "{'code':'c','oauthService':'Sber','redirectUrl':'r','state':'s'}"},
        {LoginEnterOauthCode::Method{"t", "p", {EnterCodeData::Vk{"c", "s", "r", "i"}}}.apiMethod(),
         "POST login/p/enter-oauth-code", client,
         "{'code':'c','oauthService':'Vk','redirectUrl':'r','sessionId':'i','state':'s'}"},

        {Enrollment::Method{"t", {EnrollmentType::Identifier{Origin::wallet}}}.apiMethod(), "POST enrollment", client,
         "{'origin':'Wallet','type':'Identifier'}"},
        {Enrollment::Method{"t", {EnrollmentType::LoginOauth{"o"}}}.apiMethod(), "POST enrollment", client,
         "{'loginOauthProcessId':'o','type':'LoginOauth'}"},
        {EnrollmentSetPhone::Method{"t", "p", {"9", "RU"}}.apiMethod(), "POST enrollment/p/set-phone", client,
         "{'countryCode':'RU','phone':'9'}"},
        {EnrollmentConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST enrollment/p/confirm-phone", client, value},
        {EnrollmentConfirmPhoneResend::Method{"t", "p"}.apiMethod(), "POST enrollment/p/confirm-phone/resend", client,
         "[]"},
        {EnrollmentConfirmEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST enrollment/p/confirm-email", client, value},
        {EnrollmentConfirmEmailResend::Method{"t", "p"}.apiMethod(), "POST enrollment/p/confirm-email/resend", client,
         "[]"},
        {EnrollmentSetPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST enrollment/p/set-password", client, value},
        {EnrollmentSuggestAccountContinue::Method{"t", "p"}.apiMethod(), "POST enrollment/p/suggest-account/continue",
         client, "[]"},
        {EnrollmentSetEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST enrollment/p/set-email", client, value},
        {EnrollmentAcquireAuthorization::Method{"t", "p"}.apiMethod(), "POST enrollment/p/acquire-authorization",
         client, "[]"},

        {Migration::Method{"t", {MigrationType::Login{"l", "u"}}}.apiMethod(), "POST migration", client,
         "{'loginProcessId':'l','type':'Login','uid':'u'}"},
        {Migration::Method{"t", {MigrationType::Enrollment{"e", "u"}}}.apiMethod(), "POST migration", client,
         "{'enrollmentProcessId':'e','type':'Enrollment','uid':'u'}"},
        {Migration::Method{"t", {MigrationType::Soft{Origin::corporateBanking}}}.apiMethod(), "POST migration", client,
         "{'origin':'CorporateBanking','type':'Soft'}"},
        {MigrationSetPhone::Method{"t", "p", {SetPhoneType::Raw{"9", "RU"}}}.apiMethod(), "POST migration/p/set-phone",
         client, "{'countryCode':'RU','phone':'9','type':'Raw'}"},
        {MigrationSetPhone::Method{"t", "p", {SetPhoneType::Suggestion{"s"}}}.apiMethod(), "POST migration/p/set-phone",
         client, "{'id':'s','type':'Suggestion'}"},
        {MigrationSetEmail::Method{"t", "p", {SetEmailType::Raw{"v"}}}.apiMethod(), "POST migration/p/set-email",
         client, "{'type':'Raw','value':'v'}"},
        {MigrationSetEmail::Method{"t", "p", {SetEmailType::Suggestion{"s"}}}.apiMethod(), "POST migration/p/set-email",
         client, "{'id':'s','type':'Suggestion'}"},
        {MigrationSetDrumveldToken::Method{"t", "p", {"v"}}.apiMethod(), "POST migration/p/set-drumveld-token", client,
         value},
        {MigrationConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST migration/p/confirm-phone", client, value},
        {MigrationConfirmPhoneResend::Method{"t", "p"}.apiMethod(), "POST migration/p/confirm-phone/resend", client,
         "[]"},
        {MigrationConfirmEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST migration/p/confirm-email", client, value},
        {MigrationConfirmEmailResend::Method{"t", "p"}.apiMethod(), "POST migration/p/confirm-email/resend", client,
         "[]"},
        {MigrationSetPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST migration/p/set-password", client, value},
        {MigrationAcquireAuthorization::Method{"t", "p"}.apiMethod(), "POST migration/p/acquire-authorization", client,
         "[]"},

        {PasswordRecovery::Method{"t", {PasswordRecoveryType::Identifier{Origin::wallet}}}.apiMethod(),
         "POST password-recovery", client, "{'origin':'Wallet','type':'Identifier'}"},
        {PasswordRecoveryEnterPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST password-recovery/p/enter-phone",
         client, value},
        {PasswordRecoveryChooseAccount::Method{"t", "p", {"u"}}.apiMethod(), "POST password-recovery/p/choose-account",
         client, "{'uid':'u'}"},
        {PasswordRecoveryConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST password-recovery/p/confirm-phone",
         client, value},
        {PasswordRecoveryConfirmPhoneResend::Method{"t", "p"}.apiMethod(),
         "POST password-recovery/p/confirm-phone/resend", client, "[]"},
        {PasswordRecoveryConfirmEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST password-recovery/p/confirm-email",
         client, value},
        {PasswordRecoveryConfirmEmailResend::Method{"t", "p"}.apiMethod(),
         "POST password-recovery/p/confirm-email/resend", client, "[]"},
        {PasswordRecoverySetPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST password-recovery/p/set-password",
         client, value},

        {AccountEmail::Method{"t"}.apiMethod(), "POST account/email", user, "[]"},
        {AccountEmailEnterPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST account/email/p/enter-password", user,
         value},
        {AccountEmailSetEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST account/email/p/set-email", user, value},
        {AccountEmailConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST account/email/p/confirm-phone", user,
         value},
        {AccountEmailConfirmPhoneResend::Method{"t", "p"}.apiMethod(), "POST account/email/p/confirm-phone/resend",
         user, "[]"},
        {AccountEmailConfirmEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST account/email/p/confirm-email", user,
         value},
        {AccountEmailConfirmEmailResend::Method{"t", "p"}.apiMethod(), "POST account/email/p/confirm-email/resend",
         user, "[]"},
        {AccountEmailConfirmPhoneForgot::Method{"t", "p"}.apiMethod(), "POST account/email/p/confirm-phone/forgot",
         user, "[]"},
        {AccountEmailConfirmEmailForgot::Method{"t", "p"}.apiMethod(), "POST account/email/p/confirm-email/forgot",
         user, "[]"},

        {AccountPassword::Method{"t"}.apiMethod(), "POST account/password", user, "[]"},
        {AccountPasswordEnterPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST account/password/p/enter-password",
         user, value},
        {AccountPasswordEnterPasswordForgot::Method{"t", "p"}.apiMethod(),
         "POST account/password/p/enter-password/forgot", user, "[]"},
        {AccountPasswordSetPassword::Method{"t", "p", {"v"}}.apiMethod(), "POST account/password/p/set-password", user,
         value},
        {AccountPasswordConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST account/password/p/confirm-phone",
         user, value},
        {AccountPasswordConfirmPhoneResend::Method{"t", "p"}.apiMethod(),
         "POST account/password/p/confirm-phone/resend", user, "[]"},
        {AccountPasswordConfirmEmail::Method{"t", "p", {"v"}}.apiMethod(), "POST account/password/p/confirm-email",
         user, value},
        {AccountPasswordConfirmEmailResend::Method{"t", "p"}.apiMethod(),
         "POST account/password/p/confirm-email/resend", user, "[]"},
        {AccountPasswordConfirmPhoneForgot::Method{"t", "p"}.apiMethod(),
         "POST account/password/p/confirm-phone/forgot", user, "[]"},
        {AccountPasswordConfirmEmailForgot::Method{"t", "p"}.apiMethod(),
         "POST account/password/p/confirm-email/forgot", user, "[]"},

        {AccountPhone::Method{"t"}.apiMethod(), "POST account/phone", user, "[]"},
        {AccountPhoneSetPhone::Method{"t", "p", {"9", "RU"}}.apiMethod(), "POST account/phone/p/set-phone", user,
         "{'countryCode':'RU','phone':'9'}"},
        {AccountPhoneConfirmPhone::Method{"t", "p", {"v"}}.apiMethod(), "POST account/phone/p/confirm-phone", user,
         value},
        {AccountPhoneConfirmPhoneResend::Method{"t", "p"}.apiMethod(), "POST account/phone/p/confirm-phone/resend",
         user, "[]"},
        {AccountPhoneConfirmPhoneForgot::Method{"t", "p"}.apiMethod(), "POST account/phone/p/confirm-phone/forgot",
         user, "[]"},

        {Account::Method{"t"}.apiMethod(), "GET account", user, ""},
        {AccountDisplayName::Method{"t", {"Иван"}}.apiMethod(), "POST account/display-name", user, "{'value':'Иван'}"},
        {AccountLanguage::Method{"t", {}}.apiMethod(), "POST account/language", user, "{'value':''}"},
        {AccountRevoke::Method{"t", {false}}.apiMethod(), "POST account/revoke", user, "{'revokeAll':false}"},
        {AccountRevokeAll::Method{"t"}.apiMethod(), "POST account/revoke-all", user, "[]"},
        {SocialAccount::Method{"t", {Provider::sber, "a", "c"}}.apiMethod(), "POST account/social-account", user,
         "{'applicationId':'a','clientId':'c','oauthService':'Sber'}"},
        {SocialAccount::Method{"t", {Provider::esia, "a", "c", "r"}}.apiMethod(), "POST account/social-account", user,
         "{'applicationId':'a','clientId':'c','oauthService':'Esia','redirectUrl':'r'}"},
        {SocialAccountEnterOauthCode::Method{"t", "p", {EnterCodeData::Esia{"c", "s"}}}.apiMethod(),
         "POST account/social-account/p/enter-oauth-code", user, "{'code':'c','oauthService':'Esia','state':'s'}"},
        {DeleteSocialAccount::Method{"t", Provider::vk}.apiMethod(), "DELETE account/social-account/Vk", user, ""},

        {AuxAuthorization::Method{"t", {"c", {"b", "a"}}}.apiMethod(), "POST aux-authorization", user,
         "{'clientId':'c','scopes':['b','a']}"},
        {AuxAuthorization::Method{"t", {}}.apiMethod(), "POST aux-authorization", user, "{'scopes':[]}"},
        {AuxAuthorizationIssueInfo::Method{"t", {"c", {"a"}}}.apiMethod(), "POST aux-authorization/issue-info", user,
         "{'clientId':'c','scopes':['a']}"},
        {Cryptogram::Method{"t", {"h", "s", "a"}}.apiMethod(), "POST cryptogram-auth", client,
         "{'accessToken':'a','hash':'h','salt':'s'}"},
        {CryptogramValidate::Method{"t", {"h", "s", "c"}}.apiMethod(), "POST cryptogram-auth/validate", client,
         "{'authCryptogram':'c','hash':'h','salt':'s'}"},
        {SessionTicket::Method{"t"}.apiMethod(), "POST session-ticket", client, "[]"},
        {SessionTicketVerify::Method{"t", {"s"}}.apiMethod(), "POST session-ticket/verify", client,
         "{'sessionTicket':'s'}"},
        {WebAuthorization::Method{"t", {QUrl("https://a.example/?q=a%20b")}}.apiMethod(), "POST web-authorization",
         user, "{'targetUrl':'https://a.example/?q=a%20b'}"},
        {SigninQrCheckProcess::Method{"t", "p"}.apiMethod(), "POST signin/qr/p/check", user, "[]"},
        {SigninQrAccept::Method{"t", "p"}.apiMethod(), "POST signin/qr/p/accept", user, "[]"},
        {SigninQrDecline::Method{"t", "p"}.apiMethod(), "POST signin/qr/p/decline", user, "[]"},
        {InstallationIdentifier::Method{}.apiMethod(), "GET installation-identifier", nullptr, ""},
        {UnixTime::Method{}.apiMethod(), "GET unix-time", nullptr, ""},
    };
}

using ApiMethods = SandboxTest;

TEST_F(ApiMethods, EachReachesTheServerWithItsVerbPathHeadersAndBody)
{
    config.applicationUserAgent = "Shop/1";
    sandbox.script({.times = 1000, .answer = sandbox::Answer{}});
    for (const MethodOnWire& row : everyMethod()) {
        SCOPED_TRACE(row.verbAndPath);
        valueOf(sendRaw(config, row.method));

        const sandbox::Request request = lastRequest();
        EXPECT_EQ(q(request.verb + request.target), QString(row.verbAndPath).replace(' ', "/api/varur/v1/"));
        EXPECT_EQ(request.body, jsonBytes(row.body).toStdString());
        EXPECT_EQ(request.header("Authorization").value_or("none"), row.authorization ? row.authorization : "none");
        EXPECT_EQ(request.header("Content-Type").value_or("none"), *row.body ? "application/json" : "none");
        EXPECT_EQ(request.header("X-Application-User-Agent"), "Shop/1");
        EXPECT_THAT(request.header("User-Agent").value_or(""), testing::StartsWith("Quorvex."));
    }
}

} // namespace
} // namespace quorvex::test
