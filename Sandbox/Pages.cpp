#include "Pages.h"

#include "Images.h"

#include <cctype>

namespace quorvex::sandbox {
namespace {

constexpr char pageHead[] = R"(<!doctype html><html lang="ru"><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><link rel="icon" href="data:,"><style>
:root { color-scheme: light dark; font: 16px/1.5 Inter, sans-serif }
body { max-width: 400px; margin: 0 auto; padding: 40px 24px }
h1 { font-size: 28px; line-height: 1.2; margin: 8px 0 16px }
small, p { opacity: .7 }
a, button { display: block; box-sizing: border-box; width: 100%; margin-top: 12px; padding: 12px; border: 0;
  border-radius: 12px; background: #8882; color: inherit; font: inherit; font-weight: 600; text-align: center;
  text-decoration: none; cursor: pointer }
[autofocus] { background: #5b4cdb; color: white }
:focus-visible { outline: 2px solid #5b4cdb; outline-offset: 2px }
</style>)";

struct Choice {
    std::string id;
    std::string title;
};

std::string percentEncoded(const std::string& value)
{
    std::string encoded;
    for (const char c : value)
        encoded += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? std::string(1, c)
                                                                                       : '%' + toHex({&c, 1});
    return encoded;
}

/// Nothing that comes from the request may be put into a page unless it is percent-encoded.
Answer page(const std::string& title, const std::string& lead, const std::string& controls = {}, int status = 200)
{
    return {status,
            pageHead + ("<title>" + title) + "</title><small>Песочница Quorvex</small><h1>" + title + "</h1><p>" + lead
                + "</p>" + controls,
            {{"Content-Type", "text/html; charset=utf-8"}}};
}

Answer badRequestPage()
{
    return page("Неверный запрос", "В адресе не хватает параметров, или он устарел.", {}, 400);
}

/// Each choice is a link to the same address with the item "choice" added.
Answer choicePage(const Call& call, const std::string& title, const std::vector<Choice>& choices)
{
    std::string query;
    for (const auto& [name, value] : call.query)
        query += percentEncoded(name) + '=' + percentEncoded(value) + "&amp;";
    std::string links;
    for (const Choice& choice : choices) {
        const char* focus = links.empty() ? " autofocus" : "";
        links += "<a id='" + choice.id + "' href='?" + query + "choice=" + choice.id + "'" + focus + '>' + choice.title
                 + "</a>";
    }
    return page(title, "Zelvanta просит подтвердить, что это вы. Выберите, кем войти.", links);
}

Answer redirectWithState(const Call& call, const std::string& address)
{
    return {302, "", {{"Location", address + "&state=" + percentEncoded(call.parameter("state"))}}};
}

bool isAuthorizeRequest(const Call& call, const char* responseType)
{
    return call.parameter("response_type") == responseType && !call.parameter("client_id").empty()
           && !call.parameter("state").empty();
}

Answer providerPage(World& world, const Call& call, Provider provider, const std::string& title)
{
    const std::string back = call.parameter("redirect_uri");
    if (!isAuthorizeRequest(call, "code") || back.empty() || back.find_first_of("\r\n") != std::string::npos)
        return badRequestPage();
    const std::string choice = call.parameter("choice");
    if (choice.empty())
        return choicePage(call, title,
                          {{"bound", "Мария Орлова"}, {"unbound", "Олег Новиков (новый)"}, {"deny", "Отказать"}});
    if (choice == "deny")
        return redirectWithState(call, back + "?error=access_denied");
    const Identity identity = choice == "bound" ? Identity::Bound : Identity::Unbound;
    return redirectWithState(call, back + "?code=" + world.grantProviderCode({provider, identity}).code);
}

Answer drumveldPage(World& world, const Call& call)
{
    if (!isAuthorizeRequest(call, "token"))
        return badRequestPage();
    const std::string choice = call.parameter("choice");
    if (choice.empty()) {
        return choicePage(call, "Вход в Drumveld",
                          {{"migrate", "Павел Волков"},
                           {"migrated", "Иван Петров (уже в Zelvanta)"},
                           {"unregistered", "Гость без кошелька"}});
    }
    const char* uid = choice == "migrate" ? uids::needsMigration : choice == "migrated" ? uids::plain : "";
    const std::string host = world.addresses.drumveldRedirectPrefix + percentEncoded(call.parameter("client_id")) + '.'
                             + world.addresses.drumveldHost;
    return redirectWithState(call, "https://" + host + "/auth/finish#access_token=" + world.issueDrumveldToken(uid));
}

Answer deletionPage(World& world, const Call& call)
{
    const auto session = world.tokenByWebSession.find(call.parameter("session"));
    const World::Token* token = session == world.tokenByWebSession.end() ? nullptr : world.validToken(session->second);
    if (!token)
        return page("Нужно войти", "Откройте эту страницу из профиля.", {}, 401);
    if (call.verb != "POST") {
        return page("Удалить аккаунт?", "Вернуть его будет нельзя.",
                    "<form method='post'><button id='delete' autofocus>Удалить аккаунт</button></form>");
    }
    world.deleteAccount(std::string(token->uid));
    return page("Аккаунт удалён", "Эту страницу можно закрыть.");
}

} // namespace

Answer answerPage(World& world, const Call& call)
{
    static const std::map<std::string, std::string> plainPages = {
        {"/", "Zelvanta"},
        {"/support", "Помощь"},
        {"/terms", "Условия сервиса"},
        {"/store", "Приложение Zelvanta"},
        {"/auth/finish", "Вход выполнен"},
    };
    constexpr std::string_view images = "/images/";
    if (call.path.starts_with(images))
        return {200, drawImage(call.path.substr(images.size())), {{"Content-Type", "image/png"}}};
    if (call.path == "/esia/authorize")
        return providerPage(world, call, Provider::Esia, "Вход через госпортал");
    if (call.path == "/CSAFront/oidc/authorize.do")
        return providerPage(world, call, Provider::Sber, "Вход через банк");
    if (call.path == "/authorize")
        return drumveldPage(world, call);
    if (call.path == "/close/wallet")
        return deletionPage(world, call);
    if (plainPages.contains(call.path))
        return page(plainPages.at(call.path), "Здесь была бы страница настоящего сервиса.");
    return page("Страница не найдена", "По этому адресу ничего нет.", {}, 404);
}

} // namespace quorvex::sandbox
