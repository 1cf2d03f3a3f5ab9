#include "Process.h"

#include <algorithm>

namespace quorvex::sandbox {

void Process::answer(const std::string& action, const Json& body)
{
    const auto answered =
        std::find_if(steps.rbegin(), steps.rend(), [&](const Step& step) { return step.actions.contains(action); });
    if (answered == steps.rend())
        throw ruleViolation("InvalidStep");

    // A refused answer leaves nothing behind: the current step would otherwise confirm what it never asked about.
    const Account draftBefore = draft;
    Step next;
    try {
        next = answered->actions.at(action)(body);
    } catch (const Refusal&) {
        draft = draftBefore;
        throw;
    }
    steps.erase(answered->addToBackStack ? answered.base() : answered.base() - 1, steps.end());
    if (next.actions.empty())
        steps.clear();
    steps.push_back(std::move(next));
}

Json Process::toJson() const
{
    const Step& step = steps.back();
    Json json = {{"id", id},
                 {"expireAt", dateText(expireAt)},
                 {"addToBackStack", step.addToBackStack},
                 {"step", step.actions.empty() ? family.outcomePrefix + step.name : step.name}};
    json.update(step.data);
    return json;
}

const Process& Process::referredTo(const Json& body, const char* key, std::string_view familyPath) const
{
    const auto found = others.find(text(body, key));
    if (found == others.end())
        throw ruleViolation("ProcessExpired");
    if (found->second.family.path != familyPath)
        throw illegalParameter(key);
    return found->second;
}

bool Process::offers(const std::string& offeredUid) const
{
    for (const Step& step : steps) {
        for (const Json& candidate : step.data.value("accounts", Json::array())) {
            if (candidate["uid"] == offeredUid)
                return true;
        }
    }
    return false;
}

} // namespace quorvex::sandbox
