#include "Platform/Kit/RichText.h"

#include "Platform/Kit/UserAction.h"

#include <QFocusEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace quorvex::kit {
namespace {

class OfflineDocument final : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString escapedWithBreaks(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\n', "<br>").replace(QChar::LineSeparator, "<br>");
}

QString safeHtmlOf(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    QString html = escapedWithBreaks(fragment.text().remove(QChar::ObjectReplacementCharacter));
    if (format.fontWeight() > QFont::Normal)
        html = "<b>" + html + "</b>";
    if (format.fontItalic())
        html = "<i>" + html + "</i>";
    if (!format.anchorHref().isEmpty())
        html = "<a href=\"" + format.anchorHref().toHtmlEscaped() + "\">" + html + "</a>";
    return html;
}

/// Writes the text anew, so that no image, style sheet or colour of the source survives.
QString safeHtmlOf(const QString& html)
{
    OfflineDocument document;
    document.setHtml(html);
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString& paragraph = paragraphs.emplace_back();
        for (auto part = block.begin(); !part.atEnd(); ++part)
            paragraph += safeHtmlOf(part.fragment());
    }
    return paragraphs.join("<br>");
}

} // namespace

RichText::RichText(const QString& html, TextStyle style)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setFont(kit::font(style));
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHtml(html);
    connect(this, &QLabel::linkActivated, this, [this](const QString& link) {
        reportUserAction(this, [this, link] { callHandler(m_onLinkPress, QUrl(link)); });
    });
}

RichText* RichText::centered()
{
    setAlignment(Qt::AlignHCenter);
    return this;
}

void RichText::setHtml(const QString& html)
{
    m_safeHtml = safeHtmlOf(html);
    setFocusPolicy(m_safeHtml.contains("<a ") ? Qt::TabFocus : Qt::NoFocus);
    applyTheme();
}

void RichText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyTheme();
}

void RichText::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // The focus shows only as a selected link.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        focusNextPrevChild(event->reason() == Qt::TabFocusReason);
}

void RichText::applyTheme()
{
    setText(QStringLiteral("<style>a { color: %1; text-decoration: none }</style>"
                           "<div style=\"color: %2; line-height: 115%\">%3</div>")
                .arg(color(Color::tint, this).name(), color(Color::secondary, this).name(), m_safeHtml));
}

} // namespace quorvex::kit
