#pragma once

// The full-view activity indicator, for those who hold a controller and no `ViewInput`.

#include "Platform/Kit/ViewInput.h"

#include <Quorvex/Ui/ViewController.h>

namespace quorvex::kit {

/// For a navigation controller, it shows on the top screen.
void showActivity(ViewController& controller, ActivityStyle style = ActivityStyle::cloudy);
/// For a navigation controller, it leaves every screen of the stack.
void hideActivity(ViewController& controller);

} // namespace quorvex::kit
