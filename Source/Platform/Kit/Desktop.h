#pragma once

#include <QUrl>

namespace quorvex::kit {

/// The way out of the application, to the programs that the desktop has for an address. Main thread only.
class Desktop {
public:
    /// The real desktop, or what stands in for it.
    [[nodiscard]] static Desktop& shared();
    /// Puts `desktop`, which stays the caller's, in the place of the real one; null brings that back.
    static void replaceShared(Desktop* desktop);

    virtual ~Desktop() = default;

    /// Whether the address was handed on. A host intercepts it with `QDesktopServices::setUrlHandler`.
    virtual bool open(const QUrl& url) = 0;
    /// Whether a program is registered for the address's scheme.
    [[nodiscard]] virtual bool canOpenURL(const QUrl& url) const = 0;

    /// Does nothing if `mail` forms no address.
    void openMailApplication(const QString& mail);
    /// Dials the digits and plus signs of `phone`.
    void openPhoneApplication(QString phone);
};

} // namespace quorvex::kit
