#pragma once

#include "Flows/HoldingFixture.h"
#include "Services/TimeSync/ServerClock.h"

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
