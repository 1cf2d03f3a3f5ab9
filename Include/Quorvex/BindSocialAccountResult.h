#pragma once

#include <Quorvex/UserAccount.h>

#include <variant>

namespace quorvex {

/// How the binding of an outside provider's account ended, when a sign-in included one.
struct BindSocialAccountResult {
    enum class FailReason { alreadyBound, technicalError };

    struct Success {
        UserAccount::SocialAccount socialAccount;
    };
    struct Fail {
        OauthServiceProvider service;
        FailReason reason;
    };

    std::variant<Success, Fail> value;
};

constexpr auto rawValues(BindSocialAccountResult::FailReason)
{
    return std::array{"SocialAccountAlreadyBound", "TechnicalError"};
}

} // namespace quorvex
