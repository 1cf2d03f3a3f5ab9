/*
 * Builds the demo's window from a column of flows, a column of outcomes and, with a sandbox, a
 * column of its codes and accounts. A button begins its offer on the host; whatever the host then
 * tells is appended to the outcomes and makes `showUser` swap the controls for the new sign-in
 * state. Codes take another path, from the sandbox's callback straight to two labels. That
 * callback holds bare pointers to the labels, so the destructor has to clear it.
 */
#include "HostWindow.h"

#include "Offers.h"
#include "Settings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quorvex;

namespace demo {
namespace {

// Set on the columns and not on the window, whose children the library's sheets are. Its greys are translucent, and so
// suit a light palette and a dark one.
constexpr char columnStyle[] = R"(
    * { font: 14px "Inter"; }
    QLabel[role=title] { font-size: 22px; font-weight: 700; }
    QLabel[role=heading] { font-size: 12px; font-weight: 600; color: #8a8894; }
    QLabel[role=code] { font-size: 34px; font-weight: 700; color: #7c55f0; }
    QLabel[role=card], QPlainTextEdit, QPushButton {
        background: rgba(128, 128, 140, 12%); border: 2px solid transparent; border-radius: 10px; padding: 8px 12px; }
    QLabel[role=card] { font-size: 13px; padding: 6px 10px; }
    QPushButton { text-align: left; padding: 11px 12px; font-weight: 500; outline: none; }
    QPushButton:hover { background: rgba(124, 85, 240, 20%); }
    QPushButton:focus { border-color: #7c55f0; }
)";

// The column has no parent yet; the window's layout adopts it when the constructor adds it.
QWidget* makeColumn(int width)
{
    auto* column = new QWidget;
    column->setMinimumWidth(width);
    column->setStyleSheet(columnStyle);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(8);
    return column;
}

QLabel* addLabel(QWidget* column, const char* role, const QString& text)
{
    auto* label = new QLabel(text);
    // The `[role=...]` selectors of `columnStyle` match on this property. It is set before the
    // label is shown, because Qt does not restyle a widget when a property changes later.
    label->setProperty("role", role);
    // Keeps Qt from reading markup into an account's note or any other text that happens to look
    // like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    column->layout()->addWidget(label);
    return label;
}

QString describe(const sandbox::Account& account)
{
    QStringList login{text(account.phone), text(account.email)};
    // Drops a blank phone or e-mail, so that an account with an e-mail alone shows just that, with
    // no separator before it.
    login.removeAll(QString());
    const QString password = account.password.empty() ? "no password" : text(account.password);
    return login.join("  ·  ") + '\n' + password + "  ·  " + text(account.note);
}

} // namespace

HostWindow::HostWindow(Host& host)
    : m_host(host)
{
    setWindowTitle("Quorvex demo");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    host.window = this;

    // Add widgets only, and no stretches or nested layouts: `changeEvent` calls `widget()` on
    // every item without a null check.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(24, 24, 24, 24);
    columns->setSpacing(32);
    columns->addWidget(makeFlowsColumn(), 1);
    columns->addWidget(makeOutcomesColumn());
    if (host.sandbox)
        columns->addWidget(makeSandboxColumn(), 1);

    connect(&host, &Host::told, this, &HostWindow::showUser);
    // Nothing has been told yet, so the first state has to be set by hand.
    showUser();
}

HostWindow::~HostWindow()
{
    // The sandbox outlives the window, and a code sent later would otherwise reach deleted labels.
    if (m_host.sandbox)
        m_host.sandbox->onCodeSent({});
}

// Setting the sheet anew makes Qt resolve the colours again. The added `*` rule is less specific
// than the role rules, so headings and codes keep their own colours. The `layout()` test covers a
// palette change that comes before the constructor has made the layout.
void HostWindow::changeEvent(QEvent* event)
{
    // A style sheet keeps the text colours that it first saw.
    for (int i = 0; event->type() == QEvent::PaletteChange && layout() && i < layout()->count(); ++i)
        layout()->itemAt(i)->widget()->setStyleSheet(columnStyle
                                                     + ("* { color: " + palette().text().color().name() + "; }"));
}

QWidget* HostWindow::makeFlowsColumn()
{
    QWidget* column = makeColumn(320);
    addLabel(column, "title", "Quorvex demo");
    m_user = addLabel(column, "heading", {});

    for (const Offer& offer : offers()) {
        if (offer.needsSandbox && !m_host.sandbox)
            continue;
        auto* button = new QPushButton(offer.title);
        // Holding `offer` by reference is sound because `offers()` returns a static vector that
        // outlives the window.
        connect(button, &QPushButton::clicked, this, [this, &offer] { offer.begin(m_host); });
        column->layout()->addWidget(button);
        (offer.needsUser ? m_signedInControls : m_signedOutControls) << button;
    }
    if (m_host.sandbox) {
        auto* stranger = new QCheckBox("Apple and VK ID vouch for a stranger");
        connect(stranger, &QCheckBox::toggled, this, [this](bool isStranger) {
            // Only stored here. It is read when a sign-in asks the sandbox for a provider's code,
            // and it holds for later sign-ins until the box is changed.
            m_host.providerIdentity = isStranger ? sandbox::Identity::Unbound : sandbox::Identity::Bound;
        });
        column->layout()->addWidget(stranger);
        m_signedOutControls << stranger;
    }
    static_cast<QBoxLayout*>(column->layout())->addStretch();
    return column;
}

QWidget* HostWindow::makeOutcomesColumn()
{
    QWidget* column = makeColumn(400);
    addLabel(column, "heading", "WHAT THE HOST WAS TOLD");
    auto* outcomes = new QPlainTextEdit;
    outcomes->setReadOnly(true);
    outcomes->setAccessibleName("Outcomes");
    outcomes->setPlaceholderText("Nothing yet. Choose a flow on the left.");
    column->layout()->addWidget(outcomes);
    connect(&m_host, &Host::told, outcomes, [outcomes](const QJsonObject& outcome) {
        outcomes->appendPlainText(QJsonDocument(outcome).toJson(QJsonDocument::Compact));
    });
    return column;
}

QWidget* HostWindow::makeSandboxColumn()
{
    QWidget* column = makeColumn(320);
    QLabel* recipient = addLabel(column, "heading", "THE LAST CODE SENT");
    QLabel* code = addLabel(column, "code", "—");
    // The callback may come on another thread, and widgets may be touched only on the main one, so
    // the update is invoked in the thread of `code`. `[=]` copies `sent` into it, since the
    // reference may be gone by the time it runs.
    m_host.sandbox->onCodeSent([=](const sandbox::SentCode& sent) {
        QMetaObject::invokeMethod(code, [=] {
            recipient->setText("CODE SENT TO " + text(sent.recipient));
            code->setText(text(sent.code));
        });
    });

    addLabel(column, "heading", "THE SANDBOX'S ACCOUNTS AT START");
    for (const sandbox::Account& account : m_host.sandbox->accounts())
        addLabel(column, "card", describe(account));
    static_cast<QBoxLayout*>(column->layout())->addStretch();
    return column;
}

void HostWindow::showUser()
{
    const bool isSignedIn = m_host.user.has_value();
    // With uid 1001 this reads "SIGNED IN AS 1001"; with a token but no account, `uid()` is empty
    // and it reads "SIGNED IN AS SOMEONE".
    m_user->setText(isSignedIn ? "SIGNED IN AS " + m_host.uid().value_or("SOMEONE") : "NOBODY IS SIGNED IN");
    for (QWidget* control : m_signedOutControls)
        control->setVisible(!isSignedIn);
    for (QWidget* control : m_signedInControls)
        control->setVisible(isSignedIn);
}

} // namespace demo
