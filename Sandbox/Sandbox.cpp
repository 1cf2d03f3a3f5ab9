#include "Api.h"
#include "Pages.h"
#include "Scripts.h"

#include <Sandbox/Sandbox.h>

#include <algorithm>
#include <cctype>

namespace quorvex::sandbox {

std::optional<std::string> Request::header(std::string_view name) const
{
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter))
            return value;
    }
    return std::nullopt;
}

struct Sandbox::Private {
    explicit Private(int port)
        : server(std::in_place, port)
        , world(server->port())
    {
        server->start([this](const Call& call) { return reply(call); });
    }

    ~Private()
    {
        scripts.stop();
        server.reset();
    }

    Reply reply(const Call& call)
    {
        std::unique_lock lock(mutex);
        requests.push_back(call);
        lock.unlock();

        const Script script = scripts.play(call);
        if (script.answer || script.delivery == Delivery::Drop || script.flood)
            return {script.answer.value_or(Answer()), script.delivery, script.flood};

        lock.lock();
        return {call.path.starts_with(apiRoot) ? answerApi(world, processes, call) : answerPage(world, call),
                script.delivery};
    }

    Scripts scripts;
    std::optional<Server> server;

    /// Guards what follows. Recursive, since the callback for a sent code may call the sandbox.
    std::recursive_mutex mutex;
    World world;
    Processes processes;
    std::vector<Request> requests;
};

Sandbox::Sandbox(int port)
    : d(std::make_unique<Private>(port))
{
}

Sandbox::~Sandbox() = default;

int Sandbox::port() const
{
    return d->server->port();
}

std::string Sandbox::host() const
{
    return d->world.host;
}

std::string Sandbox::certificatePem() const
{
    return d->server->certificatePem();
}

const Credentials& Sandbox::credentials() const
{
    return d->world.credentials;
}

const Addresses& Sandbox::addresses() const
{
    return d->world.addresses;
}

std::vector<Account> Sandbox::accounts() const
{
    const std::lock_guard lock(d->mutex);
    std::vector<Account> all;
    for (const auto& entry : d->world.accounts)
        all.push_back(entry.second);
    return all;
}

std::optional<Account> Sandbox::account(const std::string& uid) const
{
    const std::lock_guard lock(d->mutex);
    return d->world.accounts.contains(uid) ? std::optional(d->world.accounts[uid]) : std::nullopt;
}

void Sandbox::putAccount(const Account& account)
{
    const std::lock_guard lock(d->mutex);
    d->world.accounts[account.uid] = account;
}

std::string Sandbox::issueToken(const std::string& uid)
{
    const std::lock_guard lock(d->mutex);
    return d->world.issueToken(uid);
}

std::string Sandbox::tokenOf(const std::string& uid) const
{
    const std::lock_guard lock(d->mutex);
    return d->world.latestTokenByUid[uid];
}

std::optional<std::string> Sandbox::ownerOf(const std::string& token) const
{
    const std::lock_guard lock(d->mutex);
    const World::Token* valid = d->world.validToken(token);
    return valid ? std::optional(valid->uid) : std::nullopt;
}

std::string Sandbox::lastCode() const
{
    const std::lock_guard lock(d->mutex);
    return d->world.lastCode;
}

void Sandbox::onCodeSent(std::function<void(const SentCode&)> callback)
{
    const std::lock_guard lock(d->mutex);
    d->world.onCodeSent = std::move(callback);
}

ProviderCode Sandbox::providerCode(Provider provider, Identity identity)
{
    const std::lock_guard lock(d->mutex);
    return d->world.grantProviderCode({provider, identity});
}

std::string Sandbox::drumveldToken(const std::string& uid)
{
    const std::lock_guard lock(d->mutex);
    return d->world.issueDrumveldToken(uid);
}

std::string Sandbox::createQrSignIn()
{
    const std::lock_guard lock(d->mutex);
    const World::QrSignIn pending{d->world.now() + d->world.rules.processLifetime};
    return d->world.qrSignIns.emplace(randomId(), pending).first->first;
}

QrState Sandbox::qrState(const std::string& id) const
{
    const std::lock_guard lock(d->mutex);
    return d->world.qrState(id);
}

void Sandbox::setRules(const Rules& rules)
{
    const std::lock_guard lock(d->mutex);
    d->world.rules = rules;
}

void Sandbox::shiftClock(std::chrono::seconds by)
{
    const std::lock_guard lock(d->mutex);
    d->world.clockShift += by;
}

ScriptId Sandbox::script(Script script)
{
    return d->scripts.add(std::move(script));
}

bool Sandbox::wasReached(ScriptId id) const
{
    return d->scripts.wasReached(id);
}

void Sandbox::release(ScriptId id)
{
    d->scripts.release(id);
}

void Sandbox::clearScripts()
{
    d->scripts.clear();
}

std::vector<Request> Sandbox::requests() const
{
    const std::lock_guard lock(d->mutex);
    return d->requests;
}

void Sandbox::clearRequests()
{
    const std::lock_guard lock(d->mutex);
    d->requests.clear();
}

int Sandbox::connectionCount() const
{
    return d->server->connectionCount();
}

int Sandbox::endedConnectionCount() const
{
    return d->server->endedConnectionCount();
}

size_t Sandbox::floodedBytes() const
{
    return d->server->floodedBytes();
}

int Sandbox::endedFloodCount() const
{
    return d->server->endedFloodCount();
}

} // namespace quorvex::sandbox
