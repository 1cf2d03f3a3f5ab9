// A running process: the step that it is at, and the earlier ones to which the person can go back.
#pragma once

#include "World.h"

namespace quorvex::sandbox {

/// What the service asks for next, and how it goes on from each answer.
struct Step {
    using Action = std::function<Step(const Json& body)>;

    std::string name;
    Json data = Json::object();
    std::map<std::string, Action> actions; ///< By path suffix. A step without any ends the process.
    bool addToBackStack = false;           ///< Its screen stays under the next one, so it may be answered again.
};

struct Process;
using Processes = std::map<std::string, Process>;

/// One of the eight kinds of process.
struct Family {
    std::string path;
    Step (*start)(Process& process, const Json& body);
    bool isForSignedInUser = false;
    std::string outcomePrefix; ///< Stands before "Success" and "Failure".
};

/// Its steps refer to it, so it stays where it was made.
struct Process {
    /// Moves on by the latest step that takes the action.
    void answer(const std::string& action, const Json& body);
    Json toJson() const;

    /// The running process of that family which a member of a start's body names.
    const Process& referredTo(const Json& body, const char* key, std::string_view familyPath) const;
    /// Whether the person has been offered that account, which means that they confirmed its phone or e-mail.
    bool offers(const std::string& offeredUid) const;
    Account& account() const { return world.account(uid); }

    World& world;
    const Processes& others;
    const Family& family;
    std::string id;
    Time expireAt;
    std::string uid; ///< Whose process it is, once that is known.
    Account draft;   ///< What has been entered but is not in force yet.
    std::optional<ProviderUser> userToBind;
    std::vector<Step> steps; ///< The last is the current one.
};

} // namespace quorvex::sandbox
