/*
 * Asks the user in an alert whether to change the phone, and on consent presents the screens
 * itself instead of handing them to the host. The alert and the first screen both go through
 * presentingController(), which returns the host's own controller or a sheet that the flow opens,
 * reuses and has to dismiss. Closing therefore has two parts, the screens and then that sheet.
 */
#include "Coordinators/ChangePhoneFlow.h"

#include "Coordinators/CommonStepScreens.h"
#include "Platform/Kit/Alert.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/System/Localized.h"

namespace quorvex {

ChangePhoneFlow::ChangePhoneFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                                 const Customization& customization, QWidget* rootController, Reports reports)
    : ChangeFlow(Kinds::only(), config, oauthToken, uid, customization, std::move(reports.common),
                 std::move(reports.didSucceed))
    , m_didCancel(std::move(reports.didCancel))
    , m_root(rootController)
{
}

/// The host has no other hold of a sheet that the flow opened, and its window would stay blocked.
ChangePhoneFlow::~ChangePhoneFlow()
{
    if (m_ownSheet)
        m_ownSheet->dismiss();
}

ProcessModule ChangePhoneFlow::makeModule(const Process& process)
{
    return Kinds::screenFor(process, FinishesAt<step::Success>{}, CommonStepScreens(stepContext(process), *this));
}

void ChangePhoneFlow::start()
{
    constexpr Localized alertTitle{"ChangePhone.Alert.title", "Изменить телефон?"};
    constexpr Localized alertMessage{
        "ChangePhone.Alert.message",
        "Сначала мы отправим смс с кодом на\u00A0действующий номер. Нужно будет указать его на следующем шаге"};
    constexpr Localized alertOk{"ChangePhone.Alert.ok", "Да, меняем"};
    constexpr Localized alertCancel{"ChangePhone.Alert.cancel", "Нет, не надо"};

    // The root is held weakly. If the host's widget has been destroyed, there is nothing to
    // present over, and neither an alert nor a report follows.
    if (!m_root)
        return;
    const QPointer self(this);
    const kit::AlertAction decline{alertCancel, telling(self, &ChangePhoneFlow::didDecline),
                                   kit::AlertAction::Style::cancel};
    const kit::AlertAction confirm{
        .title = alertOk, .handler = telling(self, &ChangePhoneFlow::startChangePhoneProcess), .isPreferred = true};
    kit::presentAlert(presentingController(), {alertTitle, alertMessage, {decline, confirm}});
}

void ChangePhoneFlow::close()
{
    dismiss();
    // The pointer is cleared before the sheet is dismissed, so a nested close() finds no sheet and
    // does not dismiss it twice.
    if (const auto sheet = std::exchange(m_ownSheet, nullptr))
        sheet->dismiss();
}

/// A host's plain widget has no sheet to present in, so the flow opens an empty one over its window.
kit::ViewController& ChangePhoneFlow::presentingController()
{
    if (auto* controller = qobject_cast<kit::ViewController*>(m_root))
        return *controller;
    if (!m_ownSheet) {
        m_ownSheet = kit::presentSheet(std::make_unique<kit::ViewController>(), m_root);
        m_ownSheet->onUserDismiss(telling(QPointer(this), &ChangePhoneFlow::closeAndCancel));
    }
    return *m_ownSheet;
}

void ChangePhoneFlow::startChangePhoneProcess()
{
    // start() does not look at the state, so a second alert can be confirmed while the screens are
    // up. The run on the screen then goes on untouched.
    if (isOnTheScreen())
        return;
    // A flow that has started and left the screen cannot give out a first screen again, and a root
    // lost since the alert leaves no place for one. What remains is to take down the sheet opened
    // for the alert.
    if (hasStarted() || !m_root)
        return close();
    try {
        presentingController().present(makeInitialViewController());
    } catch (const ProcessCoordinatorException& exception) {
        // Without this, the flow's own sheet would stay empty over the host's window, as the
        // screen meant for it was not made.
        close();
        fail(exception.error());
    }
}

void ChangePhoneFlow::didDecline()
{
    // Declining a second alert must not tear down a change that is already on the screen. The
    // cancel is reported either way.
    if (!isOnTheScreen())
        close();
    kit::callHandler(m_didCancel);
}

void ChangePhoneFlow::closeAndCancel()
{
    close();
    kit::callHandler(m_didCancel);
}

/// Its own sheet goes too. The owner may want to know, though the host is not told.
void ChangePhoneFlow::didCloseAtFailure()
{
    close();
    ChangeFlow::didCloseAtFailure();
}

} // namespace quorvex
