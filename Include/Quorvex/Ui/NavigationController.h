#pragma once

#include <Quorvex/Ui/ViewController.h>

#include <QList>

namespace quorvex::kit {

class NavigationBar;

/// A stack of screens under a navigation bar. It owns them. Main thread only.
class NavigationController : public ViewController {
    Q_OBJECT

public:
    explicit NavigationController(std::unique_ptr<ViewController> rootViewController);

    void pushViewController(std::unique_ptr<ViewController> controller);
    /// Goes back, as the back button and Alt+Left do. The last screen is never popped.
    void popViewController();
    /// Replaces the whole stack by one screen.
    void setRootViewController(std::unique_ptr<ViewController> controller);
    /// Takes a screen off the stack, wherever it lies.
    void removeViewController(ViewController* controller);

    /// The stack, from the root to the top.
    [[nodiscard]] QList<ViewController*> viewControllers() const;
    [[nodiscard]] ViewController* topViewController() const;

    /// Called by `popViewController` before the top screen leaves.
    void setActionBeforePopping(std::function<void()> action);

private:
    void showTop();

    NavigationBar* m_bar;
    QList<QPointer<ViewController>> m_stack;
    std::function<void()> m_actionBeforePopping;
};

} // namespace quorvex::kit
