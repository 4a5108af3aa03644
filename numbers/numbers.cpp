#include "numbers/numbers.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace numbers {

namespace {

constexpr double Numerator = 234.0;
constexpr double RadialFactor = 1.05;

QLocale strictLocale(const QLocale& locale) {
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return strict;
}

// The exact decimal expansion of a finite double (every double has a finite one), as
// "[-]digits.digits", with no exponent.
std::string exactDecimal(double value) {
    // 309 integer digits at most, and 1074 fractional digits are enough for any double.
    std::array<char, 1500> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1100);
    std::string text(buffer.data(), result.ptr);
    return text;
}

// The exact value rounded half-to-even to `decimals` places, as a decimal string with exactly
// that many decimals (and a sign only when some digit is not zero).
std::string roundedDecimal(double value, int decimals) {
    std::string text = exactDecimal(value);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto keep = static_cast<std::size_t>(decimals);
    std::string rest = fraction.size() > keep ? fraction.substr(keep) : std::string();
    fraction.resize(keep, '0');

    std::string digits = integer + fraction;
    bool up = false;
    if (!rest.empty()) {
        const char first = rest.front();
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        if (first > '5' || (first == '5' && beyondHalf))
            up = true;
        else if (first == '5') // exactly half: to the even digit
            up = ((digits.back() - '0') % 2) == 1;
    }
    if (up) {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    std::string intPart = digits.substr(0, digits.size() - keep);
    const std::string fracPart = digits.substr(digits.size() - keep);
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string("0") : intPart.substr(firstNonZero);
    const bool allZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !allZero ? "-" : "") + intPart;
    if (keep > 0)
        out += "." + fracPart;
    return out;
}

// The locale's digit for 0 to 9. Some scripts have their digits outside the Basic Multilingual
// Plane (Chakma, Adlam), where each digit is a surrogate pair; the ten digits of a locale are
// always consecutive code points from its zero.
QString localeDigit(const QLocale& locale, int digit) {
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.size() != 1 || zero.front() == U'0')
        return QString(QLatin1Char(static_cast<char>('0' + digit)));
    const char32_t point = static_cast<char32_t>(zero.front()) + static_cast<char32_t>(digit);
    return QString::fromUcs4(&point, 1);
}

// A plain "-123.456" in the locale's own digits, decimal separator and minus sign.
QString inLocale(const std::string& text, const QLocale& locale) {
    std::array<QString, 10> digits;
    for (int d = 0; d < 10; ++d)
        digits[static_cast<std::size_t>(d)] = localeDigit(locale, d);
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()) * digits[0].size());
    for (const char c : text) {
        if (c == '.')
            out += locale.decimalPoint();
        else if (c == '-')
            out += locale.negativeSign();
        else if (c >= '0' && c <= '9')
            out += digits[static_cast<std::size_t>(c - '0')];
        else
            out += QLatin1Char(c);
    }
    return out;
}

// What QLocale::toString gave, with any ASCII digit left in it put into the locale's own digits
// (Qt does not write every script's digits in every version).
QString localeDigits(const QString& text, const QLocale& locale) {
    if (localeDigit(locale, 0) == QStringLiteral("0"))
        return text;
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            out += localeDigit(locale, c.unicode() - u'0');
        else
            out += c;
    }
    return out;
}

// Only ASCII digits, with at most one ASCII point among them: "146.52" as most keyboards type
// it in a locale whose own digits are not ASCII.
bool isAsciiDecimal(QStringView text) {
    qsizetype digits = 0;
    qsizetype points = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

int compareCodeUnits(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::optional<double> textToNumber(QStringView text, const QLocale& locale) {
    // No double needs more than a few hundred characters; a longer text is no number, and
    // reading it would only make a paste of megabytes slow.
    if (text.size() > LongestNumberText)
        return std::nullopt;
    // Where the locale's own digits are not ASCII, a text of ASCII digits and an ASCII point
    // reads as the C locale reads it; every other text (a sign, a grouping mark, the two kinds
    // of digit mixed) by the locale's rules alone.
    const bool ownDigits = localeDigit(locale, 0) != QStringLiteral("0");
    const QLocale& rules = ownDigits && isAsciiDecimal(text) ? QLocale::c() : locale;
    bool ok = false;
    const double value = strictLocale(rules).toDouble(text, &ok);
    // "inf" and "nan" are no numbers to a user.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsNumeric(QStringView text, const QLocale& locale) {
    return textToNumber(text, locale).has_value();
}

bool isRejectedFrequency(QStringView text, QStringView zeroText, const QLocale& locale) {
    const bool empty = text.isEmpty();
    const bool notNumeric = !IsNumeric(text, locale);
    const bool notAfterZero = compareCodeUnits(text, zeroText) <= 0;
    return empty || notNumeric || notAfterZero;
}

std::optional<QString> inTheLocalesDecimalMark(QStringView text, QStringView zeroText,
                                               const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    QChar other;
    if (mark == QStringLiteral(","))
        other = u'.';
    else if (mark == QStringLiteral("."))
        other = u',';
    else
        return std::nullopt;
    if (text.count(other) != 1 || text.contains(mark))
        return std::nullopt;
    QString mended = text.toString();
    mended.replace(other, mark);
    if (isRejectedFrequency(mended, zeroText, locale) || !lengthFor(mended, 1, 1, true, locale))
        return std::nullopt;
    const std::optional<double> value = textToNumber(mended, locale);
    if (!value)
        return std::nullopt;
    return valueToText(*value, locale);
}

std::optional<FrequencyHint> frequencyHint(QStringView text, QStringView zeroText, const QLocale& locale) {
    if (text.size() > LongestNumberText)
        return std::nullopt;
    const auto accepted = [&](const QString& candidate) {
        return !isRejectedFrequency(candidate, zeroText, locale) && lengthFor(candidate, 1, 1, true, locale);
    };
    // Full-width digits and marks are the same characters in compatibility form.
    const QString halfWidth = text.toString().normalized(QString::NormalizationForm_KC);
    if (halfWidth != text && accepted(halfWidth))
        return FrequencyHint{FrequencyHint::Kind::FullWidth, halfWidth};
    const std::optional<QString> written = inTheLocalesDecimalMark(text, zeroText, locale);
    if (!written)
        return std::nullopt;
    // The other mark is the locale's grouping mark, with a group of three after it: the text is
    // also a whole number with its thousands grouped.
    const QString group = locale.groupSeparator();
    const qsizetype at = text.indexOf(group);
    const QStringView after = at < 0 ? QStringView() : text.mid(at + group.size());
    const bool threeDigits =
        after.size() == 3 && std::all_of(after.begin(), after.end(), [](QChar c) { return c.isDigit(); });
    // A group's digits follow a first digit other than zero.
    if (at > 0 && threeDigits && text.left(1) != localeDigit(locale, 0)) {
        QString whole = text.toString();
        whole.remove(at, group.size());
        if (accepted(whole))
            if (const std::optional<double> value = textToNumber(whole, locale))
                return FrequencyHint{FrequencyHint::Kind::DigitGrouping, valueToText(*value, locale)};
        return std::nullopt;
    }
    return FrequencyHint{FrequencyHint::Kind::OtherDecimalMark, *written};
}

QString spokenFigure(const QString& figure, const QLocale& locale) {
    const QString mark = locale.decimalPoint();
    if (!mark.isEmpty() && figure.startsWith(mark))
        return localeDigit(locale, 0) + figure;
    return figure;
}

std::optional<double> lengthA(double frequency, qint16 unitFactor, qint16 waveFactor) {
    double q = Numerator / frequency;
    q = q * static_cast<double>(unitFactor);
    q = q * static_cast<double>(waveFactor);
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

std::optional<double> lengthBD(double frequency, qint16 unitFactor, qint16 waveFactor) {
    // A product that is not finite stays so times 1.05: no length A, no length B-D.
    const std::optional<double> a = lengthA(frequency, unitFactor, waveFactor);
    if (!a)
        return std::nullopt;
    const double q = *a * RadialFactor;
    if (!std::isfinite(q))
        return std::nullopt;
    return q;
}

double Round(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    const std::string text = roundedDecimal(value, decimals);
    double rounded = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), rounded);
    if (result.ec != std::errc())
        return value;
    return rounded;
}

QString valueToText(double value, const QLocale& locale) {
    std::array<char, 400> buffer{};
    // The shortest text that reads back as the same double, without an exponent.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QString();
    return inLocale(std::string(buffer.data(), result.ptr), locale);
}

QString formatLength(const QString& caption, const QLocale& locale) {
    if (caption.isEmpty())
        return caption;
    // textToNumber gives finite numbers only.
    const std::optional<double> value = textToNumber(caption, locale);
    if (!value)
        return caption;
    std::string text = roundedDecimal(*value, 3);
    // "######.000" shows no zero before the separator.
    const std::size_t digitsStart = text.front() == '-' ? 1 : 0;
    if (text.compare(digitsStart, 2, "0.") == 0)
        text.erase(digitsStart, 1);
    return inLocale(text, locale);
}

std::optional<double> lengthFor(QStringView frequencyText, qint16 unitFactor, qint16 waveFactor, bool radials,
                                const QLocale& locale) {
    const std::optional<double> frequency = textToNumber(frequencyText, locale);
    // Zero and negative frequencies have no length. The rules turn them away by their first
    // character, but a locale's own minus sign or a leading space of another script can sort
    // after "0".
    if (!frequency || !(*frequency > 0))
        return std::nullopt;
    return radials ? lengthBD(*frequency, unitFactor, waveFactor)
                   : lengthA(*frequency, unitFactor, waveFactor);
}

std::optional<QString> lengthText(QStringView frequencyText, qint16 unitFactor, qint16 waveFactor,
                                  bool radials, const QLocale& locale) {
    const std::optional<double> length = lengthFor(frequencyText, unitFactor, waveFactor, radials, locale);
    if (!length)
        return std::nullopt;
    return valueToText(Round(*length, 3), locale);
}

namespace {

// A length as a tape measure reads it: whole feet, whole inches (0 to 11) and a fraction of an
// inch in sixteenths, reduced ("3/16", "1/2"; a numerator of 0 for none).
struct TapeReading {
    long long feet = 0;
    long long inches = 0;
    long long numerator = 0;
    long long denominator = 16;
};

std::optional<TapeReading> onTheTape(double feet) {
    if (!std::isfinite(feet) || feet < 0 || feet > 1e9)
        return std::nullopt;
    constexpr long long PerInch = 16;
    constexpr long long PerFoot = 12 * PerInch;
    const long long sixteenths = std::llround(feet * static_cast<double>(PerFoot));
    TapeReading reading{sixteenths / PerFoot, sixteenths % PerFoot / PerInch, sixteenths % PerInch, PerInch};
    while (reading.numerator != 0 && reading.numerator % 2 == 0)
        reading.numerator /= 2, reading.denominator /= 2;
    return reading;
}

// Feet and centimetres alike without grouping, as every figure of the program is written.
QLocale ungrouped(const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain;
}

QString translated(const char* text, int count = -1) {
    return QCoreApplication::translate("numbers", text, nullptr, count);
}

// A fraction of an inch in words, as an item of the spoken reading: "half an inch", "3
// sixteenths of an inch". A numerator of one has a text of its own, so that English, the
// language the texts are written in, says "an eighth of an inch".
QString fractionInWords(const TapeReading& reading, const QLocale& locale) {
    const int numerator = static_cast<int>(reading.numerator);
    QString words;
    switch (reading.denominator) {
    case 2:
        //: An item of a list: half an inch, as a voice says it in a tape-measure reading, after
        //: the feet and inches if any ("1 foot, 7 inches and half an inch").
        words = translated(QT_TRANSLATE_NOOP("numbers", "half an inch"));
        break;
    case 4:
        words = numerator == 1
                    //: An item of a list: a quarter of an inch, as a voice says it in a tape-measure
                    //: reading ("1 foot, 7 inches and a quarter of an inch").
                    ? translated(QT_TRANSLATE_NOOP("numbers", "a quarter of an inch"))
                    //: Quarters of an inch (%n is 3), as a voice says it in a tape-measure reading
                    //: ("1 foot, 7 inches and 3 quarters of an inch").
                    : translated(QT_TRANSLATE_N_NOOP("numbers", "%n quarters of an inch"), numerator);
        break;
    case 8:
        words = numerator == 1
                    //: An item of a list: an eighth of an inch, as a voice says it in a tape-measure
                    //: reading ("1 foot, 7 inches and an eighth of an inch").
                    ? translated(QT_TRANSLATE_NOOP("numbers", "an eighth of an inch"))
                    //: Eighths of an inch (%n is 3, 5 or 7), as a voice says it in a tape-measure
                    //: reading ("1 foot, 7 inches and 3 eighths of an inch").
                    : translated(QT_TRANSLATE_N_NOOP("numbers", "%n eighths of an inch"), numerator);
        break;
    default:
        words = numerator == 1
                    //: An item of a list: a sixteenth of an inch, as a voice says it in a
                    //: tape-measure reading ("1 foot, 7 inches and a sixteenth of an inch").
                    ? translated(QT_TRANSLATE_NOOP("numbers", "a sixteenth of an inch"))
                    //: Sixteenths of an inch (%n is odd, 3 to 15), as a voice says it in a
                    //: tape-measure reading ("1 foot, 7 inches and 3 sixteenths of an inch").
                    : translated(QT_TRANSLATE_N_NOOP("numbers", "%n sixteenths of an inch"), numerator);
        break;
    }
    return localeDigits(words, locale);
}

} // namespace

QString tapeMeasure(double feet, const QLocale& locale) {
    const std::optional<TapeReading> tape = onTheTape(feet);
    if (!tape)
        return QString();
    const QLocale plain = ungrouped(locale);
    const auto digits = [&](long long number) { return localeDigits(plain.toString(number), locale); };
    // Each quantity is one whole text of the catalogue, a counted one in the language's plural
    // forms (Qt writes %n in ASCII digits, which then become the locale's); the reading sets
    // them side by side, the feet before the inches and the centimetres last.
    QStringList parts;
    if (tape->feet > 0) {
        const int count = static_cast<int>(tape->feet); // at most a billion
        //: The whole feet of a tape-measure reading, as short as a tape measure writes it: "1 ft"
        //: in "1 ft 7 3/16 in · 48.7 cm"; the inches follow. Written on a tooltip.
        parts << localeDigits(QCoreApplication::translate("numbers", "%n ft", nullptr, count), locale);
    }
    const QString fraction = tape->numerator == 0
                                 ? QString()
                                 : QStringLiteral("%1/%2").arg(digits(tape->numerator), digits(tape->denominator));
    if (fraction.isEmpty() && (tape->inches > 0 || tape->feet == 0)) {
        const int count = static_cast<int>(tape->inches);
        //: Whole inches of a tape-measure reading (0 to 11), after the feet if any: "7 in" in
        //: "1 ft 7 in · 45.7 cm", or alone: "0 in · 0.0 cm".
        parts << localeDigits(QCoreApplication::translate("numbers", "%n in", nullptr, count), locale);
    } else if (tape->inches > 0) {
        //: Inches and sixteenths of a tape-measure reading: %1 the whole inches (1 to 11), %2 the
        //: fraction ("3/16", "1/2"), so "7 3/16 in" in "1 ft 7 3/16 in · 48.7 cm": a number with a
        //: fraction, never a whole count.
        parts << QCoreApplication::translate("numbers", "%1 %2 in").arg(digits(tape->inches), fraction);
    } else if (!fraction.isEmpty()) {
        //: A fraction of an inch alone in a tape-measure reading: %1 is "1/2", "3/16" and the like,
        //: so "1/2 in" in "1/2 in · 1.3 cm" or "1 ft 1/2 in · 31.8 cm": less than one inch.
        parts << QCoreApplication::translate("numbers", "%1 in").arg(fraction);
    }
    return parts.join(u' ') + QStringLiteral(" \u00B7 ") +
           //: The centimetres at the end of a tape-measure reading, %1 with one decimal ("48.7"),
           //: after the dot: "1 ft 7 3/16 in · 48.7 cm".
           QCoreApplication::translate("numbers", "%1 cm")
               .arg(localeDigits(plain.toString(feet * 30.48, 'f', 1), locale));
}

QString spokenTapeMeasure(double feet, const QLocale& locale) {
    const std::optional<TapeReading> tape = onTheTape(feet);
    if (!tape)
        return QString();
    // The feet, the inches and the fraction are each a whole text, set side by side as the
    // locale writes a list ("1 foot, 7 inches and 3 sixteenths of an inch"). A count of one has
    // a text of its own, for the languages that say "1 foot" but "2 feet".
    QStringList items;
    if (tape->feet == 1)
        //: One foot, as a voice says it in a tape-measure reading: "1 foot, 7 inches and 3
        //: sixteenths of an inch".
        items << translated(QT_TRANSLATE_NOOP("numbers", "1 foot"));
    else if (tape->feet > 1)
        //: Whole feet (2 or more), as a voice says them in a tape-measure reading: "2 feet and 7
        //: inches".
        items << translated(QT_TRANSLATE_N_NOOP("numbers", "%n feet"), static_cast<int>(tape->feet));
    if (tape->inches == 1)
        //: One inch, as a voice says it in a tape-measure reading: "1 foot and 1 inch".
        items << translated(QT_TRANSLATE_NOOP("numbers", "1 inch"));
    else if (tape->inches > 1 || (tape->feet == 0 && tape->numerator == 0))
        //: Whole inches (0, or 2 to 11), as a voice says them in a tape-measure reading: "1 foot
        //: and 7 inches", "0 inches".
        items << translated(QT_TRANSLATE_N_NOOP("numbers", "%n inches"), static_cast<int>(tape->inches));
    for (QString& item : items)
        item = localeDigits(item, locale);
    if (tape->numerator != 0)
        items << fractionInWords(*tape, locale);
    const QString imperial = locale.createSeparatedList(items);
    const QLocale plain = ungrouped(locale);
    const double centimetres = feet * 30.48;
    if (centimetres < 100)
        //: A tape-measure reading as a voice says it: %1 the feet and inches ("1 foot, 7 inches
        //: and 3 sixteenths of an inch"), %2 the same length in centimetres, with one decimal
        //: ("48.7").
        return translated(QT_TRANSLATE_NOOP("numbers", "%1, or %2 centimetres"))
            .arg(imperial, localeDigits(plain.toString(centimetres, 'f', 1), locale));
    //: A tape-measure reading of a metre or more as a voice says it: %1 the feet and inches ("133
    //: feet, 8 inches and 9 sixteenths of an inch"), %2 the same length in metres, with three
    //: decimals ("40.756").
    return translated(QT_TRANSLATE_NOOP("numbers", "%1, or %2 metres"))
        .arg(imperial, localeDigits(plain.toString(centimetres / 100, 'f', 3), locale));
}

} // namespace numbers
