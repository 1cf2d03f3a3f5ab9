#include "Coordinators/ChangeFlow.h"
#include "Platform/Kit/Alert.h"
#include "Platform/Kit/UserAction.h"
#include "Platform/System/Localized.h"

#include <Quorvex/Ui/ChangePhoneCoordinator.h>

namespace quorvex {

/// It asks first, and presents itself.
class ChangePhoneFlow final : public ChangeFlow {
public:
    ChangePhoneFlow(const Config& config, const QString& oauthToken, const std::optional<QString>& uid,
                    const Customization& customization, QWidget* rootController)
        : ChangeFlow(ProcessType::changePhone, config, oauthToken, uid, customization)
        , m_root(rootController)
    {
        reports.didPressClose = [this] { kit::callHandler(didCancel); };
        reports.didDismiss = [this] { closeAndCancel(); };
        reports.didCloseAtFailure = [this] { close(); };
    }

    void start()
    {
        constexpr Localized alertTitle{"ChangePhone.Alert.title", "Изменить телефон?"};
        constexpr Localized alertMessage{
            "ChangePhone.Alert.message",
            "Сначала мы отправим смс с кодом на\u00A0действующий номер. Нужно будет указать его на следующем шаге"};
        constexpr Localized alertOk{"ChangePhone.Alert.ok", "Да, меняем"};
        constexpr Localized alertCancel{"ChangePhone.Alert.cancel", "Нет, не надо"};

        if (!m_root)
            return;
        const kit::AlertAction decline{alertCancel, calling(&ChangePhoneFlow::didDecline),
                                       kit::AlertAction::Style::cancel};
        const kit::AlertAction confirm{
            .title = alertOk, .handler = calling(&ChangePhoneFlow::startChangePhoneProcess), .isPreferred = true};
        kit::presentAlert(presentingController(), {alertTitle, alertMessage, {decline, confirm}});
    }

    void close()
    {
        dismiss();
        if (const auto sheet = std::exchange(m_ownSheet, nullptr))
            sheet->dismiss();
    }

    std::function<void()> didCancel;

private:
    /// A host's plain widget has no sheet to present in, so the flow opens an empty one over its window.
    kit::ViewController& presentingController()
    {
        if (auto* controller = qobject_cast<kit::ViewController*>(m_root))
            return *controller;
        if (!m_ownSheet) {
            m_ownSheet = kit::presentSheet(std::make_unique<kit::ViewController>(), m_root);
            m_ownSheet->onUserDismiss(calling(&ChangePhoneFlow::closeAndCancel));
        }
        return *m_ownSheet;
    }

    void startChangePhoneProcess()
    {
        if (hasStarted() || !m_root)
            return;
        try {
            presentingController().present(makeInitialViewController());
        } catch (const ProcessCoordinatorException& exception) {
            close();
            fail(exception.error());
        }
    }

    void didDecline()
    {
        if (!hasStarted() || hasLeftTheScreen())
            close();
        kit::callHandler(didCancel);
    }

    void closeAndCancel()
    {
        close();
        kit::callHandler(didCancel);
    }

    std::function<void()> calling(void (ChangePhoneFlow::*operation)())
    {
        return [self = QPointer(this), operation] {
            if (self)
                (self.data()->*operation)();
        };
    }

    QPointer<QWidget> m_root;
    QPointer<kit::ViewController> m_ownSheet;
};

ChangePhoneCoordinator::ChangePhoneCoordinator(const Config& config, const QString& oauthToken,
                                               const std::optional<QString>& uid, const Customization& customization,
                                               QWidget* rootController)
    : m_flow(std::make_unique<ChangePhoneFlow>(config, oauthToken, uid, customization, rootController))
{
    using Delegate = ChangePhoneCoordinatorDelegate;
    // The delegate must outlast its own call, even if it lets go of the coordinator that holds it.
    const auto toKeptDelegate = [this](auto operation) {
        return [this, operation](const auto&... arguments) {
            if (const std::shared_ptr kept = m_delegate)
                (kept.get()->*operation)(*this, arguments...);
        };
    };
    m_flow->reports.didPrepareProcess = toKeptDelegate(&Delegate::changePhoneCoordinatorDidPrepareProcess);
    m_flow->reports.didFailPrepareProcess =
        toKeptDelegate(&Delegate::changePhoneCoordinatorDidFailPrepareProcessWithError);
    m_flow->reports.didFail = toKeptDelegate(&Delegate::changePhoneCoordinatorDidFailureWith);
    m_flow->didCancel = toKeptDelegate(&Delegate::changePhoneCoordinatorDidCancel);
    m_flow->didSucceed = toKeptDelegate(&Delegate::changePhoneCoordinatorDidSuccessWith);
}

ChangePhoneCoordinator::~ChangePhoneCoordinator() = default;

void ChangePhoneCoordinator::prepareProcess()
{
    m_flow->prepareProcess();
}

void ChangePhoneCoordinator::start()
{
    m_flow->start();
}

void ChangePhoneCoordinator::dismiss()
{
    m_flow->close();
}

} // namespace quorvex
