#include "Support/PrivateHome.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

/// Keeps the sheets that one test leaves open from the next.
class SheetSweeper final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowType() == Qt::Dialog)
                window->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const quorvex::test::PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine refuses to start as root with its own sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox " + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    testing::UnitTest::GetInstance()->listeners().Append(new SheetSweeper);
    return RUN_ALL_TESTS();
}
