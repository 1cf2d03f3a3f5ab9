#pragma once

#include "Platform/Kit/Text.h"

#include <QCheckBox>

#include <functional>

namespace quorvex::kit {

/// A switch beside its title. Its state is `isChecked`; `setChecked` calls no handler.
class SwitchItemView : public Wrapping<QCheckBox> {
public:
    explicit SwitchItemView(const QString& title = {});

    void setTitle(const QString& title);
    void onToggle(std::function<void(bool)> handler) { m_onToggle = std::move(handler); }

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    QString m_title;
    std::function<void(bool)> m_onToggle;
};

} // namespace quorvex::kit
