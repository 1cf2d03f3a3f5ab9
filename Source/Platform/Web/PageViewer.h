#pragma once

#include <Quorvex/AuthenticationChallenge.h>
#include <Quorvex/Ui/ViewController.h>

#include <QUrl>

namespace quorvex::web {

/// Shows a link or a help page over the sheet of `over`, until the user closes it. All but http(s) is ignored.
void presentPage(kit::ViewController& over, const QUrl& url, AuthenticationChallengeHandler handler = {});

} // namespace quorvex::web
