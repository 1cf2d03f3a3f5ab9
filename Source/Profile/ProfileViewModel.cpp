/*
 * Turns an account and the config into the sections of the profile, and gives each row a stable
 * identifier. Each section is built on its own and may come out empty; `makeProfileSections` then
 * puts them in order and removes the empty ones.
 */
#include "Profile/ProfileViewModel.h"

#include "Platform/Async/Overloaded.h"
#include "Profile/ProfileTexts.h"

#include <array>

namespace quorvex {
namespace {

namespace Texts = ProfileTexts;
using ParameterType = ProfileViewModel::AccountParameterType;

ProfileSection personalDataSection(const UserAccount& account)
{
    ProfileSection section{Texts::personalData};
    // `info` is generic so that one rule can serve e-mail, phone and name.
    const auto add = [&](ParameterType type, const auto& info, const QString& title, const QString& placeholder) {
        // A row needs a value or the right to edit it. With neither it is left out; with the right
        // alone it shows the placeholder; with a value alone it shows that value, dimmed.
        if (info.modifiable || info.title)
            section.items.push_back(
                {ProfileViewModel::AccountParameter{type, title, info.title.value_or(placeholder), info.modifiable}});
    };
    add(ParameterType::email, account.email, Texts::emailTitle, Texts::emailPlaceholder);
    add(ParameterType::phone, account.phone, Texts::phoneTitle, Texts::phonePlaceholder);
    add(ParameterType::name, account.displayName, Texts::nameTitle, Texts::namePlaceholder);
    return section;
}

ProfileSection safetySection(const UserAccount& account)
{
    // This row is added even if the password can't be changed, so the safety section is never
    // empty.
    const ProfileViewModel::AccountParameter password{ParameterType::password, Texts::passwordTitle,
                                                      Texts::passwordPlaceholder, account.password.modifiable};
    return {Texts::safety, {{password}}};
}

ProfileSection quickSignInSection(const UserAccount& account, const Config& config)
{
    ProfileSection section{Texts::quickSignIn};
    // The empty section returned here is removed later, title and all.
    if (config.shouldHideSocialAccounts)
        return section;
    for (const ProfileProvider& provider : ProfileProvider::all()) {
        const UserAccount::SocialAccount* entry = provider.entryIn(account);
        // The bound account's own title is preferred; the provider's name serves if there is no
        // entry or it has no title.
        const QString title = entry && entry->title ? *entry->title : provider.title.text();
        // A bound provider keeps its row even when the config disallows it, so that the user can
        // still disconnect it. A disallowed and unbound one has no row.
        if (entry || config.*provider.isAllowed)
            section.items.push_back({ProfileViewModel::SocialAccount{&provider, title, entry != nullptr}});
    }
    return section;
}

} // namespace

QString ProfileViewModel::accessibilityId() const
{
    // Indexed by the number of the enumerator, so the names must follow the order of
    // `AccountParameterType`. An index past the end makes `at` throw.
    static constexpr std::array parameterNames{"email", "phone", "name", "password"};
    // An e-mail row gives "Profile.email", and the deletion row "Profile.deleteAccount".
    return "Profile."
           + match(
               value,
               [](const AccountParameter& row) -> QString {
                   return parameterNames.at(static_cast<std::size_t>(row.type));
               },
               [](const SocialAccount& row) -> QString {
                   return QStringLiteral("socialAccount.") + rawValue(row.provider->service);
               },
               [](const DeleteAccount&) -> QString { return "deleteAccount"; });
}

std::vector<ProfileSection> makeProfileSections(const UserAccount& account, const Config& config)
{
    // This is the order on the screen, and deletion comes last.
    std::vector<ProfileSection> sections{
        personalDataSection(account),
        safetySection(account),
        quickSignInSection(account, config),
        {Texts::accountDeletion, {{ProfileViewModel::DeleteAccount{Texts::deleteAccount}}}},
    };
    // Without this, a section with no rows would still show its header.
    std::erase_if(sections, [](const ProfileSection& section) { return section.items.empty(); });
    return sections;
}

} // namespace quorvex
