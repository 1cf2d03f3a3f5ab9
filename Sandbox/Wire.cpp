#include "Wire.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace quorvex::sandbox {
namespace {

struct Country {
    std::string_view code;
    std::string_view prefix;
    std::string_view title;
    size_t nationalLength;
};

constexpr Country countries[] = {
    {"RU", "7", "Россия", 10},
    {"BY", "375", "Беларусь", 9},
    {"KZ", "7", "Казахстан", 10},
    {"AM", "374", "Армения", 8},
};

constexpr std::array<std::string_view, 4> providerNames = {"Apple", "Sber", "Vk", "Esia"};

/// The number in international form, or nothing if it cannot be one of that country.
std::optional<std::string> international(std::string number, const Country& country)
{
    const bool hasPlus = number.starts_with('+');
    std::erase_if(number, [](char c) { return std::string_view("+-() ").find(c) != std::string_view::npos; });
    if (!hasPlus && number.size() == country.nationalLength)
        number.insert(0, country.prefix);
    else if (!hasPlus && country.prefix == "7" && number.starts_with('8'))
        number[0] = '7';
    if (number.find_first_not_of("0123456789") != std::string::npos || !number.starts_with(country.prefix)
        || number.size() != country.prefix.size() + country.nationalLength)
        return std::nullopt;
    return '+' + number;
}

Json item(const char* key, const std::string& value)
{
    Json json = {{"modifiable", true}};
    if (!value.empty())
        json[key] = value;
    return json;
}

std::string imageUrl(const Addresses& addresses, const std::string& name)
{
    return addresses.bannerImage.substr(0, addresses.bannerImage.rfind('/') + 1) + name + ".png";
}

Json servicesJson(const Addresses& addresses)
{
    return {{{"type", "Wallet"}, {"title", "Кошелёк"}, {"logoUrl", imageUrl(addresses, "wallet")}},
            {{"type", "Checkout"}, {"title", "Касса"}, {"logoUrl", imageUrl(addresses, "checkout")}}};
}

} // namespace

Refusal stepError(const char* type, Json details)
{
    details["type"] = type;
    return {200, std::move(details)};
}

Refusal illegalParameter(const char* name)
{
    return {400, {{"type", "IllegalParameters"}, {"parameterNames", Json::array({name})}}};
}

Refusal ruleViolation(const char* rule)
{
    return {400, {{"type", "RuleViolation"}, {"rule", rule}}};
}

Refusal unauthorized(const char* type)
{
    return {401, {{"type", type}}};
}

std::string text(const Json& body, const char* key)
{
    if (!body.contains(key) || !body[key].is_string())
        throw illegalParameter(key);
    return body[key];
}

std::string oneOf(const Json& body, const char* key, std::initializer_list<std::string_view> allowed)
{
    std::string value = text(body, key);
    if (std::ranges::find(allowed, value) == allowed.end())
        throw illegalParameter(key);
    return value;
}

std::string emailIn(const Json& body)
{
    std::string email = text(body, "value");
    const size_t at = email.find('@');
    if (at == 0 || email.find('.', at) == std::string::npos || email.find_first_of(" \t\r\n") != std::string::npos)
        throw illegalParameter("value");
    return email;
}

std::string typedPhoneIn(const Json& body)
{
    for (const Country& country : countries) {
        if (const auto phone = international(text(body, "value"), country))
            return *phone;
    }
    throw illegalParameter("value");
}

std::string nationalPhoneIn(const Json& body)
{
    const auto* country = std::ranges::find(countries, text(body, "countryCode"), &Country::code);
    if (country == std::end(countries))
        throw illegalParameter("countryCode");
    if (const auto phone = international(text(body, "phone"), *country))
        return *phone;
    throw illegalParameter("phone");
}

Provider providerNamed(const std::string& name)
{
    const auto* found = std::ranges::find(providerNames, name);
    if (found == providerNames.end())
        throw illegalParameter("oauthService");
    return static_cast<Provider>(found - providerNames.begin());
}

std::string nameOf(Provider provider)
{
    return std::string(providerNames.at(static_cast<size_t>(provider)));
}

std::string dateText(Time time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    const auto milliseconds = time.time_since_epoch() / std::chrono::milliseconds(1) % 1000;
    std::tm fields{};
    std::array<char, 32> whole{};
    std::strftime(whole.data(), whole.size(), "%FT%T.", gmtime_r(&seconds, &fields));
    return whole.data() + std::to_string(1000 + milliseconds).substr(1) + "+00:00";
}

Json countryCallingCodes()
{
    Json codes;
    for (const Country& country : countries)
        codes.push_back({{"phonePrefix", "+" + std::string(country.prefix)},
                         {"countryCode", country.code},
                         {"title", country.title}});
    return codes;
}

Json scopeJson(const std::string& id)
{
    static const std::map<std::string, std::vector<std::string>> titles = {
        {"account-info", {"Видеть ваше имя, телефон и почту"}},
        {"wallet", {"Видеть баланс кошелька", "Видеть историю операций"}},
    };
    return {{"id", id}, {"titles", titles.contains(id) ? titles.at(id) : std::vector{"Пользоваться правом " + id}}};
}

Json socialAccountJson(Provider provider, Identity identity)
{
    return {{"service", nameOf(provider)}, {"title", identity == Identity::Bound ? "Мария Орлова" : "Олег Новиков"}};
}

Json profileJson(const Account& account, const Addresses& addresses)
{
    Json socialAccounts = Json::array();
    for (const auto& [provider, identity] : account.providers)
        socialAccounts.push_back(socialAccountJson(provider, identity));
    return {{"uid", account.uid},
            {"email", item("title", account.email)},
            {"phone", item("title", account.phone)},
            {"displayName", item("title", account.displayName)},
            {"password", {{"modifiable", true}}},
            {"avatar", {{"url", imageUrl(addresses, "avatar-" + account.uid)}}},
            {"language", item("value", account.language)},
            {"services", servicesJson(addresses)},
            {"socialAccounts", socialAccounts}};
}

Json candidateJson(const Account& account, const Addresses& addresses)
{
    return {{"uid", account.uid},
            {"title", account.displayName.empty() ? account.phone : account.displayName},
            {"logoUrl", imageUrl(addresses, "avatar-" + account.uid)},
            {"migrationRequired", account.needsMigration},
            {"services", servicesJson(addresses)}};
}

} // namespace quorvex::sandbox
