#include "SignInProcesses.h"

#include "Steps.h"

namespace quorvex::sandbox {
namespace {

void checkOrigin(const Json& body)
{
    oneOf(body, "origin", {"Wallet", "Checkout", "CorporateBanking"});
}

/// Takes over the provider's user from a login that found them bound to nobody.
void continueOauthLogin(Process& process, const Json& body)
{
    process.userToBind = process.referredTo(body, "loginOauthProcessId", "login").userToBind;
    if (!process.userToBind)
        throw illegalParameter("loginOauthProcessId");
}

/// Takes over an account that another process has offered.
void continueWithOffer(Process& process, const Process& earlier, const Json& body, bool needsMigration)
{
    process.uid = text(body, "uid");
    process.userToBind = earlier.userToBind;
    if (!earlier.offers(process.uid) || process.account().needsMigration != needsMigration)
        throw illegalParameter("uid");
}

Json bindingResult(Process& process, ProviderUser user)
{
    if (process.world.bind(process.uid, user))
        return {{"status", "Success"}, {"socialAccount", socialAccountJson(user.provider, user.identity)}};
    return {{"status", "Error"}, {"service", nameOf(user.provider)}, {"reason", "SocialAccountAlreadyBound"}};
}

Step acquireAuthorization(Process& process)
{
    Step step{"AcquireAuthorization"};
    if (process.world.rules.asksConsent && process.family.path != "enrollment")
        step.data["applicationInfo"] = {{"title", "Quorvex Demo"},
                                        {"scopes", {scopeJson("account-info"), scopeJson("wallet")}}};
    step.actions["acquire-authorization"] = [&process](const Json&) {
        Step success{"Success", {{"accessToken", process.world.issueToken(process.account().uid)}}};
        if (process.userToBind)
            success.data["bindSocialAccountResult"] = bindingResult(process, *process.userToBind);
        return success;
    };
    return step;
}

/// Ends a registration or a migration. The draft becomes the account only now, so going back is safe until then.
Step saveDraft(Process& process)
{
    Step step = acquireAuthorization(process);
    Step::Action& acquire = step.actions["acquire-authorization"];
    acquire = [acquire, &process](const Json& body) {
        if (process.uid.empty())
            process.uid = process.draft.uid = std::to_string(++process.world.lastUid);
        process.draft.needsMigration = false;
        process.world.accounts[process.uid] = process.draft;
        return acquire(body);
    };
    return step;
}

// Login

Step loginPassword(Process& process)
{
    Step step = enterPassword(process, [&process] { return acquireAuthorization(process); });
    step.data["account"] = candidateJson(process.account(), process.world.addresses);
    return step;
}

Step loginIdentifier(Process& process)
{
    return question("EnterIdentifier", "enter-identifier", [&process](const Json& body) {
        const bool isEmail = text(body, "value").find('@') != std::string::npos;
        const std::string identifier = isEmail ? emailIn(body) : typedPhoneIn(body);
        const Uids uids = process.world.uidsWith(isEmail ? &Account::email : &Account::phone, identifier);
        if (uids.empty())
            throw stepError("AccountNotFound");
        const Next password = [&process] { return loginPassword(process); };
        return confirm(process, {identifier, [=, &process] { return chooseAccount(process, uids, password); }});
    });
}

Step loginAs(Process& process, ProviderUser user)
{
    if (const auto uid = process.world.uidBoundTo(user)) {
        process.uid = *uid;
        return acquireAuthorization(process);
    }
    process.userToBind = user;
    return failure("OauthAccountNotConnected", {{"phone", "+79006666666"}, {"email", "oleg@example.com"}});
}

// Enrollment

Step enrollmentEmail(Process& process)
{
    return question("SetEmail", "set-email", [&process](const Json& body) {
        process.draft.email = freeEmailIn(process, body);
        return confirm(process, {process.draft.email, [&process] { return saveDraft(process); }});
    });
}

Step enrollmentPassword(Process& process)
{
    return setPassword(process, [&process] { return enrollmentEmail(process); }, {{"isEmailSet", false}});
}

Step suggestAccount(Process& process)
{
    const Uids uids = process.world.uidsWith(&Account::phone, process.draft.phone);
    if (uids.empty())
        return enrollmentPassword(process);
    const auto goOn = [&process](const Json&) { return enrollmentPassword(process); };
    return question("SuggestAccount", "suggest-account/continue", goOn, candidates(process, uids));
}

// Migration

/// A phone or e-mail that the person either picks as it is known, or types.
struct Contact {
    const char* step;
    const char* action;
    std::string Account::*field;
    std::string (*typedIn)(const Process&, const Json&);
    Json rawInput;
};

Step migrateContact(Process& process, const Contact& contact, Next next)
{
    const std::string known = process.world.rules.suggestsContacts ? process.account().*contact.field : "";
    Json inputType = {{"raw", contact.rawInput}};
    if (!known.empty())
        inputType["suggestion"]["items"].push_back({{"id", "known"}, {"title", known}});
    const auto set = [=, &process](const Json& body) {
        const bool isTyped = oneOf(body, "type", {"Raw", "Suggestion"}) == "Raw";
        if (!isTyped && (known.empty() || text(body, "id") != "known"))
            throw illegalParameter("id");
        process.draft.*contact.field = isTyped ? contact.typedIn(process, body) : known;
        return confirm(process, {process.draft.*contact.field, next});
    };
    return question(contact.step, contact.action, set, {{"inputType", inputType}});
}

Step migrationPassword(Process& process)
{
    return setPassword(process, [&process] { return saveDraft(process); }, {{"isEmailSet", true}});
}

Step migrationEmail(Process& process)
{
    return migrateContact(process, {"SetEmail", "set-email", &Account::email, freeEmailIn, Json::object()},
                          [&process] { return migrationPassword(process); });
}

Step migrationPhone(Process& process)
{
    const Json rawInput = {{"countryCallingCodes", countryCallingCodes()}};
    return migrateContact(process, {"SetPhone", "set-phone", &Account::phone, freePhoneIn, rawInput},
                          [&process] { return migrationEmail(process); });
}

Step migrateOwnerOf(Process& process, const std::string& token)
{
    const auto found = process.world.uidByDrumveldToken.find(token);
    if (found == process.world.uidByDrumveldToken.end())
        throw illegalParameter("value");
    const std::string& uid = found->second;
    if (!process.world.accounts.contains(uid))
        return failure("NotRegistered");
    if (!process.world.account(uid).needsMigration)
        return failure("NotNeedMigration");
    if (!process.uid.empty() && process.uid != uid)
        throw illegalParameter("value");
    process.uid = uid;
    process.draft = process.account();
    return migrationPhone(process);
}

// Password recovery

Step recoveryPassword(Process& process)
{
    return setPassword(process, [&process] {
        process.account().password = process.draft.password;
        process.world.bans.erase(process.uid);
        return Step{"Success"};
    });
}

Step recoveryEmail(Process& process)
{
    if (process.account().email.empty())
        return recoveryPassword(process);
    return confirm(process, {process.account().email, [&process] { return recoveryPassword(process); }});
}

} // namespace

Step startLogin(Process& process, const Json& body)
{
    const std::string type = oneOf(body, "type", {"Identifier", "Enrollment", "Oauth"});
    if (type == "Enrollment") {
        continueWithOffer(process, process.referredTo(body, "enrollmentId", "enrollment"), body, false);
        return loginPassword(process);
    }
    checkOrigin(body);
    if (type == "Oauth")
        return enterOauthCode(process, body, [&process](ProviderUser user) { return loginAs(process, user); });
    if (body.contains("loginOauthProcessId"))
        continueOauthLogin(process, body);
    return loginIdentifier(process);
}

Step startEnrollment(Process& process, const Json& body)
{
    if (oneOf(body, "type", {"Identifier", "LoginOauth"}) == "LoginOauth")
        continueOauthLogin(process, body);
    else
        checkOrigin(body);
    const auto setPhone = [&process](const Json& answer) {
        process.draft.phone = freePhoneIn(process, answer);
        return confirm(process, {process.draft.phone, [&process] { return suggestAccount(process); }});
    };
    return question("SetPhone", "set-phone", setPhone, {{"countryCallingCodes", countryCallingCodes()}});
}

Step startMigration(Process& process, const Json& body)
{
    const std::string type = oneOf(body, "type", {"Soft", "Login", "Enrollment"});
    if (type == "Login")
        continueWithOffer(process, process.referredTo(body, "loginProcessId", "login"), body, true);
    else if (type == "Enrollment")
        continueWithOffer(process, process.referredTo(body, "enrollmentProcessId", "enrollment"), body, true);
    else
        checkOrigin(body);
    Step step{"SetDrumveldToken"};
    step.actions["set-drumveld-token"] = [&process](const Json& answer) {
        return migrateOwnerOf(process, text(answer, "value"));
    };
    return step;
}

Step startPasswordRecovery(Process& process, const Json& body)
{
    oneOf(body, "type", {"Identifier"});
    checkOrigin(body);
    return question("EnterPhone", "enter-phone", [&process](const Json& answer) {
        const std::string phone = typedPhoneIn(answer);
        const Uids uids = process.world.uidsWith(&Account::phone, phone);
        if (uids.empty())
            return failure("AccountForRecoveryNotFound");
        const Next email = [&process] { return recoveryEmail(process); };
        return confirm(process, {phone, [=, &process] { return chooseAccount(process, uids, email); }});
    });
}

} // namespace quorvex::sandbox
