#pragma once

#include <QWidget>

namespace quorvex::kit {

class Button;
class IconButton;
class Label;
class NavigationController;

/// The bar of a navigation controller: back or close, the title, and the right button of the top screen.
class NavigationBar final : public QWidget {
public:
    explicit NavigationBar(NavigationController* navigation);
    static NavigationBar* of(const NavigationController* navigation);

    void refresh();
    void pressBack();

private:
    void resizeEvent(QResizeEvent* event) override;
    void arrange();

    NavigationController* m_navigation;
    IconButton* m_back;
    IconButton* m_close;
    Label* m_title;
    IconButton* m_rightIcon;
    Button* m_rightText;
};

} // namespace quorvex::kit
