#pragma once

#include "Platform/Kit/AvatarView.h"
#include "Platform/Kit/Button.h"
#include "Platform/Kit/Label.h"
#include "Platform/Kit/Stack.h"
#include "Platform/Kit/ViewInput.h"

namespace quorvex::kit {

/// An icon, a title, a text and a button in the middle of the room it gets. `Screen::showPlaceholder` covers a screen
/// with one; added to a content view, it fills the room above the foot.
class PlaceholderView : public Stack {
public:
    explicit PlaceholderView(const Placeholder& placeholder = {});

    void setPlaceholder(const Placeholder& placeholder);

private:
    AvatarView* m_icon;
    Label* m_title;
    Label* m_text;
    Button* m_button;
};

} // namespace quorvex::kit
