#pragma once

#include "Modules/ConfirmScope/Consent.h"
#include "Platform/Kit/ListView.h"
#include "UIComponents/TitledScrollViewController.h"

namespace quorvex {

/// The view of both consents: who asks for which rights, over the buttons that allow and forbid.
class ConsentViewController : public TitledScrollViewController, public virtual ConfirmScopeViewInput {
public:
    void setConfirmScopeViewModel(const ConfirmScopeViewModel& model) override;

protected:
    /// Puts the request below what the content holds so far, and the buttons at the foot.
    void addConsent(ConfirmScopeViewOutput& output);

private:
    kit::Label* m_header = nullptr;
    kit::ListView* m_lines = nullptr;
};

} // namespace quorvex
