#pragma once
// The number rules of the calculator, with no widgets: which frequency texts are accepted, how a
// length is computed, rounded and laid out. Every text conversion follows the locale passed in;
// texts are compared code unit by code unit, with no locale rules.

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace numbers {

// Code-unit order: unsigned 16-bit code units, a proper prefix first.
int compareCodeUnits(QStringView a, QStringView b);

// Whether the text reads as a finite number in the locale, and its value. Digit grouping is not
// accepted, so "146,52" is no number to an English locale rather than 14652; nor are "inf",
// "nan" or texts longer than LongestNumberText. Where the locale's own digits are not ASCII
// (Arabic, Persian), ASCII digits with at most one ASCII point ("146.52") are read too.
inline constexpr qsizetype LongestNumberText = 1000;
std::optional<double> textToNumber(QStringView text, const QLocale& locale);
bool IsNumeric(QStringView text, const QLocale& locale);

// The three rules: empty, not a number, or not sorting after the lower bound ("0").
bool isRejectedFrequency(QStringView text, QStringView zeroText, const QLocale& locale);

// A frequency typed with the other decimal mark ("146.520" where the locale writes a comma,
// "146,52" where it writes a point), written as the locale writes that number ("146,52"). Nothing
// for any other text: one with no other mark, or with more than one, or the locale's own beside
// it, or one that would still be refused with the locale's mark; and nothing in a locale whose
// mark is neither.
std::optional<QString> inTheLocalesDecimalMark(QStringView text, QStringView zeroText, const QLocale& locale);

// What the refusal of a frequency adds, where the text is a frequency typed in another way:
//  - with the other decimal mark ("146,52" in English): the number as the locale writes it;
//  - with the locale's digit grouping mark and three digits after it ("1.296" in Brazil, "1,296"
//    in Japan), which reads as a grouped whole number as well as a fraction: that whole number
//    without the grouping ("1296"), never the fraction, which may not be what was meant;
//  - in full-width digits ("１４６．５２", as an input method types them): the same in
//    half-width digits ("146.52").
// Nothing for a text that is none of these.
struct FrequencyHint {
    enum class Kind { OtherDecimalMark, DigitGrouping, FullWidth };
    Kind kind = Kind::OtherDecimalMark;
    QString number;
};
std::optional<FrequencyHint> frequencyHint(QStringView text, QStringView zeroText, const QLocale& locale);

// A figure on show as a voice should get it: the locale's zero before a leading decimal mark
// (".538" is read as "0.538"); any other text as it stands.
QString spokenFigure(const QString& figure, const QLocale& locale);

// 234 / f * unit * wave, and for the radials that same product times 1.05, left to right in
// doubles; nothing when the result is not a finite number.
std::optional<double> lengthA(double frequency, qint16 unitFactor, qint16 waveFactor);
std::optional<double> lengthBD(double frequency, qint16 unitFactor, qint16 waveFactor);

// The nearest multiple of 10^-decimals, an exact half going to the even last digit, decided on
// the exact value of the double.
double Round(double value, int decimals);

// A number as text: the locale's digits and decimal separator, no grouping, no trailing zeros
// ("1.6", "468", "0.532").
QString valueToText(double value, const QLocale& locale);

// A caption laid out as "######.000": no zero before the separator below 1, every integer
// digit, no grouping, the locale's separator, exactly three decimals. Empty stays empty and a
// text that is no number is returned as it is.
QString formatLength(const QString& caption, const QLocale& locale);

// A length for a frequency as typed: the text read in the locale and the length computed, not
// rounded. Nothing when the frequency is no number or not above zero, or the length is not
// finite.
std::optional<double> lengthFor(QStringView frequencyText, qint16 unitFactor, qint16 waveFactor, bool radials,
                                const QLocale& locale);

// The caption of a length: lengthFor's length rounded to three decimals and turned into text
// (not yet formatted).
std::optional<QString> lengthText(QStringView frequencyText, qint16 unitFactor, qint16 waveFactor,
                                  bool radials, const QLocale& locale);

// A length in feet as a tape measure reads it, to the nearest sixteenth of an inch, and in
// centimetres to one decimal: "1 ft 7 3/16 in · 48.7 cm". Empty for a length no tape measures
// (negative, not finite, or beyond a billion feet).
QString tapeMeasure(double feet, const QLocale& locale);

// The same reading as a voice says it, in whole words of the language: "1 foot, 7 inches and 3
// sixteenths of an inch, or 48.7 centimetres", no symbol a voice reads aloud, and a metre or more
// in metres ("40.756 metres") rather than in thousands of centimetres. Empty where tapeMeasure is.
QString spokenTapeMeasure(double feet, const QLocale& locale);

} // namespace numbers
