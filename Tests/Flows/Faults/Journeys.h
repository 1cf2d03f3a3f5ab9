/*
 * Offers the walks as pairs of a name and a member pointer, so that a test can take one from `all`
 * and run it on a new object with `(journeys.*journey.walk)()`. The state of a walk lives in the
 * `Stage` underneath, which is why two walks should not share an object.
 */
#pragma once

#include "Flows/Faults/Stage.h"

namespace quorvex::test {

/// Every way through the library's screens, from the opening of a flow to its last request.
class Journeys final : public Stage {
public:
    struct Journey {
        // Points to a string literal, so it needs no owner.
        const char* name;
        void (Journeys::*walk)();
    };

    static std::vector<Journey> all();

private:
    void signInWithChoiceAndConsent();
    void signInByEmailWithResend();
    void enroll();
    void addEmail();
    void recoverAlone();
    void recoverInsideSignIn();
    void changeEmail();
    void changePassword();
    void changePhone();
    void migrateWithToken();
    void migrateThroughPage();
    void signInWithApple();
    void signInWithSber();
    void signInWithVk();
    void signInWithEsia();
    void rename();
    void bindAndUnbind();
    void deleteAccount();
    void allowPartner();
    void acceptQr();
    void declineQr();

    void signInThroughHost(const Start::SocialAccount& provider, std::function<void()> answer);
    SilentToken vkToken(Identity identity);
    void openProfile();
    void scanQr();
    void enterOwnPassword();
    void hears(const HostRecord& listener, const QString& report);
};

// GoogleTest finds this by the argument's namespace and prints the name in place of raw bytes.
inline void PrintTo(const Journeys::Journey& journey, std::ostream* out)
{
    *out << journey.name;
}

} // namespace quorvex::test
