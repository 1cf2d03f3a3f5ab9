#include "Api/Errors/StatusErrors.h"
#include "Models/Catalogue.h"
#include "Models/Json.h"

#include <Quorvex/JsonCoding.h>

namespace quorvex {

template <class T>
Result<T> decodeJson(const QJsonValue& json)
{
    return readJsonResult<T>(json);
}

template <class T>
QJsonValue encodeJson(const T& value)
{
    return writeJson(value);
}

#define QUORVEX_PUBLISH_JSON(Type)                                                                                     \
    template Result<Type> decodeJson<Type>(const QJsonValue&);                                                         \
    template QJsonValue encodeJson<Type>(const Type&)

QUORVEX_PUBLISH_JSON(UserAccount);
QUORVEX_PUBLISH_JSON(UserAccount::EmailInfo);
QUORVEX_PUBLISH_JSON(UserAccount::PhoneInfo);
QUORVEX_PUBLISH_JSON(UserAccount::DisplayNameInfo);
QUORVEX_PUBLISH_JSON(UserAccount::PasswordInfo);
QUORVEX_PUBLISH_JSON(UserAccount::AvatarInfo);
QUORVEX_PUBLISH_JSON(UserAccount::LanguageInfo);
QUORVEX_PUBLISH_JSON(UserAccount::SocialAccount);
QUORVEX_PUBLISH_JSON(Service);
QUORVEX_PUBLISH_JSON(Scope);
QUORVEX_PUBLISH_JSON(Origin);
QUORVEX_PUBLISH_JSON(OauthServiceProvider);
QUORVEX_PUBLISH_JSON(BindSocialAccountResult);
QUORVEX_PUBLISH_JSON(BindSocialAccountResult::FailReason);
QUORVEX_PUBLISH_JSON(UnauthorizedError);

} // namespace quorvex
