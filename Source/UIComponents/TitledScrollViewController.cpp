#include "UIComponents/TitledScrollViewController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace quorvex {
namespace {

QString unqualifiedTypeName(const QObject& object)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name.get()).section(u'<', 0, 0).section("::", -1);
}

} // namespace

void TitledScrollViewController::setTitle(const QString& title)
{
    if (shouldShowTitleOnNavBar())
        return ScrollViewController::setTitle(title);
    titleLabel()->setText(title);
    setAccessibleName(title);
}

void TitledScrollViewController::loadView()
{
    if (!shouldShowTitleOnNavBar())
        titleLabel();
    contentView()->setObjectName(unqualifiedTypeName(*this) + ".ContentView");
    contentView()->onDidAddSubview([this] { nameSubviews(); });
    nameSubviews();
    prepareView();
}

bool TitledScrollViewController::shouldShowTitleOnNavBar()
{
    if (!m_shouldShowTitleOnNavBar) {
        const TitleStyle style = titleStyle();
        m_shouldShowTitleOnNavBar =
            style == TitleStyle::automatic ? kit::isShortScreen() : style == TitleStyle::navigationBar;
    }
    return *m_shouldShowTitleOnNavBar;
}

kit::Label* TitledScrollViewController::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new kit::Label({}, kit::TextStyle::title1);
        setHeaderView(m_titleLabel);
    }
    return m_titleLabel;
}

void TitledScrollViewController::nameSubviews()
{
    int position = 0;
    for (QWidget* subview : contentView()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (subview->objectName().isEmpty())
            subview->setObjectName(QStringLiteral("%1.%2.%3")
                                       .arg(contentView()->objectName(), unqualifiedTypeName(*subview))
                                       .arg(position));
        ++position;
    }
}

} // namespace quorvex
