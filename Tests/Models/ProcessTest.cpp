#include "Models/Process.h"

#include "Models/Decoding.h"

namespace quorvex::test {
namespace {

constexpr Reread login = reread<LoginProcess>;
constexpr Reread enrollment = reread<EnrollmentProcess>;
constexpr Reread migration = reread<MigrationProcess>;
constexpr Reread recovery = reread<PasswordRecoveryProcess>;
constexpr Reread changeEmail = reread<ChangeEmailProcess>;
constexpr Reread changePassword = reread<ChangePasswordProcess>;
constexpr Reread changePhone = reread<ChangePhoneProcess>;
constexpr Reread connectProvider = reread<ConnectSocialAccountProcess>;

QString processKeys(const QString& step, const QString& keys = {})
{
    return "'id':'p1','expireAt':" + dateAt(12) + ",'addToBackStack':true,'step':'" + step + '\''
           + (keys.isEmpty() ? "" : ",") + keys;
}

QJsonObject processAt(const QString& step, const QString& keys = {})
{
    return jsonObject('{' + processKeys(step, keys) + '}');
}

TEST(Process, EveryStepOfEveryKindReadsExactlyItsKeys)
{
    const QString code =
        "'validUntil':" + dateAt(11) + ",'nextResendFrom':" + dateAt(10) + ",'secretLength':6,'attemptsLeft':3,";
    const QString candidate = "{'uid':'1','title':'t','services':[]}";
    const QString accounts = "'accounts':[" + candidate + ']';
    const QString country = "{'phonePrefix':'+7','countryCode':'RU','title':'t'}";
    const QString countries = "'countryCallingCodes':[" + country + ']';
    const QString suggestion = "'suggestion':{'items':[{'id':'1','title':'a'},{'id':'2','title':'b'}]}";
    const QString error = "'error':{'type':'FraudSuspected'}";
    const QString account = "'account':{" + userAccountKeys + '}';
    const struct {
        std::vector<Reread> kinds;
        const char* step;
        QString required;
        QString optional;
    } rows[] = {
        {{login}, "EnterIdentifier"},
        {{recovery}, "EnterPhone"},
        {{migration}, "SetDrumveldToken"},
        {{login, enrollment, migration, recovery, changeEmail, changePassword}, "ConfirmPhone", code + "'phone':'p'"},
        {{changePhone}, "ConfirmPhone", code + "'phone':'p','isCurrentUserAccountPhone':true"},
        {{login, enrollment, migration, recovery, changePassword}, "ConfirmEmail", code + "'email':'e'"},
        {{changeEmail}, "ConfirmEmail", code + "'email':'e','isCurrentUserAccountEmail':true"},
        {{login, recovery}, "ChooseAccount", accounts},
        {{enrollment}, "SuggestAccount", accounts},
        {{login}, "EnterPassword", "", "'account':" + candidate},
        {{changeEmail, changePassword}, "EnterPassword"},
        {{enrollment, migration}, "SetPassword", "'isEmailSet':true"},
        {{recovery, changePassword}, "SetPassword"},
        {{enrollment}, "SetPhone", countries, "'prefilledPhone':{'value':'9','countryCallingCode':" + country + '}'},
        {{changePhone}, "SetPhone", countries},
        {{migration}, "SetPhone", "'inputType':{" + suggestion + ",'raw':{" + countries + "}}"},
        {{migration}, "SetPhone", "'inputType':{'raw':{'countryCallingCodes':[]}}"},
        {{migration}, "SetPhone", "'inputType':{}"},
        {{enrollment}, "SetEmail", "", "'prefilledEmail':'e'"},
        {{changeEmail}, "SetEmail"},
        {{migration}, "SetEmail", "'inputType':{" + suggestion + '}'},
        {{migration}, "SetEmail", "'inputType':{'raw':{}}"},
        {{login, migration}, "AcquireAuthorization", "", "'applicationInfo':{'title':'t','scopes':[]}"},
        {{enrollment}, "AcquireAuthorization"},
        {{login, connectProvider}, "EnterOauthCode", "'oauthCodeParameters':{'service':'Apple'}"},
        {{login}, "LoginSuccess", "'accessToken':'t'"},
        {{enrollment}, "EnrollmentSuccess", "'accessToken':'t'"},
        {{migration}, "MigrationSuccess", "'accessToken':'t'"},
        {{recovery}, "Success"},
        {{changeEmail, changePassword, changePhone, connectProvider}, "Success", account},
        {{login}, "LoginFailure", error},
        {{enrollment}, "EnrollmentFailure", error},
        {{migration}, "MigrationFailure", error},
        {{recovery, changeEmail, changePassword, changePhone, connectProvider}, "Failure", error},
    };
    for (const auto& row : rows) {
        for (const Reread kind : row.kinds)
            expectStrictKeys(kind, processKeys(row.step, row.required), row.optional);
    }
}

TEST(Process, OnlyLoginsAccountsAndTheBindingForgiveWhatCannotBeRead)
{
    const QString first = "{'uid':'1','title':'a','services':[]}";
    const QString last = "{'uid':'3','title':'c','services':[]}";
    const QString flawed = "'accounts':[" + first + ",{'title':'b','services':[]},null," + last + ']';
    const QString token = "'accessToken':'t'";
    const QString binding = token + ",'bindSocialAccountResult':";
    const QString bound = binding + "{'status':'Success','socialAccount':{'service':'Vk'}}";
    const struct {
        Reread kind;
        const char* step;
        QString keys;
        std::optional<QString> kept; // Absent: the process is refused.
    } rows[] = {
        {login, "ChooseAccount", flawed, "'accounts':[" + first + ',' + last + ']'},
        {recovery, "ChooseAccount", flawed},
        {enrollment, "SuggestAccount", flawed},
        {login, "EnterPassword", "'account':{'title':'b','services':[]}"},
        {login, "LoginSuccess", bound, bound},
        {login, "LoginSuccess", binding + "{'status':'error','service':'Vk'}", token},
        {enrollment, "EnrollmentSuccess", binding + "{'status':'Success'}", token},
        {migration, "MigrationSuccess", binding + "7", token},
        {migration, "AcquireAuthorization", "'applicationInfo':{'title':'t','scopes':[{'id':'s'}]}"},
        {migration, "SetPhone", "'inputType':{'suggestion':null}"},
        {migration, "SetPhone", "'inputType':{'suggestion':{}}"},
        {migration, "SetPhone", "'inputType':{'suggestion':{'items':[{'id':'1'}]}}"},
        {migration, "SetPhone", "'inputType':{'raw':null}"},
        {migration, "SetEmail", "'inputType':{'raw':null}"},
        {migration, "SetEmail", "'inputType':{'raw':'yes'}"},
        // The keys that another kind reads at this step are not looked at.
        {enrollment, "AcquireAuthorization", "'applicationInfo':7", ""},
        {changeEmail, "EnterPassword", "'account':7", ""},
        {changePassword, "EnterPassword", "'account':7", ""},
        {changeEmail, "SetEmail", "'prefilledEmail':7", ""},
        {changePhone, "SetPhone", "'countryCallingCodes':[],'prefilledPhone':7", "'countryCallingCodes':[]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.kind(processAt(row.step, row.keys)),
                  row.kept ? jsonText(processAt(row.step, *row.kept)) : "refused")
            << row.keys.toStdString();
    }
}

TEST(Process, AStepOutsideTheKindsOwnTableIsUnknown)
{
    const std::pair<Reread, const char*> rows[] = {
        {login, "loginSuccess"},       {login, "SetPhone"},           {enrollment, "ChooseAccount"},
        {migration, "SuggestAccount"}, {recovery, "EnterIdentifier"}, {changeEmail, "SetPassword"},
        {changePassword, "SetEmail"},  {changePhone, "SetEmail"},     {connectProvider, ""}};
    for (const auto& row : rows)
        EXPECT_EQ(row.first(processAt(row.second)), jsonText(processAt("unknown"))) << row.second;
}

template <class Kind>
Process anyProcessAt(const QString& step, const QString& keys)
{
    return tryReadJson<Kind>(processAt(step, keys)).value();
}

TEST(Process, AProcessOfAnyKindTellsItsKindAndItsEnd)
{
    const Process signedIn = anyProcessAt<LoginProcess>(
        "LoginSuccess", "'accessToken':'t','bindSocialAccountResult':{'status':'Error','service':'Vk'}");
    EXPECT_EQ(signedIn.id().type, ProcessType::login);
    EXPECT_EQ(signedIn.id().value, "p1");
    EXPECT_EQ(signedIn.expireAt().toMSecsSinceEpoch(), 1715947389250);
    EXPECT_TRUE(signedIn.addToBackStack());
    EXPECT_EQ(signedIn.accessToken(), "t");
    EXPECT_TRUE(signedIn.bindSocialAccountResult());
    EXPECT_FALSE(signedIn.failureError());

    const Process recovered = anyProcessAt<PasswordRecoveryProcess>("Success", "'accessToken':'t'");
    EXPECT_EQ(recovered.id().type, ProcessType::passwordRecovery);
    EXPECT_FALSE(recovered.accessToken());

    const Process failed = anyProcessAt<ChangePhoneProcess>("Failure", "'error':{'type':'NotRegistered'}");
    EXPECT_EQ(failed.id().type, ProcessType::changePhone);
    EXPECT_TRUE(failed.failureError().value().is<ProcessFailureError::NotRegistered>());
}

} // namespace
} // namespace quorvex::test
