#pragma once

#include <Quorvex/Quorvex.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QWidget>

#include <Sandbox/Sandbox.h>

namespace demo {

/// One flow or screen of the library, with the delegate that listens to it.
class Journey : public QObject {};

/// What the demo knows: its settings, who is signed in, and which journey is under way. It runs one at a time.
class Host : public QObject {
    Q_OBJECT

public:
    struct User {
        QString token;
        std::optional<quorvex::UserAccount> account;
    };

    /// `sandbox` is null when the demo talks to another service.
    Host(quorvex::Config config, quorvex::sandbox::Sandbox* sandbox);
    ~Host() override;

    /// Ends the journey under way, if any, and makes a `Kind` from this host and `arguments`.
    template <class Kind, class... Arguments>
    void begin(Arguments&&... arguments)
    {
        closeJourney();
        m_journey = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
    }

    /// Shows the journey's screens. If they leave without a word, that counts as a cancel.
    void present(std::unique_ptr<quorvex::kit::ViewController> controller);

    /// Closes the screens, destroys the journey, and tells the outcome.
    void finish(const QString& event, QJsonObject details = {});
    void fail(const quorvex::Error& error);

    /// Tells something that does not end the journey.
    void tell(const QString& event, QJsonObject details = {});

    [[nodiscard]] quorvex::kit::ViewController* sheet() const { return m_sheet; }
    [[nodiscard]] std::optional<QString> uid() const;

    /// Wraps `handler` for a service, whose completions come on a pool thread: it runs on the main thread instead, if
    /// `journey` still exists.
    template <class T>
    static quorvex::Completion<T> onMain(Journey* journey, quorvex::Completion<T> handler)
    {
        return [owner = QPointer(journey), handler](const quorvex::Result<T>& result) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [owner, handler, result] {
                if (owner)
                    handler(result);
            });
        };
    }

    const quorvex::Config config;
    const quorvex::Customization customization;
    quorvex::sandbox::Sandbox* const sandbox;

    QPointer<QWidget> window;
    std::optional<User> user;
    /// Whom Apple and VK ID vouch for in a sign-in.
    quorvex::sandbox::Identity providerIdentity = quorvex::sandbox::Identity::Bound;

Q_SIGNALS:
    /// Never holds the token.
    void told(const QJsonObject& outcome);
    void finished();

private:
    void closeJourney();

    std::unique_ptr<Journey> m_journey;
    QPointer<quorvex::kit::ViewController> m_sheet;
};

} // namespace demo
