#pragma once

#include "Platform/Kit/Text.h"

#include <QLabel>
#include <QUrl>

#include <functional>

namespace quorvex::kit {

/// Small print with links. Of its HTML it keeps text, line breaks, emphasis and links: it loads nothing, and opens
/// nothing by itself. Of a text too long to read it shows the beginning.
class RichText : public Wrapping<QLabel> {
public:
    explicit RichText(const QString& html = {}, TextStyle style = TextStyle::caption1);

    RichText* centered();
    void setHtml(const QString& html);
    void onLinkPress(std::function<void(const QUrl&)> handler) { m_onLinkPress = std::move(handler); }

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    using QLabel::setText;
    void applyTheme();

    QString m_safeHtml;
    mutable QString m_measuredText;
    mutable HeightsByWidth m_heights;
    std::function<void(const QUrl&)> m_onLinkPress;
};

} // namespace quorvex::kit
