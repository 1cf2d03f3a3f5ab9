/*
 * Keeps the sandbox's state in maps and answers lookups on it. The constructor derives the
 * addresses from the port, seeds the accounts, then binds providers to one of them. Expiry is
 * judged at lookup against now(), which adds clockShift, so moving that shift ages tokens and QR
 * sign-ins without touching their entries.
 */
#include "World.h"

#include "Crypto.h"

namespace quorvex::sandbox {
namespace {

std::vector<Account> seededAccounts()
{
    const std::string password = "Sandbox123";
    return {
        {uids::plain, "+79001234567", "ivan@example.com", password, "Иван Петров", "plain"},
        {uids::sharedPhoneFirst, "+79002222222", "anna@example.com", password, "Анна Смирнова", "shares its phone"},
        {uids::sharedPhoneSecond, "+79002222222", "shop@example.com", password, "Магазин Анны", "shares its phone"},
        {uids::withoutEmail, "+79003333333", "", password, "", "has no e-mail and no name"},
        {uids::needsMigration, "+79004444444", "pavel@example.com", "", "Павел Волков", "needs migration", "ru", true},
        {uids::withProviders, "+79005555555", "maria@example.com", password, "Мария Орлова", "bound to every provider"},
    };
}

Addresses addressesOn(const std::string& host)
{
    const std::string port = host.substr(host.find(':'));
    const std::string site = "https://www.localhost" + port;
    return {.site = site,
            .support = site + "/support",
            .terms = site + "/terms",
            .store = site + "/store",
            .accountDeletion = site + "/close/wallet",
            .bannerImage = "https://" + host + "/images/banner.png",
            .esiaAuthorize = "https://esia.localhost" + port + "/esia/authorize",
            .sberHost = "sber.localhost" + port,
            .drumveldHost = "drumveld.localhost" + port,
            .drumveldRedirectPrefix = "dv",
            .drumveldClientId = "sandbox"};
}

} // namespace

// Members initialise in declaration order, so host must stay declared before addresses, which is
// computed from it.
World::World(int port)
    : host("127.0.0.1:" + std::to_string(port))
    , credentials{"quorvex-demo", randomId(), randomBytes(32), randomBytes(32), randomBytes(32), randomBytes(32)}
    , addresses(addressesOn(host))
{
    for (const Account& seed : seededAccounts())
        accounts[seed.uid] = seed;
    // Must follow the seeding, because bind() refuses a uid that has no account.
    for (const Provider provider : {Provider::Apple, Provider::Sber, Provider::Vk, Provider::Esia})
        bind(uids::withProviders, {provider, Identity::Bound});
}

Account& World::account(const std::string& uid)
{
    // Without this check, operator[] would create an empty account for an unknown uid.
    if (!accounts.contains(uid))
        throw stepError("AccountNotFound");
    return accounts[uid];
}

Uids World::uidsWith(std::string Account::*field, const std::string& value) const
{
    Uids found;
    // Map order sorts the result by uid. Several accounts can match, as with the two seeded on
    // +79002222222.
    for (const auto& [uid, account] : accounts) {
        if (account.*field == value)
            found.push_back(uid);
    }
    return found;
}

std::optional<std::string> World::uidBoundTo(ProviderUser user) const
{
    for (const auto& [uid, account] : accounts) {
        if (account.providers.contains(user.provider) && account.providers.at(user.provider) == user.identity)
            return uid;
    }
    return std::nullopt;
}

bool World::bind(const std::string& uid, ProviderUser user)
{
    // An unbound user falls back to uid itself and passes, as does a repeated binding; only a
    // different owner stops it. A previous identity at the same provider is overwritten.
    if (uidBoundTo(user).value_or(uid) != uid)
        return false;
    account(uid).providers[user.provider] = user.identity;
    return true;
}

void World::deleteAccount(const std::string& uid)
{
    accounts.erase(uid);
    revokeTokensOf(uid);
}

std::string World::issueToken(const std::string& uid)
{
    std::string token = randomId();
    // at() throws for an unknown uid before any token is stored.
    tokens[token] = {accounts.at(uid).uid};
    latestTokenByUid[uid] = token;
    return token;
}

const World::Token* World::validToken(const std::string& token) const
{
    const auto found = tokens.find(token);
    // A token is already invalid at the exact moment of expireAt. The pointer leads into the map,
    // so it dangles once that token is erased.
    return found != tokens.end() && now() < found->second.expireAt ? &found->second : nullptr;
}

void World::revokeTokensOf(const std::string& uid)
{
    std::erase_if(tokens, [&](const auto& entry) { return entry.second.uid == uid; });
}

std::string World::sendCode(const std::string& recipient)
{
    // Never the previous code, and never with a leading zero: tests can rely on both being wrong.
    std::string code;
    do
        code = randomDigits(6);
    while (code == lastCode || code.starts_with('0'));
    lastCode = code;
    // Calls a copy, so the callback may replace onCodeSent while it runs.
    if (const auto callback = onCodeSent)
        callback({recipient, code});
    return code;
}

ProviderCode World::grantProviderCode(ProviderUser user)
{
    ProviderCode granted{randomId(), user.provider == Provider::Vk ? randomId() : ""};
    providerGrants[granted.code] = {user, granted.uuid};
    return granted;
}

std::string World::issueDrumveldToken(const std::string& uid)
{
    return uidByDrumveldToken.emplace(randomId(), uid).first->first;
}

QrState World::qrState(const std::string& id) const
{
    if (!qrSignIns.contains(id))
        return QrState::Expired;
    const QrSignIn& signIn = qrSignIns.at(id);
    // Expiry is computed here, not stored, and touches only a pending sign-in: any other state
    // outlives expireAt.
    return signIn.state == QrState::Pending && now() >= signIn.expireAt ? QrState::Expired : signIn.state;
}

} // namespace quorvex::sandbox
