#include "Modules/ConfirmScope/Consent.h"

#include "Modules/ConfirmScope/ConfirmScopeTexts.h"

namespace quorvex {

QStringList makeBodyTitles(const std::vector<Scope>& scopes)
{
    // The pattern is looked up and split at its placeholder once: a server may ask for thousands of rights. The title
    // fills the first placeholder, and any other stays as it is, as `fillPlaceholders` has it.
    const QString pattern = ConfirmScopeTexts::scopeBody.text();
    const qsizetype placeholder = pattern.indexOf(QStringLiteral("%@"));
    const QStringView before = placeholder < 0 ? QStringView() : QStringView(pattern).first(placeholder);
    const QStringView after = placeholder < 0 ? QStringView() : QStringView(pattern).sliced(placeholder + 2);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(scopes.size()));
    for (const Scope& scope : scopes) {
        for (const QString& title : scope.titles) {
            if (placeholder < 0) {
                lines.append(pattern);
                continue;
            }
            QString& line = lines.emplace_back();
            line.reserve(before.size() + title.size() + after.size());
            line.append(before).append(title).append(after);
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
