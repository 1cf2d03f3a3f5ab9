#pragma once

#include "Platform/Kit/Screen.h"
#include "Platform/Kit/Stack.h"

class QScrollArea;

namespace quorvex::kit {

/// A screen whose content scrolls above a foot that stays. Both keep the sheet's margins, and may be filled from the
/// constructor on. Presented as a bottom sheet or an alert, it is as high as what it holds.
class ScrollViewController : public Screen {
public:
    ScrollViewController();

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    [[nodiscard]] Stack* contentView() const { return m_content; }
    /// The place of the main button.
    [[nodiscard]] Stack* footerView() const { return m_footer; }
    /// Puts `header` above the content, to scroll with it.
    void setHeaderView(QWidget* header);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitToContent();

    QScrollArea* m_scrollView;
    QVBoxLayout* m_page;
    Stack* m_content;
    Stack* m_footer;
};

} // namespace quorvex::kit
