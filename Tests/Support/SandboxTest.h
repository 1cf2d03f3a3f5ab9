#pragma once

#include "Support/Waiting.h"

#include <Quorvex/Config.h>

#include <QJsonObject>

#include <Sandbox/Sandbox.h>
#include <gmock/gmock.h>

namespace quorvex::test {

inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

/// A test with an identity service of its own, a `Deployment` that matches it, and a `Config` that trusts it alone.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();

    /// How many requests have arrived whose path ends in `suffix`.
    [[nodiscard]] int requestCount(std::string_view suffix = {}) const;
    /// The last of them. Throws if there is none.
    [[nodiscard]] sandbox::Request lastRequest(std::string_view suffix = {}) const;
    [[nodiscard]] QJsonObject lastBody(std::string_view suffix = {}) const;

    /// Has the next `times` requests whose path ends in `suffix` answered so.
    void answerNext(const std::string& suffix, int status, const std::string& body, int times = 1);

    sandbox::Sandbox sandbox;
    Config config;
};

} // namespace quorvex::test
