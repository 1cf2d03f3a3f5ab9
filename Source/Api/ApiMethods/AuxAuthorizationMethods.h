/*
 * Declares two calls made with the user's own token: one obtains an access token for a client and
 * a list of scopes, the other a title and scope details for such a request.
 */
#pragma once

// The methods that grant a partner application a token of limited scope.

#include "Api/ApiMethods/MethodShape.h"

namespace quorvex {

struct AuxAuthorization : AuthCenterApiResponse<AuxAuthorization> {
    struct Body {
        // Optional here, whereas the issue-info request always holds a clientId.
        std::optional<QString> clientId;
        std::vector<QString> scopes;
    };
    using Method = PlainMethod<Answer, Credential::user, "aux-authorization", Body>;

    QString accessToken;
    QDateTime expireAt;
};

struct AuxAuthorizationIssueInfo : AuthCenterApiResponse<AuxAuthorizationIssueInfo> {
    struct Body {
        QString clientId;
        std::vector<QString> scopes;
    };
    using Method = PlainMethod<Answer, Credential::user, "aux-authorization/issue-info", Body>;

    QString title;
    // The request names scopes as strings; the answer returns them as Scope values.
    std::vector<Scope> scopes;
};

void codeJson(JsonCoder& json, AuxAuthorization::Body& body);
void codeJson(JsonCoder& json, AuxAuthorization& answer);
void codeJson(JsonCoder& json, AuxAuthorizationIssueInfo::Body& body);
void codeJson(JsonCoder& json, AuxAuthorizationIssueInfo& answer);

} // namespace quorvex
