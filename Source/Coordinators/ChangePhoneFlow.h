#pragma once

#include "Coordinators/ChangeFlow.h"

namespace quorvex {

/// A change of phone. It asks first, and presents itself. It reports the close button and a dismissal by the user as
/// `didCancel`, and so leaves those of its reports out.
class ChangePhoneFlow final : public ChangeFlow {
public:
    struct Reports {
        ProcessFlow::Reports common;
        DidSucceed didSucceed;
        /// The user declined in the alert, pressed the close button or dismissed the flow.
        std::function<void()> didCancel;
    };

    ChangePhoneFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                    const Customization& customization, QWidget* rootController, Reports reports);
    ~ChangePhoneFlow() override;

    void start();
    void close();

private:
    using Kinds = FlowKinds<ChangePhoneProcess>;

    ProcessModule makeModule(const Process& process) override;
    [[nodiscard]] bool isOnTheScreen() const { return hasStarted() && !hasLeftTheScreen(); }
    kit::ViewController& presentingController();
    void startChangePhoneProcess();
    void didDecline();
    void closeAndCancel();

    void didPressClose() override { kit::callHandler(m_didCancel); }
    void didDismiss() override { closeAndCancel(); }
    void didCloseAtFailure() override;

    const std::function<void()> m_didCancel;
    QPointer<QWidget> m_root;
    QPointer<kit::ViewController> m_ownSheet;
};

} // namespace quorvex
