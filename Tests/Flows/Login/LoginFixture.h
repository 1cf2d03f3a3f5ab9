#pragma once

#include "Flows/HoldingFixture.h"
#include "Services/TimeSync/ServerClock.h"

#include <QAbstractItemView>

#include <Driver/Sight.h>

#include <algorithm>
#include <cmath>

namespace quorvex::test {

/// A sign-in, step by step, on a clock that the test moves.
class LoginFixture : public HoldingFixture {
protected:
    static constexpr char smsTitle[] = "Введите код из смс";
    static constexpr char passwordTitle[] = "Укажите пароль от аккаунта";
    static constexpr char genericError[] = "Ой! Что-то пошло не так";
    static constexpr char expiryAlert[] = "Нужно начать заново";

    LoginFixture() { passTime({}); }
    ~LoginFixture() override { ServerClock::shared().reset(); }

    /// Moves the service's clock and the library's idea of it. The device's own stays.
    void passTime(std::chrono::seconds time)
    {
        sandbox.shiftClock(time);
        m_shift += time;
        const auto measure = [this] {
            return Promise<quint64>::right(QDateTime::currentSecsSinceEpoch() + m_shift.count());
        };
        valueOf(ServerClock::shared().syncIfNeeded(measure)); // Lets a measurement under way end first.
        ServerClock::shared().reset();
        valueOf(ServerClock::shared().syncIfNeeded(measure));
    }

    driver::User& enterIdentifier(const std::string& identifier)
    {
        return user.sees("Вход").clearField().type(q(identifier)).pressEnter();
    }
    driver::User& enterSmsCode() { return user.sees(smsTitle).type(q(sandbox.lastCode())); }
    driver::User& enterPassword() { return user.sees(passwordTitle).type(q(account().password)).pressEnter(); }

    void reachSmsCode(const char* uid = sandbox::uids::plain)
    {
        open();
        enterIdentifier(account(uid).phone).sees(smsTitle);
    }

    void reachPassword()
    {
        reachSmsCode();
        enterSmsCode().sees(passwordTitle);
    }

    /// Opens a sign-in whose first step has these keys.
    void openAt(const std::string& step)
    {
        answerNextWithStep("/login", step);
        open();
    }

    /// A step "ConfirmPhone" or "ConfirmEmail" of any kind of process, whose code may be asked for again at once.
    static std::string codeStep(const std::string& name, const std::string& destination, int length = 6)
    {
        return R"("step":")" + name + R"(","phone":")" + destination + R"(","email":")" + destination
               + R"(","validUntil":"2999-01-01T00:00:00Z","nextResendFrom":"2000-01-01T00:00:00Z","attemptsLeft":3,)"
               + R"("isCurrentUserAccountPhone":true,"isCurrentUserAccountEmail":true,"secretLength":)"
               + std::to_string(length);
    }

    /// The key "services" of an account of `count` services, each with a logo of its own: "/images/service-0.png"
    /// and so on.
    [[nodiscard]] std::string servicesKey(int count) const
    {
        std::string services;
        for (int i = 0; i < count; ++i)
            services += (i ? R"(,{"type":"Wallet","title":")" : R"({"type":"Wallet","title":")") + std::to_string(i)
                        + R"(","logoUrl":"https://)" + sandbox.host() + "/images/service-" + std::to_string(i)
                        + R"(.png"})";
        return R"("services":[)" + services + "]";
    }

    /// How many logos of those services the service was asked for.
    [[nodiscard]] qsizetype serviceLogosAsked() const
    {
        return std::ranges::count_if(sandbox.requests(), [](const sandbox::Request& request) {
            return request.target.starts_with("/images/service-");
        });
    }

    /// How many logos the strip in a row of `list` shows, once it is whole and as many as fit its place; 0 till then.
    /// A logo is 24 points wide, and each next one lies 16.8 to the right; the row gives them a quarter of its width.
    /// The colours that the strip shows may miss a point of the edge at either end.
    static int logosInStrip(QAbstractItemView& list, int row)
    {
        const double strip = driver::colouredWidthAtRight(list, row);
        const int logos = qRound((strip - 24) / 16.8) + 1;
        const int room = list.width() / 4;
        const bool isWhole = std::abs(24 + (logos - 1) * 16.8 - strip) < 2;
        return strip > 0 && isWhole && strip <= room && strip + 16.8 + 2 > room ? logos : 0;
    }

    static std::string failureStep(const std::string& type)
    {
        return R"("step":"LoginFailure","error":{"bannedUntil":"2999-01-01T00:00:00Z","type":")" + type + "\"}";
    }

    std::string successStep()
    {
        return R"("step":"LoginSuccess","accessToken":")" + sandbox.issueToken(sandbox::uids::plain) + '"';
    }

private:
    std::chrono::seconds m_shift{0};
};

} // namespace quorvex::test
