/*
 * A line of text with a hint above, buttons at its side, a line drawn beneath and an error
 * message. User edits arrive in didEdit, which works out what changed, lets the rewriter alter or
 * refuse it, and then tells the change handler; setText from code calls neither. m_textBeforeEdit
 * and m_selectionStartBeforeEdit hold the state before the next edit and must keep up with the
 * field. Whatever changes the look ends in refresh.
 */
#include "Platform/Kit/TextControl.h"

#include "Platform/Kit/UserAction.h"
#include "Platform/System/Localized.h"

#include <QKeyEvent>
#include <QPainter>

namespace quorvex::kit {
namespace {

constexpr Localized clearTitle{"Kit.TextControl.clear", "Очистить"};
constexpr Localized revealTitle{"Kit.TextControl.reveal", "Показать пароль"};
constexpr Localized concealTitle{"Kit.TextControl.conceal", "Скрыть пароль"};

/// The edit that turned `before` into `after`. Repeated characters would leave its bounds in doubt, so the caret marks
/// its end, and it starts no later than the selection that it replaced (negative if there was none).
TextEdit editBetween(const QString& before, const QString& after, int selectionStart, int caret)
{
    const int beforeSize = static_cast<int>(before.size());
    const int afterSize = static_cast<int>(after.size());
    int tail = 0;
    // The common end is matched first, and never reaches back past the caret. Typing "a" in the
    // middle of "aa" gives "aaa" with the caret at 2, so the tail is 1, the head 1, and the edit
    // inserts "a" at 1.
    while (tail < std::min(beforeSize, afterSize - caret)
           && before[beforeSize - tail - 1] == after[afterSize - tail - 1])
        ++tail;
    int head = 0;
    // Stopping at the selection matters when it is replaced by the same text: "b" typed over the
    // "b" of "abc" is reported as one character replaced at 1, not as no change.
    while (head < std::min(beforeSize, afterSize) - tail && head != selectionStart && before[head] == after[head])
        ++head;
    return {before, head, beforeSize - tail - head, after.mid(head, afterSize - tail - head)};
}

void applyFieldColors(QLineEdit* field)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, color(field->isEnabled() ? Color::primary : Color::secondary, field));
    palette.setColor(QPalette::PlaceholderText, color(Color::ghost, field));
    palette.setColor(QPalette::Highlight, color(Color::accent, field));
    palette.setColor(QPalette::HighlightedText, color(Color::inverse, field));
    field->setPalette(palette);
}

/// The bare line of text. It takes the theme's colours; its context menu stays the host's.
class BareField final : public QLineEdit {
public:
    BareField()
    {
        setFrame(false);
        setFont(kit::font(TextStyle::input));
        setFixedHeight(Space::fivefold);
        // Qt keeps two pixels at the sides, which would put the text out of line with its hint.
        setTextMargins(-2, 0, 0, 0);
        setAttribute(Qt::WA_MacShowFocusRect, false);
        applyFieldColors(this);
    }

private:
    void changeEvent(QEvent* event) override
    {
        QLineEdit::changeEvent(event);
        // Setting the palette sends a PaletteChange of its own. If the colours come out the same,
        // Qt ignores the second setting and the round ends.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
            applyFieldColors(this);
    }
};

} // namespace

TextControl::TextControl(const QString& hint)
    : m_topHint(new Label({}, TextStyle::overline, Color::secondary))
    , m_row(new QHBoxLayout)
    , m_field(new BareField)
    , m_clear(new IconButton(image("clear"), clearTitle, Color::ghost))
    , m_reveal(new IconButton({}, {}, Color::secondary))
    , m_error(new Label({}, TextStyle::caption1, Color::alert))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topHint);
    layout->addLayout(m_row);
    layout->addSpacing(Space::single);
    layout->addWidget(m_error);
    for (QWidget* widget : QWidgetList{m_field, m_clear, m_reveal})
        m_row->addWidget(widget);

    QSizePolicy keepingRoom = m_topHint->sizePolicy();
    // The hint's room stays when it is hidden, so the field does not jump as the hint comes and
    // goes.
    keepingRoom.setRetainSizeWhenHidden(true);
    m_topHint->setSizePolicy(keepingRoom);
    m_reveal->hide();
    // If a press took the focus from the field, refresh would hide this button in the middle of
    // the press.
    m_clear->setFocusPolicy(Qt::NoFocus);
    // Deleting a selection counts as a user's edit, so it runs through didEdit with its rewriter
    // and handler. QLineEdit::setText would send no textEdited.
    m_clear->onPress([this] {
        m_field->selectAll();
        m_field->del();
    });
    setFocusProxy(m_field);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textEdited, this, &TextControl::didEdit);
    // The field reports an edit first, and only then that its selection is gone.
    connect(m_field, &QLineEdit::selectionChanged, this,
            [this] { m_selectionStartBeforeEdit = m_field->selectionStart(); });
    setTopHint(hint);
    setPlaceholder(hint);
}

void TextControl::setTopHint(const QString& hint)
{
    m_topHint->setText(hint.toUpper());
    m_field->setAccessibleName(hint);
    refresh();
}

void TextControl::setPlaceholder(const QString& placeholder)
{
    m_field->setPlaceholderText(placeholder);
    // The placeholder names the field for accessibility only while there is no top hint.
    if (m_topHint->text().isEmpty())
        m_field->setAccessibleName(placeholder);
    refresh();
}

void TextControl::setError(const std::optional<QString>& error)
{
    // No error and an empty one come to the same: paintEvent goes by the label's text.
    m_error->setText(error.value_or(QString()));
    m_field->setAccessibleDescription(m_error->text());
    refresh();
}

void TextControl::setText(const QString& text)
{
    // Setting equal text would still move the caret to the end and drop the undo history.
    if (text != m_field->text())
        m_field->setText(text);
    // The next edit is compared with this, so it has to be what the field really holds.
    m_textBeforeEdit = m_field->text();
    refresh();
}

void TextControl::setSecured(bool isSecured)
{
    m_field->setEchoMode(isSecured ? QLineEdit::Password : QLineEdit::Normal);
    m_reveal->setImage(image(isSecured ? "eye" : "eye_off"), isSecured ? revealTitle : concealTitle);
}

void TextControl::addRevealButton(std::function<void()> onPress)
{
    setSecured(true);
    m_reveal->show();
    // The field is switched before the handler runs, so isSecured gives the new state there.
    m_reveal->onPress([this, onPress = std::move(onPress)] {
        setSecured(!isSecured());
        callHandler(onPress);
    });
}

void TextControl::addLeftAccessory(QWidget* accessory)
{
    // Both go in at 0, so the accessory ends up before its spacing. A later accessory lands left
    // of an earlier one.
    m_row->insertSpacing(0, Space::single);
    m_row->insertWidget(0, accessory);
}

void TextControl::paintEvent(QPaintEvent*)
{
    const bool hasError = !m_error->text().isEmpty();
    // An error outranks the focus. Either makes the line two pixels thick instead of one.
    const Color line = hasError ? Color::alert : m_field->hasFocus() ? Color::tint : Color::separator;
    QPainter(this).fillRect(0, m_field->geometry().bottom() + 1, width(), line == Color::separator ? 1 : 2,
                            color(line, this));
}

bool TextControl::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
        || event->type() == QEvent::ReadOnlyChange)
        refresh();
    if (event->type() != QEvent::KeyPress)
        return false;
    // Alt+Left is the screen's: the field would take it for a move of the caret.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isBack = key->key() == Qt::Key_Left && key->modifiers().testFlag(Qt::AltModifier);
    // Returning true keeps the key from the field, and leaving it unaccepted lets Qt pass it on to
    // the parent widgets.
    event->setAccepted(!isBack);
    return isBack;
}

void TextControl::didEdit()
{
    if (m_rewriter) {
        const TextEdit edit =
            editBetween(m_textBeforeEdit, text(), m_selectionStartBeforeEdit, m_field->cursorPosition());
        // A copy is called, so the rewriter may be replaced while it runs.
        const std::optional<EditedText> result = std::function(m_rewriter)(edit);
        setText(result ? result->text : edit.existingText);
        // Has to follow setText, which may move the caret to the end. After a refusal it goes
        // behind the range the user tried to change: "x" refused at the end of "12" leaves it at
        // 2.
        m_field->setCursorPosition(result ? result->caret : edit.start + edit.length);
        if (!result)
            return;
    }
    m_textBeforeEdit = text();
    refresh();
    // Called last, with the text as rewritten, so a handler that calls setText finds the state up
    // to date.
    callHandler(m_onChange, text());
}

void TextControl::refresh()
{
    // The top hint is kept in capitals, so the placeholder is compared in capitals as well. Once
    // there is text, the placeholder is out of sight and the hint shows.
    const bool repeatsPlaceholder = text().isEmpty() && m_topHint->text() == m_field->placeholderText().toUpper();
    m_topHint->setVisible(!repeatsPlaceholder);
    m_clear->setVisible(m_field->hasFocus() && !m_field->isReadOnly() && !text().isEmpty());
    update();
}

} // namespace quorvex::kit
