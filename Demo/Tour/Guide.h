#pragma once

#include "Host.h"

#include <QDir>

#include <Driver/User.h>

namespace demo {

/// The person who walks the tour, with a camera and a list of what the host was told.
class Guide : public QObject {
public:
    Guide(Host& host, const QString& folder);

protected:
    /// Waits for `text`, and saves what is in sight as light/NN-name.png and dark/NN-name.png.
    quorvex::driver::User& shows(const QString& text, const QString& name);
    quorvex::driver::User& showsPage(const QString& text, const QString& name);

    /// Waits until the host is told something, which must be `event`.
    void hostHears(const QString& event);

    /// These take a picture of their screen if given a name for it.
    void enterSmsCode(const QString& name = {});
    void enterEmailCode(const QString& name = {});
    void enterNewPassword(const QString& password, const QString& name = {});

    void signOut();

    quorvex::sandbox::Sandbox& sandbox;
    quorvex::driver::User user;

private:
    void takePictures(const QString& name);

    QDir m_folder;
    int m_pictureCount = 0;
    QStringList m_events;
};

} // namespace demo
