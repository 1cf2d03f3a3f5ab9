#include "Modules/ConfirmScope/Consent.h"

#include "Modules/ConfirmScope/ConfirmScopeTexts.h"

namespace quorvex {

QStringList makeBodyTitles(const std::vector<Scope>& scopes)
{
    // The pattern is looked up and its placeholder found once: a server may ask for thousands of rights.
    const PlaceholderPattern pattern(ConfirmScopeTexts::scopeBody.text());
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(scopes.size()));
    QStringList argument(1); // One list for all the titles, rather than one made for each.
    for (const Scope& scope : scopes) {
        for (const QString& title : scope.titles) {
            argument.front() = title;
            lines.append(pattern.filled(argument));
        }
    }
    return lines;
}

std::vector<kit::AlertAction> makeRefusalActions(std::function<void()> onForbid, std::function<void()> onAllow)
{
    return {{ConfirmScopeTexts::forbidActionTitle, std::move(onForbid), kit::AlertAction::Style::destructive},
            {ConfirmScopeTexts::allowActionTitle, std::move(onAllow)}};
}

} // namespace quorvex
