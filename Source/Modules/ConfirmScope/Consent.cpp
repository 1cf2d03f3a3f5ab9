#include "Modules/ConfirmScope/Consent.h"

#include "Modules/ConfirmScope/ConfirmScopeTexts.h"

namespace quorvex {

QStringList makeBodyTitles(const std::vector<Scope>& scopes)
{
    QStringList lines;
    for (const Scope& scope : scopes) {
        for (const QString& title : scope.titles)
            lines.append(ConfirmScopeTexts::scopeBody.format(title));
    }
    return lines;
}

std::vector<kit::AlertAction> makeRefusalActions(std::function<void()> onForbid, std::function<void()> onAllow)
{
    return {{ConfirmScopeTexts::forbidActionTitle, std::move(onForbid), kit::AlertAction::Style::destructive},
            {ConfirmScopeTexts::allowActionTitle, std::move(onAllow)}};
}

} // namespace quorvex
