#pragma once

#include <QWidget>

namespace quorvex::kit {

/// A widget that lies over the whole of its parent and keeps the user from what is beneath.
class Cover : public QWidget {
public:
    /// From the back to the front.
    enum class Layer { placeholder, activity, presentation };

    /// Hides a cover at once and deletes it later. It may be null.
    static void remove(Cover* cover);
    /// Puts the covers of `parent` in front of its other children, in the order of their layers.
    static void restack(QWidget* parent);

protected:
    Cover(Layer layer, QWidget* parent);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Layer m_layer;
};

/// Whether the user can get at `widget` now: it is shown, enabled, and under no cover.
[[nodiscard]] bool isReachable(const QWidget* widget);

} // namespace quorvex::kit
