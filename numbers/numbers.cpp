#include "numbers/numbers.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>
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

QString tapeMeasure(double feet, const QLocale& locale) {
    if (!std::isfinite(feet) || feet < 0 || feet > 1e9)
        return QString();
    constexpr long long PerInch = 16;
    constexpr long long PerFoot = 12 * PerInch;
    const long long sixteenths = std::llround(feet * static_cast<double>(PerFoot));
    const long long wholeFeet = sixteenths / PerFoot;
    const long long inches = sixteenths % PerFoot / PerInch;
    long long numerator = sixteenths % PerInch;
    long long denominator = PerInch;
    while (numerator != 0 && numerator % 2 == 0)
        numerator /= 2, denominator /= 2;

    // Feet and centimetres alike without grouping, as every figure of the program is written.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto digits = [&](long long number) { return localeDigits(plain.toString(number), locale); };
    // Each quantity is one whole text of the catalogue, a counted one in the language's plural
    // forms (Qt writes %n in ASCII digits, which then become the locale's); the reading sets
    // them side by side, the feet before the inches and the centimetres last.
    QStringList parts;
    if (wholeFeet > 0) {
        const int count = static_cast<int>(wholeFeet); // at most a billion
        //: The whole feet of a tape-measure reading, as short as a tape measure writes it: "1 ft"
        //: in "1 ft 7 3/16 in · 48.7 cm"; the inches follow. Written on a tooltip and read by
        //: screen readers.
        parts << localeDigits(QCoreApplication::translate("numbers", "%n ft", nullptr, count), locale);
    }
    const QString fraction =
        numerator == 0 ? QString() : QStringLiteral("%1/%2").arg(digits(numerator), digits(denominator));
    if (fraction.isEmpty() && (inches > 0 || wholeFeet == 0)) {
        const int count = static_cast<int>(inches);
        //: Whole inches of a tape-measure reading (0 to 11), after the feet if any: "7 in" in
        //: "1 ft 7 in · 45.7 cm", or alone: "0 in · 0.0 cm".
        parts << localeDigits(QCoreApplication::translate("numbers", "%n in", nullptr, count), locale);
    } else if (inches > 0) {
        //: Inches and sixteenths of a tape-measure reading: %1 the whole inches (1 to 11), %2 the
        //: fraction ("3/16", "1/2"), so "7 3/16 in" in "1 ft 7 3/16 in · 48.7 cm": a number with a
        //: fraction, never a whole count.
        parts << QCoreApplication::translate("numbers", "%1 %2 in").arg(digits(inches), fraction);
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

} // namespace numbers
