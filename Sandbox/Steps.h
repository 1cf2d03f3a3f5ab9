// The steps that several processes share. Each takes what comes after it as a function.
#pragma once

#include "Process.h"

namespace quorvex::sandbox {

using Next = std::function<Step()>;

/// A step with one action. The person may come back to it and answer differently.
Step question(const char* name, const char* action, Step::Action handle, Json data = Json::object());
Step failure(const char* type, Json details = Json::object());

struct Confirmation {
    std::string recipient; ///< A phone or an e-mail address, which decides the step's name.
    Next next;
    Next forgot; ///< Where a person who cannot get the code goes, if anywhere.
    Json data = Json::object();
};

/// Sends a code and asks for it.
Step confirm(Process& process, const Confirmation& confirmation);
Step enterPassword(Process& process, Next next);
/// Puts the password into the draft.
Step setPassword(Process& process, Next next, Json data = Json::object());
/// The address in a body, if no other account has it.
std::string freeEmailIn(const Process& process, const Json& body);
/// The phone in a body, if it has room for one more account.
std::string freePhoneIn(const Process& process, const Json& body);

Json candidates(const Process& process, const Uids& uids);
/// Sets the process's uid, and asks only if there is a choice to make.
Step chooseAccount(Process& process, const Uids& uids, Next next);
/// Asks for the code of the provider that the start's body names.
Step enterOauthCode(Process& process, const Json& start, std::function<Step(ProviderUser)> next);

} // namespace quorvex::sandbox
