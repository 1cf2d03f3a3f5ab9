/*
 * Pairs each account call with its path, the user's token and the type of its answer. Reading is a
 * GET; the changes and revocations are POSTs. The types built on AccountAnswer share its decoding
 * and differ only in their requests.
 */
#pragma once

// The methods that read and change the signed-in user's account, and revoke its tokens.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct Account : AccountAnswer {
    using Method = PlainMethod<Answer, Credential::user, "account", NoBody, rest::HttpMethod::get>;
};

struct AccountDisplayName : AccountAnswer {
    using Method = PlainMethod<Answer, Credential::user, "account/display-name", ValueBody>;
};

struct AccountLanguage : AccountAnswer {
    using Method = PlainMethod<Answer, Credential::user, "account/language", ValueBody>;
};

struct AccountRevoke : EmptyAnswer {
    struct Body {
        bool revokeAll;
    };
    using Method = PlainMethod<Answer, Credential::user, "account/revoke", Body>;
};

// Has no Body, so the POST carries an empty array, unlike account/revoke with its flag.
struct AccountRevokeAll : EmptyAnswer {
    using Method = PlainMethod<Answer, Credential::user, "account/revoke-all">;
};

void codeJson(JsonCoder& json, AccountRevoke::Body& body);

} // namespace quorvex
