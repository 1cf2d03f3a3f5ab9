#pragma once

#include "Platform/Rest/Http.h"

#include <QJsonDocument>
#include <QStringList>

namespace quorvex::rest {

/// One call of a JSON API, apart from what its session adds.
struct ApiMethod {
    QString hostProviderKey;
    HttpMethod httpMethod = HttpMethod::post;
    /// The path's segments, unencoded. Whatever each holds, it stays one segment.
    QStringList path;
    Headers headers;
    /// The body. A null document sends none.
    QJsonDocument parameters;
};

} // namespace quorvex::rest
