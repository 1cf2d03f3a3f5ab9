#pragma once

// The service's JSON form of the public values, for a host that gets them by another way.

#include <Quorvex/Error.h>

#include <QJsonValue>

namespace quorvex {

/// For `UserAccount` and its items, `Service`, `Scope`, `Origin`, `OauthServiceProvider`,
/// `BindSocialAccountResult` with its `FailReason`, and `UnauthorizedError`.
template <class T>
Result<T> decodeJson(const QJsonValue& json);

/// For the same types as `decodeJson`.
template <class T>
QJsonValue encodeJson(const T& value);

} // namespace quorvex
