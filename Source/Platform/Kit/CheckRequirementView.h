#pragma once

#include "Platform/Kit/ImageView.h"
#include "Platform/Kit/Label.h"
#include "Platform/Kit/Stack.h"

namespace quorvex::kit {

/// A rule with a check mark that lights up once the rule is met.
class CheckRequirementView : public Stack {
public:
    explicit CheckRequirementView(const QString& description);

    void setChecked(bool isChecked);

private:
    ImageView* m_checkmark;
    Label* m_description;
};

} // namespace quorvex::kit
