/*
 * Builds the chains of steps by which a signed-in user changes the e-mail, password or phone, or
 * binds a provider. A chain is written from the inside out: the later step is wrapped in a
 * callback and handed to the earlier one, which runs it once answered. A new e-mail, phone or
 * password waits in the process's draft, and only the last callback copies it to the account. The
 * callbacks hold the process by reference, so it must stay at one address while its steps exist.
 */
#include "AccountProcesses.h"

#include "Steps.h"

namespace quorvex::sandbox {
namespace {

Step contactSupport()
{
    return failure("ContactTechnicalSupport");
}

Step changed(const Process& process)
{
    return {"Success", {{"account", profileJson(process.account(), process.world.addresses)}}};
}

/// Puts one field of the draft into force.
Next applying(Process& process, std::string Account::*field)
{
    // The draft is read when the callback runs, not when it is made, so the steps before it must
    // have filled the field by then.
    return [field, &process] {
        process.account().*field = process.draft.*field;
        return changed(process);
    };
}

Step newEmail(Process& process)
{
    return question("SetEmail", "set-email", [&process](const Json& body) {
        process.draft.email = freeEmailIn(process, body);
        // The code goes to the draft's address, so the new e-mail has to prove itself while the
        // account still holds the old one.
        return confirm(process, {process.draft.email,
                                 applying(process, &Account::email),
                                 contactSupport,
                                 {{"isCurrentUserAccountEmail", false}}});
    });
}

Step confirmCurrentEmail(Process& process)
{
    const Next next = [&process] { return newEmail(process); };
    // This stands where other calls pass contactSupport: the phone is the second way to confirm,
    // and support comes only after it.
    const Next byPhone = [next, &process] { return confirm(process, {process.account().phone, next, contactSupport}); };
    return confirm(process, {process.account().email, next, byPhone, {{"isCurrentUserAccountEmail", true}}});
}

Step confirmPasswordChange(Process& process)
{
    const Next next = [&process] { return setPassword(process, applying(process, &Account::password)); };
    const Next byEmail = [next, &process] {
        const std::string& email = process.account().email;
        // An empty text means the account has no e-mail, so there is nowhere to send a second
        // code.
        return email.empty() ? contactSupport() : confirm(process, {email, next, contactSupport});
    };
    return confirm(process, {process.account().phone, next, byEmail});
}

Step newPhone(Process& process)
{
    const auto setPhone = [&process](const Json& body) {
        process.draft.phone = freePhoneIn(process, body);
        return confirm(process, {process.draft.phone,
                                 applying(process, &Account::phone),
                                 contactSupport,
                                 {{"isCurrentUserAccountPhone", false}}});
    };
    return question("SetPhone", "set-phone", setPhone, {{"countryCallingCodes", countryCallingCodes()}});
}

} // namespace

Step startChangeEmail(Process& process, const Json&)
{
    // Without a current e-mail there is nothing to confirm, so the password step is skipped too.
    if (process.account().email.empty())
        return newEmail(process);
    return enterPassword(process, [&process] { return confirmCurrentEmail(process); });
}

Step startChangePassword(Process& process, const Json&)
{
    Step step = enterPassword(process, [&process] { return confirmPasswordChange(process); });
    // Set after enterPassword has returned, so that it takes the place of any action already under
    // this key.
    step.actions["enter-password/forgot"] = [](const Json&) { return failure("RequiredPasswordRecovery"); };
    return step;
}

Step startChangePhone(Process& process, const Json&)
{
    const Next next = [&process] { return newPhone(process); };
    return confirm(process, {process.account().phone, next, contactSupport, {{"isCurrentUserAccountPhone", true}}});
}

Step startConnectSocialAccount(Process& process, const Json& body)
{
    // Called for its check alone; the result is not used.
    oneOf(body, "clientId", {process.world.credentials.clientId});
    return enterOauthCode(process, body, [&process](ProviderUser user) {
        return process.world.bind(process.uid, user) ? changed(process) : failure("SocialAccountAlreadyBound");
    });
}

} // namespace quorvex::sandbox
