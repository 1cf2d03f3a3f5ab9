/*
 * Finds the route for a call, checks its authorization, parses its body and runs the handler; a
 * Refusal thrown on the way becomes an error answer. A Context carries the request through these
 * stages and is filled in that order: wildcards, token and uid, then body. Besides the fixed
 * routes, each process family gets one route that starts a process and one that answers its steps.
 * Processes live in the caller's map, and expired ones are removed before each call, so handlers
 * meet only live ones.
 */
#include "Api.h"

#include "AccountProcesses.h"
#include "ClientToken.h"
#include "SignInProcesses.h"

#include <algorithm>

namespace quorvex::sandbox {
namespace {

// UserOrPartner also takes the tokens that issuePartnerToken makes, while User refuses them.
// Client asks for a signed client token and leaves the context without a uid.
enum class Access { Anyone, Client, UserOrPartner, User };

/// A request that has found its route and passed its check.
struct Context {
    World& world;
    Processes& processes;
    Json body;
    std::vector<std::string> wildcards;
    // This and the uid are set by authorize on the User and UserOrPartner routes, and stay empty
    // on the others.
    std::string token;
    std::string uid;
};

// Routes are tried in the order of the table, and the first whose pattern and verb both fit takes
// the call.
struct Route {
    std::string verb;
    std::string pattern; ///< "*" stands for one segment, and "**" for all that is left.
    Access access;
    std::function<Json(Context&)> handle;
};

Json startProcess(Context& context, const Family& family)
{
    World& world = context.world;
    const std::string id = randomId();
    const Time expireAt = world.now() + world.rules.processLifetime;
    // The process goes into the map before its first step is made, because the step's callbacks
    // keep a reference to it; one to a temporary would dangle.
    Process& process =
        context.processes.emplace(id, Process{world, context.processes, family, id, expireAt, context.uid})
            .first->second;
    try {
        process.steps.push_back(family.start(process, context.body));
    } catch (const Refusal&) {
        // A refused start must not leave a process without steps behind. The rethrow lets
        // answerApi turn the refusal into the answer.
        context.processes.erase(id);
        throw;
    }
    return {{"process", process.toJson()}, {"tmxSessionId", randomId()}};
}

Json answerStep(Context& context, const Family& family)
{
    // The first wildcard is the process id and the second the action, which may hold a slash, as
    // in "enter-password/forgot".
    const auto found = context.processes.find(context.wildcards[0]);
    // An id that never existed gives the same error as one whose process has been swept out.
    if (found == context.processes.end())
        throw ruleViolation("ProcessExpired");
    Process& process = found->second;
    // Families are compared by address, which works because they sit in one static array. The uid
    // check keeps one user from answering another's process; it is left out for client families,
    // whose context has no uid.
    if (&process.family != &family || (family.isForSignedInUser && process.uid != context.uid))
        throw ruleViolation("InvalidStep");
    process.answer(context.wildcards[1], context.body);
    return {{"process", process.toJson()}};
}

Json unixTime(Context& context)
{
    return {{"value", std::chrono::system_clock::to_time_t(context.world.now())}};
}

Json installationIdentifier(Context&)
{
    return {{"value", randomId()}};
}

Json readAccount(Context& context)
{
    return profileJson(context.world.account(context.uid), context.world.addresses);
}

// The field is a template argument, so that each instance is a plain function that fits the route
// table.
template <std::string Account::*field>
Json setAccountField(Context& context)
{
    const std::string value = text(context.body, "value");
    // The first test catches a value of spaces alone, and an empty one too, since both give npos.
    if (value.find_first_not_of(' ') == std::string::npos || value.find_first_of("<>") != std::string::npos)
        throw illegalParameter("value");
    context.world.account(context.uid).*field = value;
    return readAccount(context);
}

Json unbindProvider(Context& context)
{
    // Erasing a provider that is not bound changes nothing, so a repeated request succeeds as
    // well.
    context.world.account(context.uid).providers.erase(providerNamed(context.wildcards[0]));
    return readAccount(context);
}

Json revokeAll(Context& context)
{
    context.world.revokeTokensOf(context.uid);
    return Json::object();
}

Json revokeToken(Context& context)
{
    // Checked before anything is erased, so a malformed body revokes nothing.
    if (!context.body.contains("revokeAll") || !context.body["revokeAll"].is_boolean())
        throw illegalParameter("revokeAll");
    context.world.tokens.erase(context.token);
    // revokeAll works from the uid, which the context holds as a copy, so it does not matter that
    // the token is already gone.
    return context.body["revokeAll"] == true ? revokeAll(context) : Json::object();
}

Json requestedScopes(const Json& body)
{
    // The test for presence must come first: operator[] on a const Json is undefined for a missing
    // key. An empty array passes and gives an empty list.
    if (!body.contains("scopes") || !body["scopes"].is_array()
        || !std::ranges::all_of(body["scopes"], &Json::is_string))
        throw illegalParameter("scopes");
    Json scopes = Json::array();
    for (const Json& id : body["scopes"])
        scopes.push_back(scopeJson(id));
    return scopes;
}

Json partnerIssueInfo(Context& context)
{
    text(context.body, "clientId");
    return {{"title", "Кофейня «Зерно»"}, {"scopes", requestedScopes(context.body)}};
}

Json issuePartnerToken(Context& context)
{
    // Called only to refuse a malformed list; the scopes are not stored with the token.
    requestedScopes(context.body);
    const std::string token = randomId();
    const Time expireAt = context.world.now() + std::chrono::hours(1);
    // The last value marks the token as a partner's, which authorize refuses on User routes. Its
    // hour runs on the service's clock, so a shifted clock ages it.
    context.world.tokens[token] = {context.uid, expireAt, true};
    return {{"accessToken", token}, {"expireAt", dateText(expireAt)}};
}

Json makeCryptogram(Context& context)
{
    const Json& body = context.body;
    if (!context.world.validToken(text(body, "accessToken")))
        throw unauthorized("InvalidToken");
    const std::string cryptogram = randomId();
    // The hash and salt are kept as sent, and validateCryptogram gives the token out only to a
    // caller that repeats both.
    context.world.cryptograms[cryptogram] = {text(body, "hash"), text(body, "salt"), text(body, "accessToken")};
    return {{"authCryptogram", cryptogram}};
}

Json validateCryptogram(Context& context)
{
    const Json& body = context.body;
    const auto found = context.world.cryptograms.find(text(body, "authCryptogram"));
    if (found == context.world.cryptograms.end() || found->second.hash != text(body, "hash")
        || found->second.salt != text(body, "salt"))
        throw ruleViolation("InvalidAccessCode");
    // The token is checked again because it may have expired or been revoked since the cryptogram
    // was made.
    if (!context.world.validToken(found->second.accessToken))
        throw ruleViolation("AuthorizationRevoked");
    return {{"accessToken", found->second.accessToken}};
}

Json issueTicket(Context& context)
{
    // The ticket is the map's key and the only part given out here; its secret stays in the world
    // until verifyTicket is asked for it.
    return {{"sessionTicket", context.world.secretByTicket.emplace(randomId(), randomId()).first->first}};
}

Json verifyTicket(Context& context)
{
    const auto found = context.world.secretByTicket.find(text(context.body, "sessionTicket"));
    if (found == context.world.secretByTicket.end())
        throw illegalParameter("sessionTicket");
    return {{"secret", found->second}};
}

Json authorizeWeb(Context& context)
{
    const std::string target = text(context.body, "targetUrl");
    if (!target.starts_with("https://"))
        throw illegalParameter("targetUrl");
    const std::string session = context.world.tokenByWebSession.emplace(randomId(), context.token).first->first;
    // The fragment is cut off because a query placed after "#" would never reach the server. So
    // "page?a=1#top" becomes "page?a=1&session=…", and "page" becomes "page?session=…".
    const std::string page = target.substr(0, target.find('#'));
    return {{"landingUrl", page + (page.find('?') == std::string::npos ? '?' : '&') + "session=" + session}};
}

// Gives the sign-in only while it is pending, so it can be settled once. An unknown id counts as
// expired and is refused, so the lookup at the end does not create an entry.
World::QrSignIn& pendingQrSignIn(Context& context)
{
    const QrState state = context.world.qrState(context.wildcards[0]);
    if (state != QrState::Pending)
        throw ruleViolation(state == QrState::Expired ? "ProcessExpired" : "InvalidStep");
    return context.world.qrSignIns[context.wildcards[0]];
}

Json checkQrSignIn(Context& context)
{
    pendingQrSignIn(context);
    return {{"geolocation", "Казань, Россия"}, {"ipAddress", "203.0.113.7"}, {"application", "Браузер, Linux"}};
}

template <QrState outcome>
Json settleQrSignIn(Context& context)
{
    // The reference leads into the world's map, so the assignment is what qrState reports from
    // then on.
    pendingQrSignIn(context).state = outcome;
    return Json::object();
}

std::vector<Route> makeRoutes()
{
    // Static, because the handlers below and the running processes keep references to these
    // elements.
    static const Family families[] = {
        {"login", startLogin, false, "Login"},
        {"enrollment", startEnrollment, false, "Enrollment"},
        {"migration", startMigration, false, "Migration"},
        {"password-recovery", startPasswordRecovery},
        {"account/email", startChangeEmail, true},
        {"account/password", startChangePassword, true},
        {"account/phone", startChangePhone, true},
        {"account/social-account", startConnectSocialAccount, true},
    };
    std::vector<Route> routes = {
        {"GET", "unix-time", Access::Anyone, unixTime},
        {"GET", "installation-identifier", Access::Anyone, installationIdentifier},
        {"GET", "account", Access::UserOrPartner, readAccount},
        {"POST", "account/display-name", Access::User, setAccountField<&Account::displayName>},
        {"POST", "account/language", Access::User, setAccountField<&Account::language>},
        {"POST", "account/revoke", Access::User, revokeToken},
        {"POST", "account/revoke-all", Access::User, revokeAll},
        {"DELETE", "account/social-account/*", Access::User, unbindProvider},
        {"POST", "aux-authorization", Access::User, issuePartnerToken},
        {"POST", "aux-authorization/issue-info", Access::User, partnerIssueInfo},
        {"POST", "cryptogram-auth", Access::Client, makeCryptogram},
        {"POST", "cryptogram-auth/validate", Access::Client, validateCryptogram},
        {"POST", "session-ticket", Access::Client, issueTicket},
        {"POST", "session-ticket/verify", Access::Client, verifyTicket},
        {"POST", "web-authorization", Access::User, authorizeWeb},
        {"POST", "signin/qr/*/check", Access::User, checkQrSignIn},
        {"POST", "signin/qr/*/accept", Access::User, settleQrSignIn<QrState::Accepted>},
        {"POST", "signin/qr/*/decline", Access::User, settleQrSignIn<QrState::Declined>},
    };
    for (const Family& family : families) {
        const Access access = family.isForSignedInUser ? Access::User : Access::Client;
        routes.push_back({"POST", family.path, access, [&family](Context& c) { return startProcess(c, family); }});
        // For "login/ID/a/b" this pattern yields "ID" and "a/b"; the route above fits only the
        // bare path.
        routes.push_back(
            {"POST", family.path + "/*/**", access, [&family](Context& c) { return answerStep(c, family); }});
    }
    return routes;
}

/// What the pattern's wildcards stand for, if the path fits it.
std::optional<std::vector<std::string>> match(std::string_view pattern, std::string_view path)
{
    std::vector<std::string> wildcards;
    for (size_t star = 0; (star = pattern.find('*')) != std::string_view::npos;) {
        if (!path.starts_with(pattern.substr(0, star)))
            return std::nullopt;
        const bool takesRest = pattern.substr(star) == "**";
        // If no slash follows, the count is huge and substr stops at the path's end. A segment may
        // be empty.
        wildcards.emplace_back(path.substr(star, takesRest ? path.size() : path.find('/', star) - star));
        path.remove_prefix(star + wildcards.back().size());
        pattern.remove_prefix(star + (takesRest ? 2 : 1));
    }
    // The remainders must be equal, so a path with extra segments does not fit, and "**" works
    // only at a pattern's end.
    return path == pattern ? std::optional(wildcards) : std::nullopt;
}

void authorize(Context& context, Access access, const std::string& authorization)
{
    if (access == Access::Anyone)
        return;
    if (access == Access::Client)
        return checkClientToken(context.world, authorization);

    constexpr std::string_view scheme = "Bearer ";
    if (!authorization.starts_with(scheme))
        throw unauthorized("InvalidCredentials");
    context.token = authorization.substr(scheme.size());
    const World::Token* token = context.world.validToken(context.token);
    if (!token)
        throw unauthorized("InvalidToken");
    // The token is valid but too narrow for the route, hence 403 and an error type of its own.
    if (token->isPartners && access == Access::User)
        throw Refusal{403, {{"type", "InvalidScope"}}};
    context.uid = token->uid;
}

Json dispatch(Context context, const Call& call)
{
    static const std::vector<Route> routes = makeRoutes();
    for (const Route& route : routes) {
        // The path must begin with apiRoot. A shorter one would make substr throw
        // std::out_of_range, which answerApi does not catch.
        const auto wildcards = match(route.pattern, std::string_view(call.path).substr(apiRoot.size()));
        // A known path with another verb is passed over as well, and ends in 404.
        if (!wildcards || route.verb != call.verb)
            continue;
        context.wildcards = *wildcards;
        // Authorization comes before the parsing, so a caller without rights learns nothing about
        // the body.
        authorize(context, route.access, call.header("Authorization").value_or(""));
        // With exceptions off, bad JSON gives a discarded value. Only POST refuses it, since GET
        // and DELETE may come with no body.
        context.body = Json::parse(call.body, nullptr, false);
        if (call.verb == "POST" && context.body.is_discarded())
            throw Refusal{400, {{"type", "SyntaxError"}}};
        return route.handle(context);
    }
    throw Refusal{404, {{"type", "NotFound"}}};
}

} // namespace

Answer answerApi(World& world, Processes& processes, const Call& call)
{
    // A process is gone at the very second it expires: with a lifetime of 900 seconds, a call
    // exactly 900 seconds after the start no longer finds it.
    std::erase_if(processes, [now = world.now()](const auto& entry) { return entry.second.expireAt <= now; });
    try {
        return {200, dispatch({world, processes}, call).dump()};
    } catch (const Refusal& refusal) {
        return {refusal.status, Json{{"error", refusal.error}}.dump()};
    }
}

} // namespace quorvex::sandbox
