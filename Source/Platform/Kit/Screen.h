#pragma once

#include "Platform/Kit/Cover.h"
#include "Platform/Kit/ViewInput.h"

#include <Quorvex/Ui/ViewController.h>

namespace quorvex::kit {

/// A view controller with all that presenters ask of every view. It has no layout: see `ScrollViewController`.
class Screen : public ViewController, public virtual ViewInput {
public:
    void setTitle(const QString& title) override;
    void showFullViewActivity(ActivityStyle style) override;
    void hideActivity() override;
    void presentNotification(const PresentableNotification& notification) override;
    void presentAlert(const Alert& alert) override;
    void showPlaceholder(const Placeholder& placeholder) override;
    void hidePlaceholder() override;

private:
    QPointer<Cover> m_placeholder;
};

} // namespace quorvex::kit
