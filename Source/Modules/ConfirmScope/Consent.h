#pragma once

// What the consent of a sign-in and the consent to a partner have in common, on the presenter's side.

#include "Platform/Kit/ViewInput.h"

#include <Quorvex/Scope.h>

#include <QStringList>

namespace quorvex {

/// The request of an application, as a consent shows it.
struct ConfirmScopeViewModel {
    QString header;
    QStringList lines;
};

class ConfirmScopeViewInput : public virtual kit::ViewInput {
public:
    /// Replaces what was shown before.
    virtual void setConfirmScopeViewModel(const ConfirmScopeViewModel& model) = 0;
};

class ConfirmScopeViewOutput {
public:
    virtual ~ConfirmScopeViewOutput() = default;
    virtual void allowButtonDidPress() = 0;
    virtual void forbidButtonDidPress() = 0;
};

/// One line for each title of each scope, in their order.
[[nodiscard]] QStringList makeBodyTitles(const std::vector<Scope>& scopes);

/// The choice of a user who is asked once more before a refusal counts. Esc chooses neither.
[[nodiscard]] std::vector<kit::AlertAction> makeRefusalActions(std::function<void()> onForbid,
                                                               std::function<void()> onAllow);

} // namespace quorvex
