#pragma once

#include "Platform/Kit/ViewInput.h"

#include <Quorvex/Ui/ViewController.h>

namespace quorvex::kit {

/// Shows an alert inside the sheet of `origin`, above whatever is presented. Its handlers die with `origin`.
void presentAlert(ViewController& origin, const Alert& alert);

} // namespace quorvex::kit
