/*
 * Holds one constant table of the sign-in providers and finds a provider's entry in an account.
 * The rows, their pictures and their identifiers are all made from this table, so code that walks
 * it needs no branch for each provider. Callers keep pointers into it, which works because it is
 * never changed or destroyed while the program runs.
 */
#include "Profile/ProfileProvider.h"

#include <algorithm>
#include <array>

namespace quorvex {

// The order of the elements is the order of the rows: Apple, Sber, VK, Esia. `isAllowed` and
// `customTexts` are pointers to members, so they name a field without holding a value; for VK,
// `config.*provider.isAllowed` reads `config.isSignInWithVkAllowed`. Each text pairs a key with
// its Russian wording. Only Sber's `disconnectTitle` contains `%@`, and only Sber sets
// `namesAccountOnDisconnect`; the two must change together, or a title would show a bare
// placeholder or have nowhere to put the account's name.
static constexpr std::array profileProviders{
    ProfileProvider{
        .service = OauthServiceProvider::apple,
        .imageName = "appleid",
        .isAllowed = &Config::isSignInWithAppleAllowed,
        .customTexts = &Customization::Social::apple,
        .title = {"SocialAccount.Apple", "Apple ID"},
        .connectText = {"Profile.NotificationSuccess.connectAppleId",
                        "Готово! Теперь вы можете входить в Zelvanta по Apple ID"},
        .alreadyBoundText = {"Profile.NotificationFail.appleIdAlreadyBound",
                             "Ваш Apple ID уже привязан к другому кошельку"},
        .disconnectTitle = {"Profile.Alert.disconnectAppleIdTitle", "Вы хотите отключить авторизации Apple ID?"},
        .disconnectMessage = {"Profile.Alert.disconnectAppleIdMessage",
                              "Вы не сможете больше авторизовываться в Zelvanta с помощью Apple ID"},
    },
    ProfileProvider{
        .service = OauthServiceProvider::sber,
        .imageName = "sberid",
        .isAllowed = &Config::isSignInWithSberAllowed,
        .customTexts = &Customization::Social::sber,
        .title = {"SocialAccount.Sber", "Сбер ID"},
        .connectText = {"Profile.NotificationSuccess.connectSberId",
                        "Готово! Теперь вы можете входить в Zelvanta по Сбер ID"},
        .alreadyBoundText = {"Profile.NotificationFail.sberIdAlreadyBound",
                             "Ваш Сбер ID уже привязан к другому кошельку"},
        .disconnectTitle = {"Profile.Alert.disconnectSberIdTitle", "Отвязать Сбер ID %@ от Zelvanta?"},
        .disconnectMessage = {"Profile.Alert.disconnectSberIdMessage",
                              "Вы не сможете больше авторизовываться в Zelvanta с помощью Сбер ID"},
        .namesAccountOnDisconnect = true,
    },
    ProfileProvider{
        .service = OauthServiceProvider::vk,
        .imageName = "vkid",
        .isAllowed = &Config::isSignInWithVkAllowed,
        .customTexts = &Customization::Social::vk,
        .title = {"SocialAccount.Vk", "VK ID"},
        .connectText = {"Profile.NotificationSuccess.connectVkId",
                        "Готово! Теперь вы можете входить в Zelvanta по VK ID"},
        .alreadyBoundText = {"Profile.NotificationFail.vkIdAlreadyBound",
                             "Ваш VK ID уже привязан к\u00A0другому кошельку"},
        .disconnectTitle = {"Profile.Alert.disconnectVkIdTitle", "Отвязать кошелёк от VK ID?"},
        .disconnectMessage = {"Profile.Alert.disconnectVkIdMessage",
                              "Для входа всегда будут нужны почта, телефон и пароль"},
    },
    ProfileProvider{
        .service = OauthServiceProvider::esia,
        .imageName = "esiaid",
        .isAllowed = &Config::isSignInWithEsiaAllowed,
        .customTexts = &Customization::Social::esia,
        .title = {"SocialAccount.Esia", "Госуслуги"},
        .connectText = {"Profile.NotificationSuccess.connectEsiaId",
                        "Готово! Теперь вы можете входить в Zelvanta по Esia ID"},
        .alreadyBoundText = {"Profile.NotificationFail.esiaIdAlreadyBound",
                             "Ваш Esia ID уже привязан к\u00A0другому кошельку"},
        .disconnectTitle = {"Profile.Alert.disconnectEsiaIdTitle", "Отвязать кошелёк от Esia ID?"},
        .disconnectMessage = {"Profile.Alert.disconnectEsiaIdMessage",
                              "Для входа всегда будут нужны почта, телефон и пароль"},
    },
};

std::span<const ProfileProvider> ProfileProvider::all()
{
    // The span is a view and copies nothing, so the address of an element can be stored in a row.
    return profileProviders;
}

// The result points into `account` and is valid only while that account lives and its list is
// unchanged. Don't keep it across an update of the profile, which replaces the stored account.
const UserAccount::SocialAccount* ProfileProvider::entryIn(const UserAccount& account) const
{
    // An absent list is treated like an empty one: nothing is bound.
    if (!account.socialAccounts)
        return nullptr;
    // The search compares the `service` field alone. With entries for Sber, VK and VK again, a
    // search for VK gives the second entry, and one for Apple gives null.
    const auto entry = std::ranges::find(*account.socialAccounts, service, &UserAccount::SocialAccount::service);
    return entry == account.socialAccounts->end() ? nullptr : &*entry;
}

} // namespace quorvex
