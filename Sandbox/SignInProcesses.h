// The processes of a person who is not signed in. Each function gives the first step.
#pragma once

#include "Process.h"

namespace quorvex::sandbox {

Step startLogin(Process& process, const Json& body);
Step startEnrollment(Process& process, const Json& body);
Step startMigration(Process& process, const Json& body);
Step startPasswordRecovery(Process& process, const Json& body);

} // namespace quorvex::sandbox
