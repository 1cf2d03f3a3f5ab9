#pragma once

#include "Coordinators/ChangeFlow.h"

namespace quorvex {

/// A change of phone. It asks first, and presents itself. It reports the close button and a dismissal by the user as
/// `didCancel`, and so leaves those of its reports out.
class ChangePhoneFlow final : public ChangeFlow {
public:
    ChangePhoneFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                    const Customization& customization, QWidget* rootController, Reports reports);
    ~ChangePhoneFlow() override;

    void start();
    void close();

    std::function<void()> didCancel;

private:
    ProcessModule makeModule(const Process& process) override;
    [[nodiscard]] bool isOnTheScreen() const { return hasStarted() && !hasLeftTheScreen(); }
    kit::ViewController& presentingController();
    void startChangePhoneProcess();
    void didDecline();
    void closeAndCancel();

    void didPressClose() override { kit::callHandler(didCancel); }
    void didDismiss() override { closeAndCancel(); }
    void didCloseAtFailure() override;

    QPointer<QWidget> m_root;
    QPointer<kit::ViewController> m_ownSheet;
};

} // namespace quorvex
