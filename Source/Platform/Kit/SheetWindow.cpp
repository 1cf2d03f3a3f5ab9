// The dialog in which a host shows a flow.

#include "Platform/Kit/Theme.h"
#include "Platform/Kit/ViewControllerPrivate.h"

#include <Quorvex/Ui/NavigationController.h>

#include <QScreen>
#include <QVBoxLayout>

namespace quorvex::kit {
namespace {

// A window-modal dialog around one root controller, which becomes its child through the layout.
// Either side can end the other: closing the window has the root dismissed as by the user, and a
// destroyed root takes the window with it.
class SheetWindow final : public QWidget {
public:
    SheetWindow(ViewController* root, QWidget* over)
        : QWidget(over ? over->window() : nullptr, Qt::Dialog)
        , m_root(root)
    {
        ViewControllerPrivate::of(root).place = ViewControllerPrivate::Place::window;
        // Deferred, so that the root's destruction is over before its parent window goes.
        connect(root, &QObject::destroyed, this, &QObject::deleteLater);
        setAttribute(Qt::WA_WindowPropagation);
        setWindowModality(Qt::WindowModal);
        setWindowTitle(QStringLiteral("Zelvanta"));
        setMinimumSize(320, 440);
        resize(sheetWidth, std::min(sheetHeight, screen()->availableSize().height() - 2 * Space::quadruple));
        centerOn(over ? over->window()->geometry() : screen()->availableGeometry());

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(root);
    }

private:
    /// As near to the middle of `area` as keeps the whole sheet on the screen.
    void centerOn(const QRect& area)
    {
        const QRect room = screen()->availableGeometry();
        const QPoint wanted = area.center() - rect().center();
        // QRect::right() is the last pixel inside, hence the + 1: on a screen 1920 wide from 0, a
        // sheet of 400 goes no further right than 1520. The outer max wins when the sheet is
        // larger than the screen, so its top left corner stays in view.
        move(std::max(room.left(), std::min(wanted.x(), room.right() + 1 - width())),
             std::max(room.top(), std::min(wanted.y(), room.bottom() + 1 - height())));
    }

    void closeEvent(QCloseEvent*) override
    {
        // The root may already be gone while the window still waits for its deferred deletion.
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
