// The number rules as tables: which frequency texts are accepted and what lengths they give, in
// a pinned locale per case.

#include "app/numbers/numbers.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace numbers;

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // From the frequency text to the two lengths as the window shows them.
    void frequencyToLengths_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("wave");
        QTest::addColumn<bool>("rejected");
        QTest::addColumn<QString>("lengthA"); // empty: the lengths are not finite numbers
        QTest::addColumn<QString>("lengthBD");

        auto row = [](const char* name, const char* locale, const char* text, int unit, int wave,
                      bool rejected, const char* a, const char* bd) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text) << unit << wave
                                << rejected << QString::fromUtf8(a) << QString::fromUtf8(bd);
        };
        row("146.52 feet quarter", "C", "146.52", 1, 1, false, "1.597", "1.677");
        row("146.52 inches quarter", "C", "146.52", 12, 1, false, "19.165", "20.123");
        row("146.52 feet dipole", "C", "146.52", 1, 2, false, "3.194", "3.354");
        row("146.52 inches dipole", "C", "146.52", 12, 2, false, "38.329", "40.246");
        row("146.520 same figures", "C", "146.520", 1, 1, false, "1.597", "1.677");
        row("B-D from the unrounded A", "C", "14.21", 1, 1, false, "16.467", "17.291");
        row("exact half to even", "C", "3744", 1, 1, false, ".062", ".066");
        row("below one, no leading zero", "C", "440", 1, 1, false, ".532", ".558");
        row("a whole length", "C", "234", 1, 1, false, "1.000", "1.050");
        row("more than six integer digits", "C", "0.0001", 1, 1, false, "2340000.000", "2457000.000");
        row("rounds to zero", "C", "1000000", 1, 1, false, ".000", ".000");
        row("leading zero then point", "C", "0.5", 1, 1, false, "468.000", "491.400");
        row("exponent form", "C", "1.4652e2", 1, 1, false, "1.597", "1.677");
        row("German decimal comma", "de_DE", "146,52", 1, 1, false, "1,597", "1,677");
        row("German inches", "de_DE", "146,52", 12, 1, false, "19,165", "20,123");
        row("German large", "de_DE", "0,0001", 1, 1, false, "2340000,000", "2457000,000");
        row("French comma", "fr_FR", "14,21", 1, 1, false, "16,467", "17,291");

        row("empty", "C", "", 1, 1, true, "", "");
        row("letters", "C", "abc", 1, 1, true, "", "");
        row("zero itself", "C", "0", 1, 1, true, "", "");
        row("leading point", "C", ".5", 1, 1, true, "", "");
        row("leading blank", "C", " 146.52", 1, 1, true, "", "");
        row("plus sign", "C", "+5", 1, 1, true, "", "");
        row("negative", "C", "-146.52", 1, 1, true, "", "");
        row("a marker", "C", "-4", 1, 1, true, "", "");
        row("point in a comma locale", "de_DE", "146.52", 1, 1, true, "", "");
        row("digit grouping", "C", "1,000", 1, 1, true, "", "");
        row("trailing letters", "C", "146.52MHz", 1, 1, true, "", "");

        // Accepted by the three rules, but no length is a finite number.
        row("double zero", "C", "00", 1, 1, false, "", "");
        row("zero point zero", "C", "0.0", 1, 1, false, "", "");
        row("triple zero", "C", "000", 1, 1, false, "", "");
        row("overflow", "C", "1e-320", 1, 1, false, "", "");
        row("German zero", "de_DE", "0,0", 1, 1, false, "", "");

        // Other scripts, and texts no user means as a number.
        row("Arabic digits in Arabic", "ar_EG", "\u0661\u0664\u0666\u066B\u0665\u0662", 1, 1, false,
            "\u0661\u066B\u0665\u0669\u0667", "\u0661\u066B\u0666\u0667\u0667");
        row("Arabic digits elsewhere", "C", "\u0661\u0664\u0666.\u0665\u0662", 1, 1, true, "", "");
        row("full-width digits", "C", "\uFF11\uFF14\uFF16\uFF0E\uFF15\uFF12", 1, 1, true, "", "");
        row("Devanagari digits", "C", "\u0967\u096A\u096C.\u096B\u0968", 1, 1, true, "", "");
        row("combining mark", "C", "1\u0301", 1, 1, true, "", "");
        row("right-to-left mark", "C", "146.52\u200F", 1, 1, true, "", "");
        // NOLINTNEXTLINE(misc-misleading-bidirectional): the override is the input under test
        row("right-to-left override", "C", "\u202E146.52", 1, 1, true, "", "");
        row("infinity", "C", "inf", 1, 1, true, "", "");
        row("not a number", "C", "nan", 1, 1, true, "", "");
        row("hexadecimal", "C", "0x10", 1, 1, true, "", "");
        row("trailing blank", "C", "146.52 ", 1, 1, false, "1.597", "1.677");
        row("Persian digits", "fa_IR", "\u06F1\u06F4\u06F6\u066B\u06F5\u06F2", 1, 1, false,
            "\u06F1\u066B\u06F5\u06F9\u06F7", "\u06F1\u066B\u06F6\u06F7\u06F7");
        // Scripts whose digits lie outside the Basic Multilingual Plane, each a surrogate pair:
        // Chakma (zero U+11136) and Adlam (zero U+1E950). Lengths come out in the same digits.
        row("Chakma digits", "ccp", "\U00011137\U0001113A\U0001113C.\U0001113B\U00011138", 1, 1, false,
            "\U00011137.\U0001113B\U0001113F\U0001113D", "\U00011137.\U0001113C\U0001113D\U0001113D");
        row("Chakma, below one", "ccp", "\U0001113A\U0001113A\U00011136", 1, 1, false,
            ".\U0001113B\U00011139\U00011138", ".\U0001113B\U0001113B\U0001113E");
        row("Chakma, eight integer digits", "ccp", "\U00011136.\U00011136\U00011136\U00011136\U00011137", 1,
            1, false,
            "\U00011138\U00011139\U0001113A\U00011136\U00011136\U00011136\U00011136."
            "\U00011136\U00011136\U00011136",
            "\U00011138\U0001113A\U0001113B\U0001113D\U00011136\U00011136\U00011136."
            "\U00011136\U00011136\U00011136");
        row("Adlam digits", "ff_Adlm", "\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952", 1, 1, false,
            "\U0001E951.\U0001E955\U0001E959\U0001E957", "\U0001E951.\U0001E956\U0001E957\U0001E957");
        row("Adlam inches dipole", "ff_Adlm", "\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952", 12, 2,
            false, "\U0001E953\U0001E958.\U0001E953\U0001E952\U0001E959",
            "\U0001E954\U0001E950.\U0001E952\U0001E954\U0001E956");
        row("Adlam zero", "ff_Adlm", "\U0001E950\U0001E950", 1, 1, false, "", "");
        row("ASCII digits to Chakma", "ccp", "146.52", 1, 1, false,
            "\U00011137.\U0001113B\U0001113F\U0001113D", "\U00011137.\U0001113C\U0001113D\U0001113D");
        // Negative, though the first character sorts after "0": no length.
        row("negative behind an ideographic space", "fa_IR", "\u3000-683", 1, 1, false, "", "");
        row("the locale's own minus sign", "fa_IR", "\u200E\u2212\u06F6\u06F8\u06F3", 1, 1, true, "", "");
    }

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
        if (rejected)
            return;
        const auto a = lengthText(text, qint16(unit), qint16(wave), false, loc);
        const auto bd = lengthText(text, qint16(unit), qint16(wave), true, loc);
        if (lengthA.isEmpty()) {
            QVERIFY(!a.has_value());
            QVERIFY(!bd.has_value());
            return;
        }
        QVERIFY(a && bd);
        QCOMPARE(formatLength(*a, loc), lengthA);
        QCOMPARE(formatLength(*bd, loc), lengthBD);
        // Formatting what is already formatted changes nothing.
        QCOMPARE(formatLength(lengthA, loc), lengthA);
    }

    void oddTextsAreNoNumbers() {
        const QLocale c = QLocale::c();
        QVERIFY(isRejectedFrequency(QStringView(u"146\u0000"
                                                "52",
                                                6),
                                    u"0", c)); // a NUL inside
        QVERIFY(
            isRejectedFrequency(QString(QChar(0xD800)) + QStringLiteral("146"), u"0", c)); // lone surrogate
        QVERIFY(isRejectedFrequency(QStringLiteral("146") + QChar(0xDC00), u"0", c));
        // A paste of megabytes is no number, and is turned away without reading it all.
        QVERIFY(isRejectedFrequency(QString(qsizetype{10} * 1024 * 1024, u'7'), u"0", c));
        QVERIFY(!IsNumeric(QString(LongestNumberText + 1, u'1'), c));
        QVERIFY(IsNumeric(QString(300, u'1'), c)); // 1.1e299 is still a number
    }

    void roundHalvesToEvenOnTheExactValue_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("exact half down to even") << 0.0625 << 3 << 0.062;
        QTest::newRow("exact half up to even") << 0.0675 << 3 << 0.068; // 0.0675 lies above the half
        QTest::newRow("2.5 to 2") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5 to 4") << 3.5 << 0 << 4.0;
        QTest::newRow("1.0005 lies below the half") << 1.0005 << 3 << 1.0;
        QTest::newRow("0.0005 lies above the half") << 0.0005 << 3 << 0.001;
        QTest::newRow("carry into the integer") << 9.9996 << 3 << 10.0;
        QTest::newRow("tiny") << 1e-300 << 3 << 0.0;
        QTest::newRow("big stays") << 1e20 << 3 << 1e20;
        QTest::newRow("negative half") << -0.0625 << 3 << -0.062;
    }

    void roundHalvesToEvenOnTheExactValue() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(Round(value, decimals), expected);
    }

    void valueToTextHasNoTrailingZeros_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.6") << "C" << 1.6 << "1.6";
        QTest::newRow("468") << "C" << 468.0 << "468";
        QTest::newRow("0.532") << "C" << 0.532 << "0.532";
        QTest::newRow("0") << "C" << 0.0 << "0";
        QTest::newRow("millions") << "C" << 2340000.0 << "2340000";
        QTest::newRow("German") << "de_DE" << 1.6 << "1,6";
        QTest::newRow("no grouping") << "en_US" << 1234567.5 << "1234567.5";
        QTest::newRow("Chakma") << "ccp" << 1.6 << QString::fromUtf8("\U00011137.\U0001113C");
        QTest::newRow("Chakma zero") << "ccp" << 0.0 << QString::fromUtf8("\U00011136");
        QTest::newRow("Adlam millions")
            << "ff_Adlm" << 2340000.0
            << QString::fromUtf8("\U0001E952\U0001E953\U0001E954\U0001E950\U0001E950"
                                 "\U0001E950\U0001E950");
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
        QTest::newRow("adds zeros") << "C"
                                    << "1.6"
                                    << "1.600";
        QTest::newRow("whole") << "C"
                               << "468"
                               << "468.000";
        QTest::newRow("drops the leading zero") << "C"
                                                << "0.532"
                                                << ".532";
        QTest::newRow("zero") << "C"
                              << "0"
                              << ".000";
        QTest::newRow("already formatted") << "C"
                                           << ".532"
                                           << ".532";
        QTest::newRow("every integer digit") << "C"
                                             << "12345678901"
                                             << "12345678901.000";
        QTest::newRow("empty stays empty") << "C"
                                           << ""
                                           << "";
        QTest::newRow("no number stays") << "C"
                                         << "abc"
                                         << "abc";
        QTest::newRow("German") << "de_DE"
                                << "1,6"
                                << "1,600";
        QTest::newRow("German below one") << "de_DE"
                                          << "0,532"
                                          << ",532";
        QTest::newRow("exact half") << "C"
                                    << "0.0625"
                                    << ".062";
        QTest::newRow("Chakma adds zeros") << "ccp" << QString::fromUtf8("\U00011137.\U0001113C")
                                           << QString::fromUtf8("\U00011137.\U0001113C\U00011136\U00011136");
        QTest::newRow("Adlam below one")
            << "ff_Adlm" << QString::fromUtf8("\U0001E950.\U0001E955\U0001E953\U0001E952")
            << QString::fromUtf8(".\U0001E955\U0001E953\U0001E952");
    }

    // A text in the locale's own digits reads as a number, and that number is written back as
    // the same text: both directions use the same digits, in and outside the Basic Multilingual
    // Plane.
    void textToNumberToTextInTheLocalesDigits_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        auto row = [](const char* name, const char* locale, const char* text, double value) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text) << value;
        };
        row("Chakma 146.52", "ccp", "\U00011137\U0001113A\U0001113C.\U0001113B\U00011138", 146.52);
        row("Chakma 0.532", "ccp", "\U00011136.\U0001113B\U00011139\U00011138", 0.532);
        row("Chakma 7.074", "ccp", "\U0001113D.\U00011136\U0001113D\U0001113A", 7.074);
        row("Adlam 146.52", "ff_Adlm", "\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952", 146.52);
        row("Adlam 2457000", "ff_Adlm",
            "\U0001E952\U0001E954\U0001E955\U0001E957\U0001E950\U0001E950\U0001E950", 2457000.0);
        row("Adlam 0.0001", "ff_Adlm", "\U0001E950.\U0001E950\U0001E950\U0001E950\U0001E951", 0.0001);
        row("Arabic 146.52", "ar_EG", "\u0661\u0664\u0666\u066B\u0665\u0662", 146.52);
        row("German 146.52", "de_DE", "146,52", 146.52);
    }

    void textToNumberToTextInTheLocalesDigits() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        const QLocale loc(locale);
        const std::optional<double> read = textToNumber(text, loc);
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
        QTest::newRow("equal") << "146.52"
                               << "146.52" << 0;
        QTest::newRow("trailing zero counts") << "146.52"
                                              << "146.520" << -1;
        QTest::newRow("prefix first") << "0"
                                      << "00" << -1;
        QTest::newRow("marker before zero") << "-1"
                                            << "0" << -1;
        QTest::newRow("blank before zero") << " 1"
                                           << "0" << -1;
        QTest::newRow("point before zero") << ".5"
                                           << "0" << -1;
        QTest::newRow("digit after zero") << "1"
                                          << "0" << 1;
        QTest::newRow("case counts") << "A"
                                     << "a" << -1;
        QTest::newRow("no locale rules") << QString::fromUtf8("\u00e9") << "z" << 1;
        // Code units, not code points: U+FF10 sorts after the surrogate of U+1F600.
        QTest::newRow("surrogates") << QString::fromUtf8("\uff10") << QString::fromUtf8("\U0001F600") << 1;
    }

    void codeUnitOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(compareCodeUnits(a, b), order);
        QCOMPARE(compareCodeUnits(b, a), -order);
    }

    void tapeMeasureReading_data() {
        QTest::addColumn<double>("feet");
        QTest::addColumn<QString>("reading");
        QTest::newRow("146.52 MHz, radiator")
            << 234.0 / 146.52 << QString::fromUtf8("1 ft 7 3/16 in \u00B7 48.7 cm");
        QTest::newRow("146.52 MHz, radial")
            << 234.0 / 146.52 * 1.05 << QString::fromUtf8("1 ft 8 1/8 in \u00B7 51.1 cm");
        QTest::newRow("15.97/16 in carries into the inch")
            << (15.97 / 16.0) / 12.0 << QString::fromUtf8("1 in \u00B7 2.5 cm");
        QTest::newRow("11.97 in carries into the foot")
            << 11.97 / 12.0 << QString::fromUtf8("1 ft \u00B7 30.4 cm");
        QTest::newRow("a half") << 0.5 / 12.0 << QString::fromUtf8("1/2 in \u00B7 1.3 cm");
        QTest::newRow("whole feet") << 2.0 << QString::fromUtf8("2 ft \u00B7 61.0 cm");
        QTest::newRow("nothing to measure") << 0.000234 << QString::fromUtf8("0 in \u00B7 0.0 cm");
        QTest::newRow("big") << 2340000.0 << QString::fromUtf8("2340000 ft \u00B7 71323200.0 cm");
        QTest::newRow("no tape that long") << 1e12 << QString();
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << QString();
    }

    void tapeMeasureReading() {
        QFETCH(double, feet);
        QFETCH(QString, reading);
        QCOMPARE(tapeMeasure(feet, QLocale::c()), reading);
    }

    // The tape measure speaks the locale's digits, those outside the Basic Multilingual Plane
    // included.
    void tapeMeasureInTheLocalesDigits_data() {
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
        QTest::newRow("Arabic, a half inch")
            << "ar_EG" << 0.5 / 12.0 << QString::fromUtf8("\u0661/\u0662 in \u00B7 \u0661\u066B\u0663 cm");
    }

    void tapeMeasureInTheLocalesDigits() {
        QFETCH(QString, locale);
        QFETCH(double, feet);
        QFETCH(QString, reading);
        QCOMPARE(tapeMeasure(feet, QLocale(locale)), reading);
    }

    void lengthsAreComputedLeftToRight() {
        // 234 / f first, then the factors: the same doubles as the step-by-step computation.
        const double f = 146.52;
        double q = 234.0 / f;
        q = q * 12.0;
        q = q * 2.0;
        QCOMPARE(*lengthA(f, 12, 2), q);
        QCOMPARE(*lengthBD(f, 12, 2), q * 1.05);
        QVERIFY(!lengthA(0.0, 1, 1).has_value());
        QVERIFY(!lengthA(std::numeric_limits<double>::denorm_min(), 1, 1).has_value());
        QVERIFY(!lengthA(std::nan(""), 1, 1).has_value());
        QCOMPARE(*lengthA(std::numeric_limits<double>::infinity(), 1, 1), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
