#include "Steps.h"

#include "Crypto.h"

#include <algorithm>

namespace quorvex::sandbox {
namespace {

constexpr std::chrono::minutes banLength{10};
constexpr size_t accountsPerPhone = 5;

/// A code or password that may be tried a few times, after which its subject is banned for a while.
struct Secret {
    std::string subject;
    const char* wrongError;
    const char* exhaustedFailure;
    std::shared_ptr<int> attemptsLeft;

    Step check(World& world, bool isRight, const Next& next) const
    {
        refuseIfBanned(world);
        if (isRight)
            return next();
        if (--*attemptsLeft > 0)
            throw stepError(wrongError, {{"attemptsLeft", *attemptsLeft}});
        world.bans[subject] = world.now() + banLength;
        return failure(exhaustedFailure, {{"bannedUntil", dateText(world.bans[subject])}});
    }

    void refuseIfBanned(const World& world) const
    {
        if (const auto ban = world.bans.find(subject); ban != world.bans.end() && world.now() < ban->second)
            throw stepError("TemporaryBanned", {{"bannedUntil", dateText(ban->second)}});
    }
};

bool isStrong(const std::string& password)
{
    const auto hasOneIn = [&](char first, char last) {
        return std::ranges::any_of(password, [=](char c) { return first <= c && c <= last; });
    };
    // Letter case and digits of other scripts are left to the client.
    const bool isAscii = std::ranges::all_of(password, [](unsigned char c) { return c < 128; });
    return password.size() >= 8 && (!isAscii || (hasOneIn('a', 'z') && hasOneIn('A', 'Z') && hasOneIn('0', '9')));
}

Json oauthParameters(const World& world, Provider provider, const Json& start)
{
    Json parameters = {{"service", nameOf(provider)}};
    if (provider != Provider::Apple)
        parameters.update({{"clientId", "zelvanta"}, {"state", randomId()}});
    if (provider == Provider::Sber)
        parameters.update(
            {{"responseType", "code"}, {"clientType", "PRIVATE"}, {"nonce", randomId()}, {"scope", "openid name"}});
    if (provider == Provider::Esia) {
        parameters.update(
            {{"clientSecret", randomId()},
             {"scope", "openid fullname"},
             {"timestamp", dateText(world.now())},
             {"redirectUri", start.contains("redirectUrl") ? text(start, "redirectUrl") : world.addresses.site},
             {"responseType", "code"},
             {"accessType", "online"}});
    }
    return parameters;
}

/// Uses the code up, and tells whose it was if everything sent with it is right.
std::optional<ProviderUser> redeem(World& world, const Json& parameters, const Json& body)
{
    const Provider provider = providerNamed(oneOf(body, "oauthService", {text(parameters, "service")}));
    if ((provider == Provider::Sber || provider == Provider::Vk) && text(body, "redirectUrl").empty())
        throw illegalParameter("redirectUrl");
    const auto grant = world.providerGrants.extract(text(body, "code"));
    if (!grant || grant.mapped().user.provider != provider
        || (provider != Provider::Apple && text(body, "state") != text(parameters, "state"))
        || (provider == Provider::Vk && text(body, "sessionId") != grant.mapped().uuid))
        return std::nullopt;
    return grant.mapped().user;
}

} // namespace

Step question(const char* name, const char* action, Step::Action handle, Json data)
{
    return {name, std::move(data), {{action, std::move(handle)}}, true};
}

Step failure(const char* type, Json details)
{
    details["type"] = type;
    return {"Failure", {{"error", details}}};
}

Step confirm(Process& process, const Confirmation& confirmation)
{
    World& world = process.world;
    const Secret secret{confirmation.recipient, "InvalidCode", "TemporaryBanned",
                        std::make_shared<int>(world.rules.attempts)};
    secret.refuseIfBanned(world);
    const std::string code = world.sendCode(confirmation.recipient);
    const Time validUntil = world.now() + world.rules.codeLifetime;
    const Time nextResendFrom = world.now() + world.rules.resendDelay;

    const bool isEmail = confirmation.recipient.find('@') != std::string::npos;
    const std::string action = isEmail ? "confirm-email" : "confirm-phone";
    Step step{isEmail ? "ConfirmEmail" : "ConfirmPhone", confirmation.data};
    step.data.update({{isEmail ? "email" : "phone", confirmation.recipient},
                      {"validUntil", dateText(validUntil)},
                      {"nextResendFrom", dateText(nextResendFrom)},
                      {"secretLength", code.size()},
                      {"attemptsLeft", *secret.attemptsLeft}});
    step.actions[action] = [=, &world](const Json& body) {
        if (world.now() >= validUntil)
            throw stepError("CodeExpired");
        return secret.check(world, text(body, "value") == code, confirmation.next);
    };
    step.actions[action + "/resend"] = [=, &process](const Json&) {
        if (process.world.now() < nextResendFrom)
            throw stepError("TooFrequentlyResend", {{"nextResendFrom", dateText(nextResendFrom)}});
        return confirm(process, confirmation);
    };
    if (confirmation.forgot)
        step.actions[action + "/forgot"] = [confirmation](const Json&) { return confirmation.forgot(); };
    return step;
}

Step enterPassword(Process& process, Next next)
{
    const Secret secret{process.uid, "InvalidPassword", "MaxWrongPasswordAttemptsReached",
                        std::make_shared<int>(process.world.rules.attempts)};
    Step step{"EnterPassword"};
    step.actions["enter-password"] = [=, &process](const Json& body) {
        return secret.check(process.world, text(body, "value") == process.world.account(secret.subject).password, next);
    };
    return step;
}

Step setPassword(Process& process, Next next, Json data)
{
    Step step{"SetPassword", std::move(data)};
    step.actions["set-password"] = [next, &process](const Json& body) {
        if (!isStrong(text(body, "value")))
            throw stepError("PasswordRequirementsViolated", {{"title", "Пароль слишком простой"}});
        process.draft.password = text(body, "value");
        return next();
    };
    return step;
}

std::string freeEmailIn(const Process& process, const Json& body)
{
    std::string email = emailIn(body);
    const Uids owners = process.world.uidsWith(&Account::email, email);
    if (!owners.empty() && owners.front() != process.uid)
        throw stepError("EmailAlreadyTaken");
    return email;
}

std::string freePhoneIn(const Process& process, const Json& body)
{
    std::string phone = nationalPhoneIn(body);
    if (const size_t count = process.world.uidsWith(&Account::phone, phone).size(); count >= accountsPerPhone)
        throw stepError("TooManyAccounts", {{"count", count}});
    return phone;
}

Json candidates(const Process& process, const Uids& uids)
{
    Json accounts = Json::array();
    for (const std::string& uid : uids)
        accounts.push_back(candidateJson(process.world.account(uid), process.world.addresses));
    return {{"accounts", accounts}};
}

Step chooseAccount(Process& process, const Uids& uids, Next next)
{
    if (uids.size() == 1 && !process.world.account(uids.front()).needsMigration) {
        process.uid = uids.front();
        return next();
    }
    const auto choose = [next, &process](const Json& body) {
        const std::string uid = text(body, "uid");
        if (!process.offers(uid) || process.world.account(uid).needsMigration)
            throw illegalParameter("uid");
        process.uid = uid;
        return next();
    };
    return question("ChooseAccount", "choose-account", choose, candidates(process, uids));
}

Step enterOauthCode(Process& process, const Json& start, std::function<Step(ProviderUser)> next)
{
    text(start, "applicationId");
    const Json parameters = oauthParameters(process.world, providerNamed(text(start, "oauthService")), start);
    Step step{"EnterOauthCode", {{"oauthCodeParameters", parameters}}};
    step.actions["enter-oauth-code"] = [=, &process](const Json& body) {
        const auto user = redeem(process.world, parameters, body);
        return user ? next(*user) : failure("InvalidOauthSecret");
    };
    return step;
}

} // namespace quorvex::sandbox
