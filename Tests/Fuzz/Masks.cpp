#include "Fuzz/Targets.h"
#include "UIComponents/PhoneMask/PhoneMaskInputStrategy.h"

namespace quorvex::fuzz {

/// A line with the calling code, then a line for each edit: a byte for its start, one for its length, and its text.
void masks(const QByteArray& input)
{
    QByteArrayList lines = input.split('\n');
    const auto mask = PhoneMaskInputStrategy::Factory::phoneMaskerForRegionCode(QString::fromUtf8(lines.takeFirst()));
    const QString prefix = mask->process({}, {}, {}).value().processed;

    QString shown = prefix;
    for (const QByteArray& edit : lines) {
        if (edit.size() < 2)
            continue;
        const qsizetype start = static_cast<unsigned char>(edit[0]) % (shown.size() + 1);
        const qsizetype length = static_cast<unsigned char>(edit[1]) % (shown.size() - start + 1);
        const auto result = mask->process(QString::fromUtf8(edit.mid(2)), {start, start + length}, shown);
        require(result.has_value(), "an edit within the text is answered");
        shown = result->processed;

        const auto [caret, caretEnd] = result->selectionUpdate;
        require(caret == caretEnd && caret >= 0 && caret <= shown.size(), "the caret is within the text");
        require(shown.startsWith(prefix), "no edit removes the calling code");
        require(mask->process(result->original, {}, {}).value().processed == shown, "the value lays out as shown");
    }
}

} // namespace quorvex::fuzz
