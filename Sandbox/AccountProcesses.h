// The processes with which a signed-in user changes the account. Each function gives the first step.
#pragma once

#include "Process.h"

namespace quorvex::sandbox {

Step startChangeEmail(Process& process, const Json& body);
Step startChangePassword(Process& process, const Json& body);
Step startChangePhone(Process& process, const Json& body);
Step startConnectSocialAccount(Process& process, const Json& body);

} // namespace quorvex::sandbox
