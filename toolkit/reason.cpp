/*
 * Fills a sentence's numbered placeholders by copying it once from left to right, where digit()
 * answers -1 past the end, so the look-ahead needs no bounds checks.
 */
#include "toolkit/reason.h"

namespace toolkit {

namespace {

// The figure of an ASCII digit, -1 for anything else.
int digit(const QString& text, qsizetype at) {
    if (at >= text.size())
        return -1;
    const char16_t c = text.at(at).unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

} // namespace

QString fillNames(const QString& sentence, const QStringList& names) {
    QString filled;
    filled.reserve(sentence.size());
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar c = sentence.at(i);
        const int first = c == u'%' ? digit(sentence, i + 1) : -1;
        // Numbers start at 1, so "%0" and "%05" are copied as they stand.
        if (first > 0) {
            const int second = digit(sentence, i + 2);
            // Two digits always count together: with three names, "%12" stays whole instead of
            // becoming the first name and a "2".
            const int number = second < 0 ? first : first * 10 + second;
            if (number <= names.size()) {
                filled += names.at(number - 1);
                i += second < 0 ? 1 : 2;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

} // namespace toolkit
