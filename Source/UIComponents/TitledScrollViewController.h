#pragma once

#include "Platform/Kit/Label.h"
#include "Platform/Kit/ScrollViewController.h"

#include <optional>

namespace quorvex {

/// The base of the screens whose content scrolls under a title. It names the controls of its content view for
/// accessibility, as in "ConfirmPhoneViewController.ContentView.Label.0", unless they have names of their own.
class TitledScrollViewController : public kit::ScrollViewController {
public:
    enum class TitleStyle {
        content,       ///< A large label at the top of the content.
        navigationBar, ///< On the navigation bar.
        automatic,     ///< On the bar if the main screen is short, else the large label.
    };

    /// The first call fixes where the title goes.
    void setTitle(const QString& title) override;

protected:
    /// Read once.
    [[nodiscard]] virtual TitleStyle titleStyle() const { return TitleStyle::automatic; }
    /// The place to fill `contentView()` and `footerView()`. Called once, before `viewDidLoad`.
    virtual void prepareView() {}

private:
    void loadView() final;
    bool shouldShowTitleOnNavBar();
    kit::Label* titleLabel();
    void nameSubviews();

    std::optional<bool> m_shouldShowTitleOnNavBar;
    kit::Label* m_titleLabel = nullptr;
};

} // namespace quorvex
