/*
 * Gives web tests addresses on the sandbox host, scripted pages and redirects, and a user to act
 * on what is shown.
 */
#pragma once

#include "Driver/User.h"
#include "Support/SandboxTest.h"

namespace quorvex::test {

/// A test whose web pages come from the sandbox.
class WebTest : public SandboxTest {
protected:
    // The host already includes its port, so the path must begin with a slash.
    [[nodiscard]] QUrl at(const QString& path) const { return "https://" + config.host + path; }

    void servePage(const std::string& path, const std::string& html)
    {
        sandbox.script({.pathSuffix = path, .answer = sandbox::Answer{200, html, {{"Content-Type", "text/html"}}}});
    }

    // The location may be a path, an absolute address or another scheme.
    void redirect(const std::string& path, const std::string& location)
    {
        sandbox.script({.pathSuffix = path, .answer = sandbox::Answer{302, "", {{"Location", location}}}});
    }

    const QString failureNotice = "Страница не открылась";
    driver::User user;
};

} // namespace quorvex::test
