#pragma once

// The screen that introduces Zelvanta and its wallet application. It opens nothing itself.

#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

#include <QUrl>

namespace quorvex {

class AboutModuleOutput : public virtual Referable {
public:
    /// A web page.
    virtual void aboutModuleDidRequestOpenURL(const QUrl& url) = 0;
    /// A link for the desktop: the wallet application, or its store page.
    virtual void aboutModuleDidRequestOpenApplication(const QUrl& url) = 0;
};

namespace AboutAssembly {

std::unique_ptr<kit::ViewController> makeModule(AboutModuleOutput* output);

} // namespace AboutAssembly
} // namespace quorvex
