#pragma once

#include "Platform/Kit/Desktop.h"

#include <QList>
#include <QStringList>

namespace quorvex::test {

/// Stands in for the desktop for as long as it lives, and notes what it is asked to open.
class FakeDesktop final : public kit::Desktop {
public:
    FakeDesktop() { replaceShared(this); }
    ~FakeDesktop() override { replaceShared(nullptr); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    bool open(const QUrl& url) override
    {
        opened << url;
        return canOpenURL(url);
    }

    [[nodiscard]] bool canOpenURL(const QUrl& url) const override { return schemes.contains(url.scheme()); }

    /// Those for which a program is installed.
    QStringList schemes{"http", "https", "mailto", "tel"};
    /// Every attempt, failed ones included.
    QList<QUrl> opened;
};

} // namespace quorvex::test
