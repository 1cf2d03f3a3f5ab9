#include "Api/ApiMethods/SigninQrMethods.h"

namespace quorvex {

void codeJson(JsonCoder& json, SigninQrCheckProcess& answer)
{
    json("geolocation", answer.geolocation);
    json("ipAddress", answer.ipAddress);
    json("application", answer.application);
}

} // namespace quorvex
