/*
 * Joins the shared code screen, the e-mail view interface and the presenter's owner in one class.
 * Both view bases inherit `ConfirmDataViewInput` virtually, so there is a single copy of it, and
 * the setters in `ConfirmDataViewController` serve the e-mail interface too. The setters here use
 * controls that `prepareView` makes, so it must run before them.
 */
#pragma once

#include "Modules/ConfirmData/ConfirmDataViewController.h"
#include "Modules/ConfirmEmail/ConfirmEmailPresenter.h"
#include "UIComponents/Process/PresenterOwner.h"

namespace quorvex {

/// Takes a code of any length, which the main button sends.
class ConfirmEmailViewController final : public ConfirmDataViewController,
                                         public ConfirmEmailViewInput,
                                         public PresenterOwner<ConfirmEmailPresenter> {
public:
    void clearCode() override;
    void setCodeError(const std::optional<QString>& error) override { m_codeControl->setError(error); }
    void setCodeControlTopHint(const QString& hint) override { m_codeControl->setTopHint(hint); }
    void setSubmitButtonTitle(const QString& title) override { m_submitButton->setTitle(title); }
    void setSubmitButtonIsEnabled(bool isEnabled) override { m_submitButton->setEnabled(isEnabled); }

private:
    // Lets the shared class reach this screen's presenter, which must exist before `viewDidLoad`
    // runs.
    [[nodiscard]] ConfirmDataPresenter& output() const override { return *m_output; }
    void prepareView() override;

    kit::TextControl* m_codeControl = nullptr;
    kit::Button* m_submitButton = nullptr;
};

} // namespace quorvex
