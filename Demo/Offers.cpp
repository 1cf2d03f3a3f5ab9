/*
 * Lists what the demo can start, in one table that serves both the window's buttons and the names
 * for `--flow`. Each entry pairs its texts with a plain function that begins a journey on the
 * host. The flags are not checked here: callers have to leave out the entries whose user or
 * sandbox is absent, since the functions rely on both.
 */
#include "Offers.h"

#include "Changes.h"
#include "Providers.h"
#include "Settings.h"
#include "SignedIn.h"

namespace demo {
namespace {

using Start = quorvex::AuthorizationProcessType;

// `Host::begin` is a member template with a parameter pack, and so cannot itself be stored as a
// `void (*)(Host&)`.
template <class Kind>
void begin(Host& host)
{
    host.begin<Kind>();
}

template <class Type>
void authorize(Host& host)
{
    host.begin<SignIn>(Type{});
}

template <class Provider>
void signInThrough(Host& host)
{
    host.begin<SignInWithProviders>(Start::LoginWithSocialAccount{Provider{}});
}

void signInThroughApple(Host& host)
{
    // The code is fetched at each start, so it follows the identity that is chosen at that moment.
    // This dereferences `host.sandbox`, hence `needsSandbox` below.
    host.begin<SignIn>(Start::LoginWithSocialAccount{Start::AppleId{appleCode(host, host.providerIdentity)}});
}

void migrateWithToken(Host& host)
{
    host.begin<SignIn>(Start::Migration{text(host.sandbox->drumveldToken())});
}

} // namespace

const std::vector<Offer>& offers()
{
    // Entries that need a user have no name, as `--flow` starts with nobody signed in.
    static const std::vector<Offer> all{
        {"login", "Sign in", authorize<Start::Login>},
        {"enrollment", "Register", authorize<Start::Enrollment>},
        {"recovery", "Recover a password", begin<Recovery>},
        {.name = "migration",
         .title = "Migrate from Drumveld",
         .begin = authorize<Start::Migration>,
         .needsSandbox = true},
        {.name = "migration-token",
         .title = "Migrate with the host's token",
         .begin = migrateWithToken,
         .needsSandbox = true},
        {.name = "apple", .title = "Sign in with Apple", .begin = signInThroughApple, .needsSandbox = true},
        {.name = "sber", .title = "Sign in with SberId", .begin = signInThrough<Start::SberId>, .needsSandbox = true},
        {.name = "vk", .title = "Sign in with VK ID", .begin = signInThrough<Start::VkId>, .needsSandbox = true},
        {.name = "esia", .title = "Sign in with Esia", .begin = signInThrough<Start::EsiaId>, .needsSandbox = true},

        {.title = "Profile", .begin = begin<Profile>, .needsUser = true},
        {.title = "Change e-mail", .begin = begin<ChangeEmail>, .needsUser = true},
        {.title = "Change password", .begin = begin<ChangePassword>, .needsUser = true},
        {.title = "Change phone", .begin = begin<ChangePhone>, .needsUser = true},
        {.title = "Partner consent", .begin = begin<PartnerConsent>, .needsUser = true},
        {.title = "Confirm a QR sign-in", .begin = begin<QrSignIn>, .needsUser = true, .needsSandbox = true},
        {.title = "Sign out", .begin = begin<SignOut>, .needsUser = true},
    };
    return all;
}

} // namespace demo
