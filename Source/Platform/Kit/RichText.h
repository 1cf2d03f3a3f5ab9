#pragma once

#include "Platform/Kit/Text.h"

#include <QLabel>
#include <QUrl>

#include <functional>

namespace quorvex::kit {

/// Small print with links. Of its HTML it keeps text, line breaks, emphasis and links: it loads nothing, and opens
/// nothing by itself.
class RichText : public Wrapping<QLabel> {
public:
    explicit RichText(const QString& html = {}, TextStyle style = TextStyle::caption1);

    RichText* centered();
    void setHtml(const QString& html);
    void onLinkPress(std::function<void(const QUrl&)> handler) { m_onLinkPress = std::move(handler); }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    using QLabel::setText;
    void applyTheme();

    QString m_safeHtml;
    std::function<void(const QUrl&)> m_onLinkPress;
};

} // namespace quorvex::kit
