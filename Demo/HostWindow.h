#pragma once

#include "Host.h"

class QLabel;

namespace demo {

/// The demo's own window. Flows are on the left, and the sandbox's accounts and codes on the right, so that both stay
/// in sight beside the sheet, which opens over the outcomes in the middle.
class HostWindow final : public QWidget {
public:
    explicit HostWindow(Host& host);
    ~HostWindow() override;

private:
    void changeEvent(QEvent* event) override;
    QWidget* makeFlowsColumn();
    QWidget* makeOutcomesColumn();
    QWidget* makeSandboxColumn();
    void showUser();

    Host& m_host;
    QLabel* m_user = nullptr;
    QList<QWidget*> m_signedOutControls;
    QList<QWidget*> m_signedInControls;
};

} // namespace demo
