/*
 * Shows HTML from elsewhere as a label with nothing but text, breaks, emphasis and links.
 * setHtml() lets a QTextDocument parse the source, writes it anew from the fragments into
 * m_safeHtml, and applyTheme() wraps that in the present colours as the label's text. A change of
 * palette repeats only the last step. Heights are kept by width until the text or the font
 * changes.
 */
#include "Platform/Kit/RichText.h"

#include "Platform/Kit/UserAction.h"

#include <QFocusEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace quorvex::kit {
namespace {

// Answers each request for an image or style sheet with nothing, so parsing reads no file or
// address named in the source.
class OfflineDocument final : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString escapedWithBreaks(const QString& text)
{
    // Escapes first, or the added break tags would be escaped too. QTextDocument keeps a break
    // inside a paragraph as a line separator, hence the second replacement.
    return text.toHtmlEscaped().replace(u'\n', "<br>").replace(QChar::LineSeparator, "<br>");
}

QString safeHtmlOf(const QTextCharFormat& format, const QString& text)
{
    QString html = escapedWithBreaks(text);
    // Any weight above normal becomes plain bold.
    if (format.fontWeight() > QFont::Normal)
        html = "<b>" + html + "</b>";
    if (format.fontItalic())
        html = "<i>" + html + "</i>";
    // Escaping also covers quotation marks, so an address cannot end its attribute early.
    if (!format.anchorHref().isEmpty())
        html = "<a href=\"" + format.anchorHref().toHtmlEscaped() + "\">" + html + "</a>";
    return html;
}

/// Writes the text anew, so that no image, style sheet or colour of the source survives. Of a text too long to be shown
/// it keeps the beginning, as a label does; each break between paragraphs counts as a character.
QString safeHtmlOf(const QString& html)
{
    OfflineDocument document;
    document.setHtml(html);
    QStringList paragraphs;
    qsizetype room = mostShownCharacters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Example with room for 5: after a paragraph of 5 characters the next break finds no room,
        // so the first paragraph gets the ellipsis. After one of 3, the break leaves 1, and a
        // following text of 2 is cut by shownPart() and ends the loop.
        if (!paragraphs.isEmpty() && room-- == 0) {
            paragraphs.last() += u'…';
            break;
        }
        QString& paragraph = paragraphs.emplace_back();
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            // An image stands in the text as this character, which would otherwise show and use up
            // room.
            const QString text = part.fragment().text().remove(QChar::ObjectReplacementCharacter);
            paragraph += safeHtmlOf(part.fragment().charFormat(), shownPart(text, room));
            if (text.size() > room)
                return paragraphs.join("<br>");
            room -= text.size();
        }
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
    // Must follow setTextInteractionFlags(), which sets a focus policy of its own; setHtml() then
    // picks the one that suits the links.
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
    // Text is escaped, so this string can only come from a link written by safeHtmlOf(). Without
    // links the label is no stop for the Tab key.
    setFocusPolicy(m_safeHtml.contains("<a ") ? Qt::TabFocus : Qt::NoFocus);
    applyTheme();
}

int RichText::heightForWidth(int width) const
{
    // Compares the whole label text, so a new theme also has the heights measured again.
    if (text() != m_measuredText) {
        m_measuredText = text();
        m_heights.clear();
    }
    return m_heights.at(width, [this](int wanted) { return QLabel::heightForWidth(wanted); });
}

void RichText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_heights.clear();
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
    // One arg() call fills all three places in a single pass, so a percent sign with a digit in
    // the HTML stays as it is.
    setText(QStringLiteral("<style>a { color: %1; text-decoration: none }</style>"
                           "<div style=\"color: %2; line-height: 115%\">%3</div>")
                .arg(color(Color::tint, this).name(), color(Color::secondary, this).name(), m_safeHtml));
}

} // namespace quorvex::kit
