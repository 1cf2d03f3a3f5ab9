#pragma once

#include "Coordinators/ChangeFlow.h"

namespace quorvex {

/// A change of phone. It asks first, and presents itself.
class ChangePhoneFlow final : public ChangeFlow {
public:
    ChangePhoneFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                    const Customization& customization, QWidget* rootController);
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
    std::function<void()> calling(void (ChangePhoneFlow::*operation)());

    QPointer<QWidget> m_root;
    QPointer<kit::ViewController> m_ownSheet;
};

} // namespace quorvex
