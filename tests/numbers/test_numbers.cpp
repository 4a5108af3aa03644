// The number rules as tables: which frequency texts are accepted and what lengths they give, in
// a pinned locale per case.

#include "../text_rows.h"
#include "numbers/numbers.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace numbers;

// Qt Test runs each slot once for every row its partner ending in _data adds, and a slot without a
// partner once. A row's values are fetched by column name, so a name or type changed in addColumn
// has to change in QFETCH too. Each case builds its QLocale from the row or uses the C locale,
// which keeps the results independent of the machine's settings.
class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // From the frequency text to the two lengths as the window shows them.
    void frequencyToLengths_data() {
        // The order of the columns is the order in which the lambda below streams its values; a
        // value of another type than its column makes Qt Test abort the run.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("wave");
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<QString>("lengthA"); // empty: the lengths are not finite numbers
        QTest::addColumn<QString>("lengthBD");

        // The texts go through fromUtf8 because many rows hold characters outside Latin-1, while
        // locale names are plain ASCII. For rejected rows the two lengths are placeholders and are
        // not looked at.
        auto row = [](const char* name, const char* locale, const char* text, int unit, int wave,
                      bool rejected, const char* a, const char* bd) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text) << unit << wave
                                << rejected << QString::fromUtf8(a) << QString::fromUtf8(bd);
        };
        // 234 / 146.52 is 1.59705, shown as 1.597, and 1.05 times that is 1.67690, shown as 1.677.
        row("146.52 feet quarter", "C", "146.52", 1, 1, false, "1.597", "1.677");
        row("146.52 inches quarter", "C", "146.52", 12, 1, false, "19.165", "20.123");
        row("146.52 feet dipole", "C", "146.52", 1, 2, false, "3.194", "3.354");
        // Unit and wave multiply together here: 1.59705 x 12 x 2 is 38.329, and with the factor
        // 1.05 it is 40.246.
        row("146.52 inches dipole", "C", "146.52", 12, 2, false, "38.329", "40.246");
        row("146.520 same figures", "C", "146.520", 1, 1, false, "1.597", "1.677");
        // 234 / 14.21 is 16.46727, and 1.05 times that is 17.29064, shown as 17.291. Starting from
        // the rounded 16.467 would give 17.29035 and show 17.290.
        row("B-D from the unrounded A", "C", "14.21", 1, 1, false, "16.467", "17.291");
        // 234 / 3744 is exactly 0.0625, halfway between .062 and .063, and the even last digit
        // wins. B-D is 0.065625, which is no tie.
        row("exact half to even", "C", "3744", 1, 1, false, ".062", ".066");
        row("below one, no leading zero", "C", "440", 1, 1, false, ".532", ".558");
        row("a whole length", "C", "234", 1, 1, false, "1.000", "1.050");
        // No grouping marks and no exponent, however many integer digits there are.
        row("more than six integer digits", "C", "0.0001", 1, 1, false, "2340000.000", "2457000.000");
        // 0.000234 is a finite length, so it is shown as zeros and not treated as missing.
        row("rounds to zero", "C", "1000000", 1, 1, false, ".000", ".000");
        // Begins with "0" but is longer, so it sorts after the limit "0" and passes, unlike the
        // bare "0" further down.
        row("leading zero then point", "C", "0.5", 1, 1, false, "468.000", "491.400");
        row("exponent form", "C", "1.4652e2", 1, 1, false, "1.597", "1.677");
        row("German decimal comma", "de_DE", "146,52", 1, 1, false, "1,597", "1,677");
        row("German inches", "de_DE", "146,52", 12, 1, false, "19,165", "20,123");
        row("German large", "de_DE", "0,0001", 1, 1, false, "2340000,000", "2457000,000");
        row("French comma", "fr_FR", "14,21", 1, 1, false, "16,467", "17,291");
        // 234 / f first, then the unit, the type and the radials' 1.05, each product rounded to a
        // double: at these frequencies any other order lands on a tie and shows the next figure
        // (2808 / 119.808 is exactly 23.4375, 245.7 / 37.44 exactly 6.5625).
        row("left to right: inches before the tie", "C", "119.808", 12, 1, false, "23.437", "24.609");
        // Twice the frequency and twice the wave factor of the row above cancel out, so both rows
        // must show the same figures.
        row("left to right: dipole inches", "C", "239.616", 12, 2, false, "23.437", "24.609");
        // B-D comes out as exactly 20.3125 here, a tie that goes to the even 20.312.
        row("left to right: radials after the rest", "C", "145.152", 12, 1, false, "19.345", "20.312");
        // 234 / 37.44 gives 6.25, and 6.25 x 1.05 gives the double 6.5625, a tie that goes to the
        // even 6.562.
        row("left to right: radials in feet", "C", "37.44", 1, 1, false, "6.250", "6.562");

        row("empty", "C", "", 1, 1, true, "", "");
        // Letters sort after "0", so the order of the texts alone would let this one through; it
        // has to fail as a number.
        row("letters", "C", "abc", 1, 1, true, "", "");
        row("zero itself", "C", "0", 1, 1, true, "", "");
        // A point is U+002E and sorts before "0", U+0030, so this is refused although .5 could be
        // read as a number. The same holds for the blank, the plus and the minus in the rows that
        // follow.
        row("leading point", "C", ".5", 1, 1, true, "", "");
        row("leading blank", "C", " 146.52", 1, 1, true, "", "");
        row("plus sign", "C", "+5", 1, 1, true, "", "");
        row("negative", "C", "-146.52", 1, 1, true, "", "");
        row("a marker", "C", "-4", 1, 1, true, "", "");
        // In German the point separates groups of digits. Reading it as a decimal mark would be a
        // guess, so the text is refused.
        row("point in a comma locale", "de_DE", "146.52", 1, 1, true, "", "");
        // Grouping is refused even where the mark is the locale's own and stands in the right
        // place.
        row("digit grouping", "C", "1,000", 1, 1, true, "", "");
        row("trailing letters", "C", "146.52MHz", 1, 1, true, "", "");

        // Accepted by the three rules, but no length is a finite number.
        row("double zero", "C", "00", 1, 1, false, "", "");
        // Longer than "0" and a proper number, so it is not rejected, but dividing by it gives
        // infinity and therefore no length.
        row("zero point zero", "C", "0.0", 1, 1, false, "", "");
        row("triple zero", "C", "000", 1, 1, false, "", "");
        // The frequency itself still fits a double as a subnormal number; 234 divided by it is
        // about 2.3e322, beyond the largest double of about 1.8e308.
        row("overflow", "C", "1e-320", 1, 1, false, "", "");
        row("German zero", "de_DE", "0,0", 1, 1, false, "", "");

        // Other scripts, and texts no user means as a number.
        row("Arabic digits in Arabic", "ar_EG", "\u0661\u0664\u0666\u066B\u0665\u0662", 1, 1, false,
            "\u0661\u066B\u0665\u0669\u0667", "\u0661\u066B\u0666\u0667\u0667");
        // Digits of another script count only in a locale that uses them; here the locale is C.
        row("Arabic digits elsewhere", "C", "\u0661\u0664\u0666.\u0665\u0662", 1, 1, true, "", "");
        // Full-width forms are refused as input; the frequencyHints rows show what is offered in
        // their place.
        row("full-width digits", "C", "\uFF11\uFF14\uFF16\uFF0E\uFF15\uFF12", 1, 1, true, "", "");
        row("Devanagari digits", "C", "\u0967\u096A\u096C.\u096B\u0968", 1, 1, true, "", "");
        row("combining mark", "C", "1\u0301", 1, 1, true, "", "");
        // The mark is invisible on screen, so the text looks like a good frequency and is refused
        // all the same.
        row("right-to-left mark", "C", "146.52\u200F", 1, 1, true, "", "");
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the override is the input under test
        row("right-to-left override", "C", "\u202E146.52", 1, 1, true, "", "");
        // Parsers commonly take "inf" and "nan" as floating-point values, and both begin with a
        // letter that sorts after "0", so only the number rule can turn them away.
        row("infinity", "C", "inf", 1, 1, true, "", "");
        row("not a number", "C", "nan", 1, 1, true, "", "");
        row("hexadecimal", "C", "0x10", 1, 1, true, "", "");
        // A blank at the end is accepted, whereas one at the start is refused further up.
        row("trailing blank", "C", "146.52 ", 1, 1, false, "1.597", "1.677");
        row("Persian digits", "fa_IR", "\u06F1\u06F4\u06F6\u066B\u06F5\u06F2", 1, 1, false,
            "\u06F1\u066B\u06F5\u06F9\u06F7", "\u06F1\u066B\u06F6\u06F7\u06F7");
        // Scripts whose digits lie outside the Basic Multilingual Plane, each a surrogate pair:
        // Chakma (zero U+11136) and Adlam (zero U+1E950). Lengths come out in the same digits.
        row("Chakma digits", "ccp", "\U00011137\U0001113A\U0001113C.\U0001113B\U00011138", 1, 1, false,
            "\U00011137.\U0001113B\U0001113F\U0001113D", "\U00011137.\U0001113C\U0001113D\U0001113D");
        // The text is 440 in Chakma digits. The leading zero to be dropped takes two UTF-16 code
        // units, so removing a single unit would leave half a character behind.
        row("Chakma, below one", "ccp", "\U0001113A\U0001113A\U00011136", 1, 1, false,
            ".\U0001113B\U00011139\U00011138", ".\U0001113B\U0001113B\U0001113E");
        // The text is 0.0001 and length A is 2340000.000: seven integer digits, which take
        // fourteen code units.
        row("Chakma, eight integer digits", "ccp", "\U00011136.\U00011136\U00011136\U00011136\U00011137", 1,
            1, false,
            "\U00011138\U00011139\U0001113A\U00011136\U00011136\U00011136\U00011136."
            "\U00011136\U00011136\U00011136",
            "\U00011138\U0001113A\U0001113B\U0001113D\U00011136\U00011136\U00011136."
            "\U00011136\U00011136\U00011136");
        row("Adlam digits", "ff_Adlm", "\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952", 1, 1, false,
            "\U0001E951.\U0001E955\U0001E959\U0001E957", "\U0001E951.\U0001E956\U0001E957\U0001E957");
        // The digits spell 146.52, and the lengths are the 38.329 and 40.246 of the C locale's
        // dipole row in inches.
        row("Adlam inches dipole", "ff_Adlm", "\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952", 12, 2,
            false, "\U0001E953\U0001E958.\U0001E953\U0001E952\U0001E959",
            "\U0001E954\U0001E950.\U0001E952\U0001E954\U0001E956");
        // Double zero again, this time with digits that are surrogate pairs: accepted as a text,
        // yet without a length.
        row("Adlam zero", "ff_Adlm", "\U0001E950\U0001E950", 1, 1, false, "", "");
        // The input may be ASCII, but the lengths still come out in the locale's own digits.
        row("ASCII digits to Chakma", "ccp", "146.52", 1, 1, false,
            "\U00011137.\U0001113B\U0001113F\U0001113D", "\U00011137.\U0001113C\U0001113D\U0001113D");
        // Negative, though the first character sorts after "0": no length.
        row("negative behind an ideographic space", "fa_IR", "\u3000-683", 1, 1, false, "", "");
        // U+200E sorts after "0" as well, but this text is refused outright, while the one above
        // is accepted and then yields no length.
        row("the locale's own minus sign", "fa_IR", "\u200E\u2212\u06F6\u06F8\u06F3", 1, 1, true, "", "");
    }

    // Takes each text through the three steps in turn: the refusal, the two length texts, and
    // their layout with three decimals. The comparison against "0" is passed in as the limit.
    void frequencyToLengths() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(int, wave);
        QFETCH(bool, rejected);
        QFETCH(QString, lengthA);
        QFETCH(QString, lengthBD);
        const QLocale loc(locale);
        QCOMPARE(isRejectedFrequency(text, u"0", loc), rejected);
        // For a refused text the lengths are not asked for, so these rows promise nothing about
        // lengthText.
        if (rejected)
            return;
        const auto a = lengthText(text, qint16(unit), qint16(wave), false, loc);
        const auto bd = lengthText(text, qint16(unit), qint16(wave), true, loc);
        // An empty expectation stands for no length at all, and then both lengths have to be
        // missing.
        if (lengthA.isEmpty()) {
            QVERIFY(!a.has_value());
            QVERIFY(!bd.has_value());
            return;
        }
        // Guards the dereferences below; reading an empty optional would be undefined.
        QVERIFY(a && bd);
        QCOMPARE(formatLength(*a, loc), lengthA);
        QCOMPARE(formatLength(*bd, loc), lengthBD);
        // Formatting what is already formatted changes nothing.
        QCOMPARE(formatLength(lengthA, loc), lengthA);
    }

    void oddTextsAreNoNumbers() {
        const QLocale c = QLocale::c();
        // The length 6 is given explicitly because a view made from the literal alone would end at
        // the NUL and see only the valid number 146.
        QVERIFY(isRejectedFrequency(QStringView(u"146\u0000"
                                                "52",
                                                6),
                                    u"0", c)); // a NUL inside
        // U+D800 is the first half of a surrogate pair with no second half after it; the next
        // check puts a second half, U+DC00, at the end with no first half before it.
        QVERIFY(
            isRejectedFrequency(QString(QChar(0xD800)) + QStringLiteral("146"), u"0", c)); // lone surrogate
        QVERIFY(isRejectedFrequency(QStringLiteral("146") + QChar(0xDC00), u"0", c));
        // A paste of megabytes is no number, and is turned away without reading it all.
        QVERIFY(isRejectedFrequency(QString(qsizetype{10} * 1024 * 1024, u'7'), u"0", c));
        // One character over the limit is refused though it is all digits, so the length counts
        // and not the content.
        QVERIFY(!IsNumeric(QString(LongestNumberText + 1, u'1'), c));
        // Guards the other side: the limit must not be set so low that a long number still within
        // a double's range is lost.
        QVERIFY(IsNumeric(QString(300, u'1'), c)); // 1.1e299 is still a number
    }

    void roundHalvesToEvenOnTheExactValue_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // 0.0625 is 1/16 and has an exact double, so this is a true tie between 0.062 and 0.063.
        QTest::newRow("exact half down to even") << 0.0625 << 3 << 0.062;
        QTest::newRow("exact half up to even") << 0.0675 << 3 << 0.068; // 0.0675 lies above the half
        QTest::newRow("2.5 to 2") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5 to 4") << 3.5 << 0 << 4.0;
        // The double nearest to 1.0005 is slightly smaller than 1.0005, so it is no tie and goes
        // down. Rounding the decimal text in its place would see a half.
        QTest::newRow("1.0005 lies below the half") << 1.0005 << 3 << 1.0;
        QTest::newRow("0.0005 lies above the half") << 0.0005 << 3 << 0.001;
        // 9.9996 becomes 10.000, so the carry runs through all three decimals and adds an integer
        // digit.
        QTest::newRow("carry into the integer") << 9.9996 << 3 << 10.0;
        QTest::newRow("tiny") << 1e-300 << 3 << 0.0;
        // A double this large has no fraction left to round. The value is also beyond a 64-bit
        // integer, so rounding by way of one would spoil it.
        QTest::newRow("big stays") << 1e20 << 3 << 1e20;
        // Mirrors the first row: ties go to the even digit on both sides of zero, not towards plus
        // infinity.
        QTest::newRow("negative half") << -0.0625 << 3 << -0.062;
    }

    void roundHalvesToEvenOnTheExactValue() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, but against 0.0 that allowance is
        // nothing, so the tiny row has to give zero itself.
        QCOMPARE(Round(value, decimals), expected);
    }

    void valueToTextHasNoTrailingZeros_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.6") << "C" << 1.6 << "1.6";
        QTest::newRow("468") << "C" << 468.0 << "468";
        // The zero before the point stays here; dropping it is left to formatLength.
        QTest::newRow("0.532") << "C" << 0.532 << "0.532";
        QTest::newRow("0") << "C" << 0.0 << "0";
        QTest::newRow("millions") << "C" << 2340000.0 << "2340000";
        QTest::newRow("German") << "de_DE" << 1.6 << "1,6";
        // en_US groups digits by default, so this row fails if the grouping is not switched off.
        QTest::newRow("no grouping") << "en_US" << 1234567.5 << "1234567.5";
        QTest::newRow("Chakma") << "ccp" << 1.6 << QString::fromUtf8("\U00011137.\U0001113C");
        // A single zero must appear as the whole surrogate pair and not be trimmed away as a
        // trailing zero.
        QTest::newRow("Chakma zero") << "ccp" << 0.0 << QString::fromUtf8("\U00011136");
        QTest::newRow("Adlam millions")
            << "ff_Adlm" << 2340000.0
            << QString::fromUtf8("\U0001E952\U0001E953\U0001E954\U0001E950\U0001E950"
                                 "\U0001E950\U0001E950");
        // The minus is the ASCII sign here, followed by the locale's own digits and a leading zero
        // that is kept.
        QTest::newRow("Adlam negative")
            << "ff_Adlm" << -0.532 << QString::fromUtf8("-\U0001E950.\U0001E955\U0001E953\U0001E952");
    }

    void valueToTextHasNoTrailingZeros() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(valueToText(value, QLocale(locale)), text);
    }

    void formatWithThreeDecimals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("formatted");
        testing::addTextRow("adds zeros", {"C", "1.6", "1.600"});
        testing::addTextRow("whole", {"C", "468", "468.000"});
        // The opposite of valueToText: below one, the digit before the decimal mark goes.
        testing::addTextRow("drops the leading zero", {"C", "0.532", ".532"});
        testing::addTextRow("zero", {"C", "0", ".000"});
        // The text formatLength itself produces, without its leading zero, must still be read as a
        // number, or formatting twice would differ from formatting once.
        testing::addTextRow("already formatted", {"C", ".532", ".532"});
        testing::addTextRow("every integer digit", {"C", "12345678901", "12345678901.000"});
        // Must not turn into ".000", which would show a length where there is none.
        testing::addTextRow("empty stays empty", {"C", "", ""});
        // What cannot be read as a number comes back as it was.
        testing::addTextRow("no number stays", {"C", "abc", "abc"});
        testing::addTextRow("German", {"de_DE", "1,6", "1,600"});
        testing::addTextRow("German below one", {"de_DE", "0,532", ",532"});
        // The caption is read to a number and rounded by the same half-to-even rule, so 0.0625
        // gives .062 and not .063.
        testing::addTextRow("exact half", {"C", "0.0625", ".062"});
        testing::addTextRow("Chakma adds zeros",
                            {"ccp", "\U00011137.\U0001113C", "\U00011137.\U0001113C\U00011136\U00011136"});
        // Below one in Adlam the dropped zero is a surrogate pair, and the text then starts with
        // the point.
        testing::addTextRow("Adlam below one", {"ff_Adlm", "\U0001E950.\U0001E955\U0001E953\U0001E952",
                                                ".\U0001E955\U0001E953\U0001E952"});
    }

    // A text in the locale's own digits reads as a number, and that number is written back as
    // the same text: both directions use the same digits, in and outside the Basic Multilingual
    // Plane.
    void textToNumberToTextInTheLocalesDigits_data() {
        // Each text is in the form valueToText writes, without grouping or trailing zeros; any
        // other spelling of the same number would fail on the way back.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        auto row = [](const char* name, const char* locale, const char* text, double value) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text) << value;
        };
        row("Chakma 146.52", "ccp", "\U00011137\U0001113A\U0001113C.\U0001113B\U00011138", 146.52);
        row("Chakma 0.532", "ccp", "\U00011136.\U0001113B\U00011139\U00011138", 0.532);
        // The zero right after the point must survive, since only zeros at the end may be trimmed.
        row("Chakma 7.074", "ccp", "\U0001113D.\U00011136\U0001113D\U0001113A", 7.074);
        row("Adlam 146.52", "ff_Adlm", "\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952", 146.52);
        row("Adlam 2457000", "ff_Adlm",
            "\U0001E952\U0001E954\U0001E955\U0001E957\U0001E950\U0001E950\U0001E950", 2457000.0);
        // Four decimals and a leading zero: small values must come back as plain digits, not in
        // exponent form.
        row("Adlam 0.0001", "ff_Adlm", "\U0001E950.\U0001E950\U0001E950\U0001E950\U0001E951", 0.0001);
        row("Arabic 146.52", "ar_EG", "\u0661\u0664\u0666\u066B\u0665\u0662", 146.52);
        row("German 146.52", "de_DE", "146,52", 146.52);
    }

    // Goes from text to number and back, and then lays out the original and the rewritten text,
    // which must agree as well.
    void textToNumberToTextInTheLocalesDigits() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        const QLocale loc(locale);
        const std::optional<double> read = textToNumber(text, loc);
        // Checked for a value before it is dereferenced, so a text that cannot be read ends as a
        // failed row.
        QVERIFY(read.has_value());
        QCOMPARE(*read, value);
        QCOMPARE(valueToText(*read, loc), text);
        QCOMPARE(formatLength(text, loc), formatLength(valueToText(value, loc), loc));
    }

    void formatWithThreeDecimals() {
        QFETCH(QString, locale);
        QFETCH(QString, caption);
        QFETCH(QString, formatted);
        QCOMPARE(formatLength(caption, QLocale(locale)), formatted);
    }

    void codeUnitOrder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        auto row = [](const char* name, const char* a, const char* b, int order) {
            QTest::newRow(name) << QString::fromUtf8(a) << QString::fromUtf8(b) << order;
        };
        row("equal", "146.52", "146.52", 0);
        // The texts are compared, not the numbers: both mean the same frequency, yet the longer
        // one sorts later.
        row("trailing zero counts", "146.52", "146.520", -1);
        // A text that is the beginning of another comes first, which is why "00" and "0.0" lie
        // above the limit "0" in the frequency rows.
        row("prefix first", "0", "00", -1);
        row("marker before zero", "-1", "0", -1);
        row("blank before zero", " 1", "0", -1);
        row("point before zero", ".5", "0", -1);
        row("digit after zero", "1", "0", 1);
        // "A" is U+0041 and "a" is U+0061. A locale's collation may order them the other way
        // round.
        row("case counts", "A", "a", -1);
        // U+00E9 lies after "z", U+007A, though dictionaries put the accented letter near "e".
        row("no locale rules", "\u00e9", "z", 1);
        // Code units, not code points: U+FF10 sorts after the surrogate of U+1F600.
        row("surrogates", "\uff10", "\U0001F600", 1);
    }

    void codeUnitOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // The result has to be exactly -1, 0 or 1, not just any number of the right sign.
        QCOMPARE(compareCodeUnits(a, b), order);
        // Swapping the texts must flip the sign, so each row tests both directions.
        QCOMPARE(compareCodeUnits(b, a), -order);
    }

    void tapeMeasureReading_data() {
        QTest::addColumn<double>("feet");
        QTest::addColumn<QString>("reading");
        // 1.59705 ft is 1 ft and 7.1646 in. The fraction is 2.63 sixteenths, rounded to 3/16, and
        // 1.59705 x 30.48 gives 48.7 cm.
        QTest::newRow("146.52 MHz, radiator")
            << 234.0 / 146.52 << QString::fromUtf8("1 ft 7 3/16 in \u00B7 48.7 cm");
        // The rest over 8 in is 1.96 sixteenths, rounded to 2/16 and shown reduced as 1/8.
        QTest::newRow("146.52 MHz, radial")
            << 234.0 / 146.52 * 1.05 << QString::fromUtf8("1 ft 8 1/8 in \u00B7 51.1 cm");
        // Rounded to sixteenths this is 16/16, which must become a whole inch and not be printed
        // as a fraction.
        QTest::newRow("15.97/16 in carries into the inch")
            << (15.97 / 16.0) / 12.0 << QString::fromUtf8("1 in \u00B7 2.5 cm");
        // The centimetres come from the length before it is rounded to sixteenths: 11.97 x 2.54 is
        // 30.40, while the 1 ft shown beside it would be 30.48 and read 30.5.
        QTest::newRow("11.97 in carries into the foot")
            << 11.97 / 12.0 << QString::fromUtf8("1 ft \u00B7 30.4 cm");
        QTest::newRow("a half") << 0.5 / 12.0 << QString::fromUtf8("1/2 in \u00B7 1.3 cm");
        // Inches that come to nothing are left out when there are feet to show.
        QTest::newRow("whole feet") << 2.0 << QString::fromUtf8("2 ft \u00B7 61.0 cm");
        // With neither feet nor inches there is still a reading, zero inches, rather than an empty
        // text.
        QTest::newRow("nothing to measure") << 0.000234 << QString::fromUtf8("0 in \u00B7 0.0 cm");
        QTest::newRow("big") << 2340000.0 << QString::fromUtf8("2340000 ft \u00B7 71323200.0 cm");
        // An empty reading stands for a length that is finite but too great to be given on a tape.
        QTest::newRow("no tape that long") << 1e12 << QString();
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << QString();
    }

    void tapeMeasureReading() {
        QFETCH(double, feet);
        QFETCH(QString, reading);
        QCOMPARE(tapeMeasure(feet, QLocale::c()), reading);
    }

    // The tape measure speaks the locale's digits, those outside the Basic Multilingual Plane
    // included, and groups neither the feet nor the centimetres.
    void tapeMeasureInTheLocalesDigits_data() {
        // Only digits and decimal marks follow the locale; the unit signs ft, in and cm and the
        // fraction's slash stay the same in each row.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("feet");
        QTest::addColumn<QString>("reading");
        QTest::newRow("Chakma, 146.52 MHz radiator")
            << "ccp" << 234.0 / 146.52
            << QString::fromUtf8("\U00011137 ft \U0001113D \U00011139/\U00011137\U0001113C in \u00B7 "
                                 "\U0001113A\U0001113E.\U0001113D cm");
        QTest::newRow("Adlam, whole feet")
            << "ff_Adlm" << 2.0
            << QString::fromUtf8("\U0001E952 ft \u00B7 \U0001E956\U0001E951.\U0001E950 cm");
        // 0.5 in is 1.27 cm, rounded to 1.3. Both parts of the fraction are in Arabic digits too.
        QTest::newRow("Arabic, a half inch")
            << "ar_EG" << 0.5 / 12.0 << QString::fromUtf8("\u0661/\u0662 in \u00B7 \u0661\u066B\u0663 cm");
        // 234000 x 30.48 is 7132320. The number is long enough for en_US to put in commas, so a
        // grouping left on would show at once.
        QTest::newRow("English, thousands of feet")
            << "en_US" << 234000.0 << QString::fromUtf8("234000 ft \u00B7 7132320.0 cm");
        QTest::newRow("German, thousands of feet")
            << "de_DE" << 234000.0 << QString::fromUtf8("234000 ft \u00B7 7132320,0 cm");
        QTest::newRow("Arabic, thousands of feet")
            << "ar_EG" << 2340.0
            << QString::fromUtf8(
                   "\u0662\u0663\u0664\u0660 ft \u00B7 \u0667\u0661\u0663\u0662\u0663\u066B\u0662 cm");
    }

    void tapeMeasureInTheLocalesDigits() {
        QFETCH(QString, locale);
        QFETCH(double, feet);
        QFETCH(QString, reading);
        QCOMPARE(tapeMeasure(feet, QLocale(locale)), reading);
    }

    // In a locale whose own digits are not ASCII, a frequency typed as most keyboards there type
    // it, ASCII digits and an ASCII point, is read beside the locale's own; nothing else is
    // loosened, and where the locale's digits are ASCII nothing changes.
    void asciiDigitsBesideTheLocalesOwn_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");    // NaN: refused
        QTest::addColumn<QString>("lengthA"); // as the window shows it, feet, quarter wave
        // NaN serves as the mark for refusal because no accepted frequency has that value. It
        // equals nothing, itself included, so the test has to ask std::isnan.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        auto row = [](const char* name, const char* locale, const char* text, double value, const char* a) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text) << value
                                << QString::fromUtf8(a);
        };
        row("Arabic, ASCII 146.52", "ar_EG", "146.52", 146.52, "\u0661\u066B\u0665\u0669\u0667");
        // Without a decimal mark there is nothing but the digits to tell that the text is ASCII;
        // the length below one loses its leading zero in Arabic as well.
        row("Arabic, ASCII without a point", "ar_EG", "440", 440.0, "\u066B\u0665\u0663\u0662");
        row("Arabic, its own digits", "ar_EG", "\u0661\u0664\u0666\u066B\u0665\u0662", 146.52,
            "\u0661\u066B\u0665\u0669\u0667");
        row("Persian, ASCII 146.52", "fa_IR", "146.52", 146.52, "\u06F1\u066B\u06F5\u06F9\u06F7");
        row("Chakma, ASCII 146.52", "ccp", "146.52", 146.52, "\U00011137.\U0001113B\U0001113F\U0001113D");
        // The first two digits are Arabic and the rest ASCII. A text has to keep to one set
        // throughout.
        row("Arabic, digits of both kinds", "ar_EG",
            "\u0661\u0664"
            "6.52",
            refused, "");
        // The decimal mark belongs to the set: Arabic digits need the Arabic mark U+066B.
        row("Arabic, its own digits with an ASCII point", "ar_EG", "\u0661\u0664\u0666.\u0665\u0662", refused,
            "");
        row("Arabic, ASCII grouping mark", "ar_EG", "1,146.52", refused, "");
        // Even a correctly placed grouping mark of the locale's own is refused, as it is in the C
        // locale.
        row("Arabic, its own grouping mark", "ar_EG", "\u0661\u066C\u0661\u0664\u0666", refused, "");
        row("Arabic, two ASCII points", "ar_EG", "146.52.1", refused, "");
        // The C locale accepts this very text; the extra ASCII reading takes only digits and one
        // point.
        row("Arabic, ASCII exponent", "ar_EG", "1.4652e2", refused, "");
        row("Arabic, ASCII space inside", "ar_EG", "146 .52", refused, "");
        // German digits are ASCII already, so the extra reading does not apply and the point keeps
        // its German meaning.
        row("German, a point is its grouping mark", "de_DE", "146.52", refused, "");
        row("English unchanged", "en_US", "146.52", 146.52, "1.597");
    }

    void asciiDigitsBesideTheLocalesOwn() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, lengthA);
        const QLocale loc(locale);
        const std::optional<double> read = textToNumber(text, loc);
        // Refusal and reading must agree: for these rows a text is rejected exactly when
        // textToNumber gives nothing.
        QCOMPARE(isRejectedFrequency(text, u"0", loc), std::isnan(value));
        if (std::isnan(value)) {
            // The 0 from value_or appears only in the failure message; the check itself looks at
            // has_value().
            QVERIFY2(!read.has_value(), qPrintable(QString::number(read.value_or(0), 'g', 17)));
            return;
        }
        QVERIFY(read.has_value());
        QCOMPARE(*read, value);
        const std::optional<QString> caption = lengthText(text, 1, 1, false, loc);
        QVERIFY(caption.has_value());
        QCOMPARE(formatLength(*caption, loc), lengthA);
    }

    // The doubles themselves, worked out apart from the program: each row is one where computing
    // in another order (the factors multiplied together first, or divided last) gives another
    // double.
    void lengthsAreComputedLeftToRight_data() {
        // The expected lengths are written as hexadecimal floating-point literals, which name one
        // double exactly, with no rounding from decimal.
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("wave");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("bd");
        // The first value is the last double below 23.4375, which is why the window shows 23.437.
        // Exactly 23.4375 would be a tie and show 23.438.
        QTest::newRow("119.808 inches") << 119.808 << 12 << 1 << 0x1.76fffffffffffp+4 << 0x1.89bffffffffffp+4;
        QTest::newRow("239.616 inches dipole")
            << 239.616 << 12 << 2 << 0x1.76fffffffffffp+4 << 0x1.89bffffffffffp+4;
        // B-D is exactly 20.3125 here, the tie behind the 20.312 in the table of frequencies.
        QTest::newRow("145.152 inches") << 145.152 << 12 << 1 << 0x1.3586186186186p+4 << 0x1.4500000000000p+4;
        // These are exactly 6.25 and 6.5625.
        QTest::newRow("37.44 feet") << 37.44 << 1 << 1 << 0x1.9000000000000p+2 << 0x1.a400000000000p+2;
        QTest::newRow("146.52 inches dipole")
            << 146.52 << 12 << 2 << 0x1.32a247b48558bp+5 << 0x1.41f731b0bf36cp+5;
    }

    void lengthsAreComputedLeftToRight() {
        QFETCH(double, frequency);
        QFETCH(int, unit);
        QFETCH(int, wave);
        QFETCH(double, a);
        QFETCH(double, bd);
        // Exactly these doubles, not merely close (QCOMPARE lets doubles differ a little).
        const double gotA = *lengthA(frequency, qint16(unit), qint16(wave));
        const double gotBD = *lengthBD(frequency, qint16(unit), qint16(wave));
        // Seventeen significant digits are enough to tell any two doubles apart, so a failure
        // message shows even a difference in the last bit.
        QVERIFY2(gotA == a, qPrintable(QString::number(gotA, 'g', 17) + u' ' + QString::number(a, 'g', 17)));
        QVERIFY2(gotBD == bd,
                 qPrintable(QString::number(gotBD, 'g', 17) + u' ' + QString::number(bd, 'g', 17)));
    }

    void lengthsThatAreNoFiniteNumbers() {
        // 234 divided by zero is infinity, which is reported as no length rather than passed on.
        QVERIFY(!lengthA(0.0, 1, 1).has_value());
        QVERIFY(!lengthBD(0.0, 1, 1).has_value());
        // The smallest positive double, about 4.9e-324, is not zero, but the quotient overflows
        // all the same.
        QVERIFY(!lengthA(std::numeric_limits<double>::denorm_min(), 1, 1).has_value());
        QVERIFY(!lengthA(std::nan(""), 1, 1).has_value());
        // An infinite frequency gives 234 / infinity, which is 0 and finite, so there is a length.
        // Only the result is judged here, not the frequency.
        QCOMPARE(*lengthA(std::numeric_limits<double>::infinity(), 1, 1), 0.0);
    }

    // A frequency as typed, read once for both the caption and the tape-measure reading: the
    // length unrounded, B-D from length A's own product; none for what is no frequency or gives
    // no finite length.
    void lengthForAFrequencyAsTyped_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("wave");
        QTest::addColumn<bool>("radials");
        QTest::addColumn<double>("length"); // NaN for none
        const double none = std::numeric_limits<double>::quiet_NaN();
        // The factors of 1 are spelled out so that the expectation follows the order unit, then
        // wave, then radials; in rows with other factors that order decides the last bits.
        QTest::newRow("quarter wave, A, feet") << "C"
                                               << "146.52" << 1 << 1 << false << 234.0 / 146.52 * 1 * 1;
        QTest::newRow("quarter wave, B-D, feet")
            << "C"
            << "146.52" << 1 << 1 << true << 234.0 / 146.52 * 1 * 1 * 1.05;
        QTest::newRow("dipole, B-D, inches") << "C"
                                             << "146.52" << 12 << 2 << true << 234.0 / 146.52 * 12 * 2 * 1.05;
        QTest::newRow("German decimal comma") << "de_DE"
                                              << "146,52" << 1 << 1 << false << 234.0 / 146.52;
        // 234 / 7 is 33.428571 and so on. A length rounded to three decimals would fail the exact
        // comparison.
        QTest::newRow("left unrounded") << "C"
                                        << "7" << 1 << 1 << false << 234.0 / 7;
        // Refused as a text already, unlike "0.0", which would fail only at the division; the
        // caller sees no length in either case.
        QTest::newRow("zero") << "C"
                              << "0" << 1 << 1 << false << none;
        QTest::newRow("negative") << "C"
                                  << "-146.52" << 1 << 1 << false << none;
        // This text starts with a character that sorts after "0", so the minus must be recognised
        // in some other way than by order.
        QTest::newRow("the locale's own minus sign, sorting after 0")
            << "fa_IR"
            << "\u200E\u2212\u06F6\u06F8\u06F3" << 1 << 1 << false << none;
        QTest::newRow("no number") << "C"
                                   << "abc" << 1 << 1 << false << none;
        // The comma is the C locale's grouping mark and stands in the right place, and the text is
        // still no frequency.
        QTest::newRow("grouped digits") << "C"
                                        << "1,465.2" << 1 << 1 << false << none;
        QTest::newRow("A beyond a double") << "C"
                                           << "1e-320" << 1 << 1 << false << none;
        // 234 * 24 / 3.2e-305 is just below the largest double, and 1.05 times that above it.
        QTest::newRow("A just within a double")
            << "C"
            << "3.2e-305" << 12 << 2 << false << 234.0 / 3.2e-305 * 12 * 2;
        // 234 x 24 / 3.2e-305 is about 1.755e308 and fits under the limit of about 1.798e308;
        // times 1.05 it is about 1.843e308 and does not. So A can exist where B-D does not, and
        // each has to be checked for itself.
        QTest::newRow("B-D beyond a double") << "C"
                                             << "3.2e-305" << 12 << 2 << true << none;
    }
    void lengthForAFrequencyAsTyped() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, unit);
        QFETCH(int, wave);
        QFETCH(bool, radials);
        QFETCH(double, length);
        const std::optional<double> got =
            lengthFor(text, qint16(unit), qint16(wave), radials, QLocale(locale));
        if (std::isnan(length)) {
            QVERIFY2(!got.has_value(), qPrintable(QString::number(got.value_or(0), 'g', 17)));
            // Where lengthFor gives nothing, the caption has to be missing too, or the window
            // could show a length beside an empty tape reading.
            QVERIFY(!lengthText(text, qint16(unit), qint16(wave), radials, QLocale(locale)).has_value());
            return;
        }
        QVERIFY(got.has_value());
        QVERIFY2(*got == length, qPrintable(QString::number(*got, 'g', 17))); // the very same double
        // Ties the two functions together: the caption is the unrounded length rounded to three
        // decimals and written in the locale, so neither may compute the length in its own way.
        QCOMPARE(*lengthText(text, qint16(unit), qint16(wave), radials, QLocale(locale)),
                 valueToText(Round(length, 3), QLocale(locale)));
    }

    // The tape reading as a voice says it: the fraction in words, the parts as the locale lists
    // them (the C locale with commas alone), no symbol a voice reads aloud, a metre or more in
    // metres.
    void spokenTapeMeasureReading_data() {
        QTest::addColumn<double>("feet");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("146.52 MHz, radiator")
            << 234.0 / 146.52 << QStringLiteral("1 foot, 7 inches, 3 sixteenths of an inch, or 48.7 centimetres");
        // A single part is spoken as "an eighth", without a figure, where several parts take one,
        // as in "3 sixteenths".
        QTest::newRow("146.52 MHz, radial")
            << 234.0 / 146.52 * 1.05 << QStringLiteral("1 foot, 8 inches, an eighth of an inch, or 51.1 centimetres");
        // 12/16 is reduced to quarters before it is put into words; 0.75 in is 1.905 cm, spoken as
        // 1.9.
        QTest::newRow("quarters") << 0.75 / 12.0 << QStringLiteral("3 quarters of an inch, or 1.9 centimetres");
        QTest::newRow("a half") << 0.5 / 12.0 << QStringLiteral("half an inch, or 1.3 centimetres");
        QTest::newRow("one inch") << 1.0 / 12.0 << QStringLiteral("1 inch, or 2.5 centimetres");
        // Both units are singular at one, and there is no fraction to speak of.
        QTest::newRow("a foot and an inch") << 13.0 / 12.0 << QStringLiteral("1 foot, 1 inch, or 33.0 centimetres");
        QTest::newRow("whole feet") << 2.0 << QStringLiteral("2 feet, or 61.0 centimetres");
        // Zero takes the plural.
        QTest::newRow("nothing to measure") << 0.000234 << QStringLiteral("0 inches, or 0.0 centimetres");
        // 234 / 1.75 is 133.714 ft: 133 ft, 8.57 in, and a rest of 9.14 sixteenths. From a metre
        // on, the figure has three decimals, 40.756.
        QTest::newRow("a metre and more, 1.75 MHz")
            << 234.0 / 1.75 << QStringLiteral("133 feet, 8 inches, 9 sixteenths of an inch, or 40.756 metres");
        // 99.9 cm stays in centimetres, which pins the switch to metres from below. The inches are
        // 3.33, and the rest is 5.29 sixteenths, rounded to 5.
        QTest::newRow("just under a metre")
            << 99.9 / 30.48 << QStringLiteral("3 feet, 3 inches, 5 sixteenths of an inch, or 99.9 centimetres");
        QTest::newRow("no tape that long") << 1e12 << QString();
        // Not a number gives no speech, just as infinity gives no reading in tapeMeasure.
        QTest::newRow("not finite") << std::numeric_limits<double>::quiet_NaN() << QString();
    }

    void spokenTapeMeasureReading() {
        QFETCH(double, feet);
        QFETCH(QString, spoken);
        QCOMPARE(spokenTapeMeasure(feet, QLocale::c()), spoken);
    }

    // A locale's own list: the last part after its word for "and".
    void spokenTapeMeasureListsAsTheLocaleDoes() {
        // The same length in the C locale has only a comma before the last part; the word "and"
        // here comes from the locale's way of listing.
        QCOMPARE(spokenTapeMeasure(234.0 / 146.52, QLocale(QStringLiteral("en_US"))),
                 QStringLiteral("1 foot, 7 inches, and 3 sixteenths of an inch, or 48.7 centimetres"));
    }

    // A figure below one is laid out without its leading zero (".538"); a voice gets the zero, in
    // the locale's digits, and every other figure as it stands.
    void spokenFigures_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("spoken");
        // The zero is put in front of the figure as it stands, and its decimals are not touched.
        QTest::newRow("English, below one") << "en_US" << ".538" << "0.538";
        QTest::newRow("French, below one") << "fr_FR" << ",538" << "0,538";
        // Both the added zero, U+0660, and the mark it is put before, U+066B, are the Arabic ones.
        QTest::newRow("Arabic, below one") << "ar_EG" << QString::fromUtf8("\u066B\u0665\u0663\u0668")
                                           << QString::fromUtf8("\u0660\u066B\u0665\u0663\u0668");
        QTest::newRow("English, one and more") << "en_US" << "1.597" << "1.597";
        // The German decimal mark is a comma, so a leading point does not make this a figure below
        // one and nothing is added.
        QTest::newRow("German, a point is no mark there") << "de_DE" << ".538" << ".538";
        // An empty figure must not become a spoken zero.
        QTest::newRow("empty") << "en_US" << "" << "";
    }

    void spokenFigures() {
        QFETCH(QString, locale);
        QFETCH(QString, figure);
        QFETCH(QString, spoken);
        QCOMPARE(spokenFigure(figure, QLocale(locale)), spoken);
    }

    // What the refusal adds: never a reading that may be another number than the one meant.
    void frequencyHints_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind"); // -1: no hint
        QTest::addColumn<QString>("number");
        // Stands for no hint, so the kinds themselves have to keep values of zero or more;
        // frequencyHints relies on that.
        constexpr int none = -1;
        constexpr auto other = static_cast<int>(FrequencyHint::Kind::OtherDecimalMark);
        constexpr auto grouped = static_cast<int>(FrequencyHint::Kind::DigitGrouping);
        constexpr auto fullWidth = static_cast<int>(FrequencyHint::Kind::FullWidth);
        auto row = [](const char* name, const char* locale, const char* text, int kind, const char* number) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text) << kind
                                << QString::fromUtf8(number);
        };
        // The point is Brazil's grouping mark and exactly three digits follow, so the text reads
        // as 1296 and not as 1.296.
        row("Brazil, 1296 MHz grouped", "pt_BR", "1.296", grouped, "1296");
        row("Japan, 1296 MHz grouped", "ja_JP", "1,296", grouped, "1296");
        row("English, 1296 MHz grouped", "en_US", "1,296", grouped, "1296");
        // The user may have meant 146.52, but in German this is a correctly grouped 146520, so the
        // hint says grouping and does not offer a decimal reading.
        row("German, a point before three digits", "de_DE", "146.520", grouped, "146520");
        // Two digits cannot be a group, so the point can only be the decimal mark of another
        // locale, and the number is given with the comma.
        row("German, a point before two digits", "de_DE", "146.52", other, "146,52");
        row("English, a comma before two digits", "en_US", "146,52", other, "146.52");
        // Four digits are no group either. The number offered has lost its trailing zero, since it
        // is written anew from the value.
        row("Brazil, a point before four digits", "pt_BR", "1.2960", other, "1,296");
        // The point does not group digits in French, so even three digits after it leave only the
        // decimal reading.
        row("French, whose grouping is a space", "fr_FR", "146.520", other, "146,52");
        // No grouped number starts with a lone zero, so three digits after the point do not make
        // it grouping here.
        row("German, no group after a zero", "de_DE", "0.500", other, "0,5");
        // Each full-width character is replaced by its ordinary form, and the result is a number
        // in this locale.
        row("Japan, full-width digits", "ja_JP", "\uFF11\uFF14\uFF16\uFF0E\uFF15\uFF12", fullWidth, "146.52");
        // The full-width comma U+FF0C becomes the German decimal comma.
        row("German, full-width digits", "de_DE", "\uFF11\uFF14\uFF16\uFF0C\uFF15\uFF12", fullWidth, "146,52");
        // The last character is a full-width letter, so the text is no number after conversion
        // either, and nothing is offered.
        row("Japan, full width but no number", "ja_JP", "\uFF11\uFF14\uFF16\uFF58", none, "");
        // More than one mark gets no hint, even though the digits are grouped in threes.
        row("German, two points", "de_DE", "1.146.520", none, "");
        // A text that is accepted needs no hint.
        row("English, a frequency as it is", "en_US", "146.52", none, "");
        row("English, no number at all", "en_US", "abc", none, "");
    }

    void frequencyHints() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, number);
        const std::optional<FrequencyHint> hint = frequencyHint(text, u"0", QLocale(locale));
        // Whether there is a hint is settled first, so the return below can end only rows that
        // expect none.
        QCOMPARE(hint.has_value(), kind >= 0);
        if (!hint)
            return;
        QCOMPARE(static_cast<int>(hint->kind), kind);
        QCOMPARE(hint->number, number);
        // The hint's number is a frequency the calculator takes.
        QVERIFY(!isRejectedFrequency(hint->number, u"0", QLocale(locale)));
    }
};

// Makes a main with a QCoreApplication only, so the tests need no display. The include after it
// brings in the meta-object code that Q_OBJECT requires for a class defined in a source file.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
