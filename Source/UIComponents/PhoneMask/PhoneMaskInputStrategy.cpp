/*
 * Turns each edit of a phone field into the new text, its bare digits and a caret position.
 * process checks the range, reduces the input to digits and passes the edit on as an insertion, a
 * deletion of one character or a deletion of a selection. A changed text is stripped back to
 * digits and laid out afresh by the StringMasker, and the caret is then searched for in the new
 * layout, as separators may have moved. The calling code must stay whole at the front, since clean
 * recognises it only there.
 */
#include "UIComponents/PhoneMask/PhoneMaskInputStrategy.h"

#include <algorithm>
#include <array>

namespace quorvex {
namespace {

struct PhoneMask {
    const char* regionCode;
    const char* parsePattern;
    const char* phoneTemplate;
};

constexpr const char* tenDigits = R"(^(\d{1,3})?(\d{1,3})?(\d{1,2})?(\d{1,2})?)";
constexpr const char* nineDigits = R"(^(\d{1,2})?(\d{1,3})?(\d{1,2})?(\d{1,2})?)";
// The groups are optional and greedy, so a half-typed number matches and fills them from the left:
// under "7", 91612 gives 916 and 12. Their maxima add up to the longest number, ten digits for "7"
// and eight for "373"; the masker drops the surplus.
constexpr std::array phoneMasks{
    PhoneMask{"7", tenDigits, "($1) $2 $3 $4"},    PhoneMask{"373", R"(^(\d{1,2})?(\d{1,6})?)", "($1) $2"},
    PhoneMask{"375", nineDigits, "($1) $2 $3 $4"}, PhoneMask{"380", nineDigits, "($1) $2 $3 $4"},
    PhoneMask{"90", tenDigits, "($1) $2 $3 $4"},
};
constexpr PhoneMask longestMask{"", R"(^(\d{1,3})?(\d{1,3})?(\d{1,2})?(\d{1,2})?(\d{1,4})?)", "($1) $2 $3 $4 $5"};

/// An empty pair of brackets, and trailing blanks.
constexpr const char* unfilledGroups = R"( \(\) | +$)";

StringMasker makeMasker(const QString& regionCode, const PhoneMask& mask)
{
    return StringMasker::phoneMasker(regionCode, mask.parsePattern, mask.phoneTemplate, unfilledGroups);
}

// QChar::isDigit would also accept digits of other scripts, which \d in the masks does not match
// by default.
bool isAsciiDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return !isAsciiDigit(character); });
}

/// The end of the text if there is none.
qsizetype firstDigitFrom(const QString& text, qsizetype position)
{
    return std::find_if(text.begin() + std::min(position, text.size()), text.end(), isAsciiDigit) - text.begin();
}

std::optional<qsizetype> lastDigitBefore(const QString& text, qsizetype position)
{
    for (qsizetype i = std::min(position, text.size()) - 1; i >= 0; --i) {
        if (isAsciiDigit(text[i]))
            return i;
    }
    return std::nullopt;
}

/// The end of the text if there is none.
qsizetype afterLastDigit(const QString& text)
{
    // Without a digit, size - 1 + 1 gives the size, which is 0 for an empty text.
    return lastDigitBefore(text, text.size()).value_or(text.size() - 1) + 1;
}

} // namespace

std::shared_ptr<const PhoneMaskInputStrategy>
PhoneMaskInputStrategy::Factory::phoneMaskerForRegionCode(const QString& code)
{
    const QString bareCode = code.startsWith('+') ? code.mid(1) : code;
    // The code must match as a whole: "+373" finds the mask of "373", not that of "7", and "44"
    // gets the longest mask.
    const auto* known =
        std::ranges::find_if(phoneMasks, [&](const PhoneMask& mask) { return bareCode == mask.regionCode; });
    const QString regionCode = digitsOf(code);
    return std::make_shared<const PhoneMaskInputStrategy>(
        regionCode, makeMasker(regionCode, known != phoneMasks.end() ? *known : longestMask));
}

PhoneMaskInputStrategy::PhoneMaskInputStrategy()
    : PhoneMaskInputStrategy({}, makeMasker({}, longestMask))
{
}

PhoneMaskInputStrategy::PhoneMaskInputStrategy(QString regionCode, StringMasker phoneMasker)
    : m_regionCode(std::move(regionCode))
    , m_phoneMasker(std::move(phoneMasker))
{
}

QString PhoneMaskInputStrategy::clean(const QString& input) const
{
    // The prefix comes off first, or the 7 of "+7 (916)" would count as part of the number.
    return digitsOf(input.startsWith(prefix()) ? input.mid(prefix().size()) : input);
}

std::optional<InputProcessingResult> PhoneMaskInputStrategy::process(const QString& input, TextRange range,
                                                                     const QString& existingText) const
{
    if (range.lower < 0 || range.lower > range.upper || range.upper > existingText.size())
        return std::nullopt;
    const QString digits = clean(input);
    // Starts again from the bare prefix, against which the range is checked anew. This happens at
    // most once, as the prefix contains itself.
    if (!existingText.contains(prefix()))
        return process(digits, range, prefix());
    if (!digits.isEmpty())
        return insertDigits(digits, pastPrefix(range), existingText);
    return range.upper - range.lower < 2 ? deleteCharacter(range, existingText) : deleteSelection(range, existingText);
}

InputProcessingResult PhoneMaskInputStrategy::deleteCharacter(TextRange range, const QString& text) const
{
    // Nothing up to the blank after the prefix can be deleted, so the text is only laid out again.
    if (range.lower <= prefix().size()) {
        const QString masked = maskReplacing({}, text);
        return result(masked, firstDigitFrom(masked, prefix().size()));
    }

    // Deleting a separator takes the digit before it, or the key would seem to do nothing.
    const bool isSeparator = range.upper > range.lower && !isAsciiDigit(text[range.lower]);
    if (const auto digit = lastDigitBefore(text, range.upper); digit && isSeparator) {
        // The digit belongs to the calling code: at the bracket of "+7 (916)", the digit before is
        // the 7 at 1.
        if (*digit <= prefix().size())
            return result(text, range.upper);
        // In "+7 (916) 123", deleting the blank at 8 takes the 6 at 6 and gives "+7 (911) 23" with
        // the caret at 6.
        return result(maskReplacing({*digit, *digit + 1}, text), *digit);
    }

    const QString masked = maskReplacing(range, text);
    const auto previous = lastDigitBefore(masked, range.lower);
    return result(masked, previous ? *previous + 1 : afterLastDigit(masked));
}

InputProcessingResult PhoneMaskInputStrategy::deleteSelection(TextRange range, const QString& text) const
{
    const TextRange removed = pastPrefix(range);
    const QString masked = maskReplacing(removed, text);
    // Deleting 123 from "+7 (916) 123" leaves 8 characters while the range began at 9, so the
    // caret goes behind the 6, at 7.
    const bool wasAtEnd = range.lower >= masked.size();
    return result(masked, wasAtEnd ? afterLastDigit(masked) : firstDigitFrom(masked, removed.lower));
}

InputProcessingResult PhoneMaskInputStrategy::insertDigits(const QString& digits, TextRange range,
                                                           const QString& text) const
{
    const QString masked = maskReplacing(range, text, digits);
    qsizetype caret = range.lower;
    // Follows the digits through the new layout: a 4 put in at 8 of "+7 (916) 123" gives "+7 (916)
    // 412 3", where the search skips the blank at 8 and the caret ends at 10.
    for (const QChar digit : digits) {
        caret = firstDigitFrom(masked, caret);
        if (caret == masked.size() || masked[caret] != digit)
            return result(masked, masked.size()); // The mask is full.
        ++caret;
    }
    return result(masked, caret);
}

TextRange PhoneMaskInputStrategy::pastPrefix(TextRange range) const
{
    // If an edit cut into the prefix, clean would no longer find it and the calling code would
    // slip into the number: "+7 (916)" without its "+" gives 7916.
    return {std::max(range.lower, prefix().size()), std::max(range.upper, prefix().size())};
}

QString PhoneMaskInputStrategy::maskReplacing(TextRange range, QString text, const QString& digits) const
{
    return m_phoneMasker.mask(clean(text.replace(range.lower, range.upper - range.lower, digits))).masked;
}

InputProcessingResult PhoneMaskInputStrategy::result(const QString& masked, qsizetype caret) const
{
    const qsizetype within = std::min(caret, masked.size());
    // The bare value is read back from the masked text, so digits that the mask dropped are
    // missing from both.
    return {clean(masked), masked, {within, within}};
}

} // namespace quorvex
