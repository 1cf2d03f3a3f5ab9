// The dialog in which a host shows a flow.

#include "Platform/Kit/Theme.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QScreen>
#include <QVBoxLayout>

namespace quorvex::kit {
namespace {

class SheetWindow final : public QWidget {
public:
    SheetWindow(ViewController* root, QWidget* over)
        : QWidget(over ? over->window() : nullptr, Qt::Dialog)
        , m_root(root)
    {
        ViewControllerPrivate::of(root).place = ViewControllerPrivate::Place::window;
        connect(root, &QObject::destroyed, this, &QObject::deleteLater);
        setAttribute(Qt::WA_WindowPropagation);
        setWindowModality(Qt::WindowModal);
        setWindowTitle(QStringLiteral("Zelvanta"));
        setMinimumSize(320, 440);
        resize(sheetWidth, std::min(sheetHeight, screen()->availableSize().height() - 2 * Space::quadruple));
        if (over)
            move(over->window()->geometry().center() - rect().center());

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(root);
    }

private:
    void closeEvent(QCloseEvent*) override
    {
        if (m_root)
            ViewControllerPrivate::of(m_root).dismissByUser();
    }

    QPointer<ViewController> m_root;
};

} // namespace

QPointer<ViewController> presentSheet(std::unique_ptr<ViewController> controller, QWidget* over)
{
    QPointer<ViewController> shown = controller.get();
    if (!shown)
        return {};
    if (!qobject_cast<NavigationController*>(shown))
        controller = std::make_unique<NavigationController>(std::move(controller));
    auto* window = new SheetWindow(controller.release(), over);
    window->show();
    window->activateWindow();
    return shown;
}

} // namespace quorvex::kit
