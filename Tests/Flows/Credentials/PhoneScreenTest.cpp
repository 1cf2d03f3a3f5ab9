/*
 * Examines the phone screen of the enrollment: how its mask treats edits, how a country is chosen,
 * which number is prefilled and what its messages do to the focus. The list of countries is the
 * sandbox's own or is generated by openWithCountries. Two views of the number are compared, the
 * text in the field with its caret and the value in the request. sentPhone has each submission
 * refused, which keeps the screen open for further edits.
 */
#include "Flows/Credentials/CredentialsTest.h"
#include "Support/Ui/PlainSite.h"

#include <QApplication>
#include <QLineEdit>

namespace quorvex::test {
namespace {

class PhoneScreenTest : public CredentialsTest {
protected:
    static constexpr char submit[] = "Отправить смс-код";

    void openEnrollment()
    {
        open(AuthorizationProcessType::Enrollment{});
        user.sees("Другая страна");
    }

    /// With `count` countries: "Страна 1 +101" with the code "C1", and so on.
    void openWithCountries(int count, const std::string& moreKeys = {})
    {
        QStringList countries;
        // For 9 this gives the prefix +109, the code C9 and the title "Страна 9". The second arg
        // fills both places marked %2.
        for (int number = 1; number <= count; ++number)
            countries << QString(R"({"phonePrefix":"+%1","countryCode":"C%2","title":"Страна %2"})")
                             .arg(100 + number)
                             .arg(number);
        answerNextWithStep("/enrollment", R"("step":"SetPhone","countryCallingCodes":[)"
                                              + countries.join(',').toStdString() + ']' + moreKeys);
        openEnrollment();
    }

    /// The field that has the focus, with "|" for its caret.
    [[nodiscard]] static QString field()
    {
        const auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // text() returns a copy, so inserting the caret mark leaves the field itself unchanged.
        return focused ? focused->text().insert(focused->cursorPosition(), '|') : "no field";
    }

    void press(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {})
    {
        while (times-- > 0)
            user.pressKey(key, modifiers);
    }

    /// Submits, has the service refuse, and returns what was sent.
    QString sentPhone()
    {
        // The count covers the whole test, so the wait is for a number greater than before, not
        // for 1.
        const int sentBefore = requestCount("/set-phone");
        answerNext("/set-phone", 400, R"({"error":{"type":"IllegalParameters","parameterNames":["phone"]}})");
        user.pressEnter().waitUntil([&] { return requestCount("/set-phone") > sentBefore; }).waitUntilIdle();
        user.sees("Похоже на опечатку");
        const QJsonObject body = lastBody("/set-phone");
        return body["countryCode"].toString() + ' ' + body["phone"].toString();
    }
};

TEST_F(PhoneScreenTest, EveryKindOfEditPassesThroughTheMask)
{
    openEnrollment();
    // The x is dropped and the digits 91612 fill the mask from the left.
    user.type("91x612");
    EXPECT_EQ(field(), "+7 (916) 12|");
    user.clearField();
    EXPECT_EQ(field(), "+7|");
    EXPECT_FALSE(user.canPress(submit));

    // The pasted +7 is taken as the prefix and not as a first digit.
    user.paste("+7 916 123-45-67");
    EXPECT_EQ(field(), "+7 (916) 123 45 67|");
    // Three steps left pass 7, 6 and the space; two more with Shift select 45, which is then cut.
    // What remains is 916 123 67, sent as 91612367.
    press(Qt::Key_Left, 3);
    press(Qt::Key_Left, 2, Qt::ShiftModifier);
    user.pressKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field(), "+7 (916) 123 |67");
    EXPECT_EQ(sentPhone(), "RU 91612367");

    user.pressKey(Qt::Key_Z, Qt::ControlModifier).doesNotSee("Похоже на опечатку");
    EXPECT_EQ(field(), "+7 (916) 123 45| 67");
    EXPECT_EQ(sentPhone(), "RU 9161234567");

    // The prefix cannot be edited, and trying does not make it part of the number.
    user.pressKey(Qt::Key_Home).pressKey(Qt::Key_Right).pressKey(Qt::Key_Backspace).type("x");
    EXPECT_EQ(sentPhone(), "RU 9161234567");

    user.press("Другая страна").sees("Выбор страны").choose("Беларусь +375").sees("ТЕЛЕФОН (БЕЛАРУСЬ)");
    // The ten digits are kept for the new country, but its mask holds nine, so the final 7 falls
    // away.
    EXPECT_EQ(field(), "+375 (91) 612 34 56|");
    EXPECT_EQ(sentPhone(), "BY 916123456");
}

TEST_F(PhoneScreenTest, AnotherCountryAddsNoDigitsAndWithoutOneNothingIsSent)
{
    openEnrollment();
    user.press("Другая страна").choose("cell.BY");
    // Had the old prefix counted as typed text, its 7 would now stand in the number.
    EXPECT_EQ(field(), "+375|");
    EXPECT_FALSE(user.canPress(submit));
    user.press("Другая страна").pressClose();
    EXPECT_EQ(field(), "+375|");

    openWithCountries(0);
    user.type("9161234567").pressEnter();
    // Without a country the number cannot be submitted, and Enter starts no request either.
    EXPECT_FALSE(user.canPress(submit) || user.isBusy());
}

TEST_F(PhoneScreenTest, ALongListOfCountriesIsSearchedByTitle)
{
    openWithCountries(9);
    user.press("Другая страна").sees("Страна 9 +109");
    // Nine countries are shown without a search field; the tenth below brings it.
    EXPECT_FALSE(user.visibleTexts().contains("Поиск"));

    openWithCountries(10);
    // Titles are searched, not codes, so C7 finds nothing, though a country has that code.
    user.press("Другая страна").sees("Поиск").type("C7").doesNotSee("Страна");
    // Capitals make no difference to the search.
    user.clearField().type("СТРАНА 7").doesNotSee("Страна 1").choose("Страна 7 +107").type("5");
    EXPECT_EQ(sentPhone(), "C7 5");
}

TEST_F(PhoneScreenTest, TheHostsPhoneIsPrefilledIfItsCountryIsOfferedAndElseTheServices)
{
    const std::string proposal = R"(,"prefilledPhone":{"value":"555-01","countryCallingCode":)"
                                 R"({"phonePrefix":"+101","countryCode":"C1","title":"Страна 1"}})";
    // The country C2 is among the two offered first, so the host's number wins. With one country
    // it is not offered, and the number of the service is used instead.
    config.prefilledParameters = {.phone = {{"1234", "C2", true}}};
    openWithCountries(2, proposal);
    EXPECT_EQ(field(), "+102 (123) 4|");
    EXPECT_EQ(sentPhone(), "C2 1234");

    openWithCountries(1, proposal);
    EXPECT_EQ(field(), "+101 (555) 01|");
    // The field shows the number through the mask, yet an untouched proposal is sent as it came,
    // dash included.
    EXPECT_EQ(sentPhone(), "C1 555-01");
}

TEST_F(PhoneScreenTest, RefusalsAreExplainedAndTheKeyboardReturnsToThePhone)
{
    openEnrollment();
    answerNext("/set-phone", 200, R"({"error":{"type":"TooManyAccounts","count":5}})");
    user.type("916")
        .press(submit)
        .sees("У вас 5 аккаунтов")
        .typeInto("Телефон (Россия)", "1")
        .doesNotSee("У вас 5 аккаунтов");

    answerNext("/set-phone", 200, tooFrequentResend);
    user.press(submit).sees("Подождите до").press("Понятно");
    // The digits are the 916 and the 1 typed after the first refusal, and closing the alert has
    // returned the focus to them.
    EXPECT_EQ(field(), "+7 (916) 1|");

    answerNext("/set-phone", 500, "oops");
    user.press(submit).sees(genericError);
}

TEST_F(PhoneScreenTest, TheBanksTermsShowOnlyDuringItsIdentification)
{
    // These two permissions alone do not bring up the terms; the identification must also be in
    // progress.
    config.isSberIdentificationAvailable = config.isSignInWithSberAllowed = true;
    openEnrollment();
    EXPECT_TRUE(user.visibleTexts().filter("Сбер ID").isEmpty());

    config.isSignInWithSberInProgress = true;
    openEnrollment();
    user.followLink("идентифицированный статус").sees("Идентификация в Zelvanta").press("Понятно");
    EXPECT_EQ(field(), "+7|");
}

TEST_F(PhoneScreenTest, TheAboutScreenOffersTheWalletAndTheWebSite)
{
    const PlainSite site;
    customization.setUpPhone = {.title = "Новый кошелёк", .infoButtonTitle = "О нас"};
    openEnrollment();
    user.sees("Новый кошелёк").doesNotSee("Добавьте телефон").press("О нас").press("Скачать");
    EXPECT_FALSE(user.visibleTexts().contains("Открыть"));

    // The fake desktop now knows an application for this scheme, and the about screen, opened
    // again, offers to open it in place of the download.
    desktop.schemes << "zelvanta";
    user.pressClose().press("О нас").doesNotSee("Скачать").choose("Открыть");
    EXPECT_EQ(desktop.opened, (QList<QUrl>{q(sandbox.addresses().store), QUrl("zelvanta://main")}));

    user.choose("Сайт Zelvanta");
    EXPECT_TRUE(site.isAskedFor("/"));
    user.pressClose().sees("Новый кошелёк");
    EXPECT_EQ(field(), "+7|");
}

} // namespace
} // namespace quorvex::test
