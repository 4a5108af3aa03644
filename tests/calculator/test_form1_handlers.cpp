// The calculator's handlers through its real widgets: Calculate's three paths, the antenna type
// and unit buttons, the markers they leave, and Exit.

#include "toolkit/heard_news.h"
#include "calculator_fixture.h"

#include "app/program.h"
#include "calculator/settings.h"
#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <vector>

#include <sys/resource.h>

using testing::Calculator;

namespace {

// The length B-D row of a window, each label's text and back colour.
void checkRadialRow(const toolkit::Form& window, const char* unitLabel, toolkit::ColourValue fore,
                    toolkit::ColourValue back) {
    // Label6 and Label4 have the same names on both windows, while the unit word between them is
    // passed in: Label9 on the calculator, Label12 on the sheet. The palette is checked beside the
    // stored colours because it is the palette that the label is painted with.
    for (const char* name : {"Label6", unitLabel, "Label4"}) {
        const toolkit::Label& label = window.label(QString::fromLatin1(name));
        QCOMPARE(label.foreColor(), fore);
        QCOMPARE(label.backColor(), back);
        QCOMPARE(label.palette().color(QPalette::Window), toolkit::toQColor(back, QApplication::palette()));
        QCOMPARE(label.palette().color(QPalette::WindowText),
                 toolkit::toQColor(fore, QApplication::palette()));
    }
}

QImage shown(const toolkit::Form& window) {
    // Both windows are a toolkit::Form with a Picture1, so one helper serves both. A box without a
    // picture gives a null image, which the tests of bad diagrams rely on.
    return window.pictureBox(QStringLiteral("Picture1")).picture().toImage();
}

const QString NoDiagram = QStringLiteral("No diagram: its picture file could not be read");

QString diagramDescription(const toolkit::Form& window) {
    return window.pictureBox(QStringLiteral("Picture1")).accessibleDescription();
}

} // namespace

// Drives the calculator's handlers by typing and pressing. Each test starts a Calculator of its
// own, so no frequency, mode or marker carries over to the next. LastInput is the state to follow:
// it holds the last accepted text or a marker, and Calculate compares the typed text with it to
// choose between clearing and going on to the frequency rules. The cutting sheet is checked beside
// the window, because it keeps its last figures on some paths where the window loses them.
class TestForm1Handlers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { app::installProgram(*qApp); }

    // Follows LastInput through the three paths in turn: a new text is computed and stored, the
    // same text clears and stores a marker, and an empty box is refused and stores nothing.
    void calculateThenSameInputThenRejection() {
        Calculator c;
        c.type(QStringLiteral("146.52"));
        QVERIFY(!c.calculate().seen);
        // The figures fit 234 / 146.52 = 1.597 feet for length A and five hundredths more, 1.677,
        // for B-D.
        QCOMPARE(c.calcText("Label3"), QStringLiteral("1.597"));
        QCOMPARE(c.calcText("Label4"), QStringLiteral("1.677"));
        QCOMPARE(c.form().LastInput, QStringLiteral("146.52"));
        QCOMPARE(c.sheetFrequency(), QStringLiteral("146.52"));
        QCOMPARE(c.sheetText("Label3"), QStringLiteral("1.597"));
        QCOMPARE(c.sheetText("Label4"), QStringLiteral("1.677"));
        // The box keeps its text after a computation, and that is what lets a second press meet
        // the same input.
        QCOMPARE(c.frequencyBox(), QStringLiteral("146.52"));

        // The same text again: the figures and the box are emptied, silently; the sheet keeps them.
        QVERIFY(!c.calculate().seen);
        QVERIFY(c.calcText("Label3").isEmpty() && c.calcText("Label4").isEmpty() &&
                c.frequencyBox().isEmpty());
        // The marker takes the place of the remembered text. Were 146.52 still held here, typing
        // it again at the end of this test would clear once more instead of computing.
        QCOMPARE(c.form().LastInput, calculator::Markers.sameInput.toString());
        QCOMPARE(c.sheetFrequency(), QStringLiteral("146.52"));
        QCOMPARE(c.sheetText("Label3"), QStringLiteral("1.597"));

        // Once more on the now empty box: the message.
        const testing::SeenMessageBox box = c.calculate();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Input must be a number in Mhz"));
        QCOMPARE(box.title, QStringLiteral("Zeltrop"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        // A refusal leaves LastInput as it was, here the marker of the press before.
        QCOMPARE(c.form().LastInput, calculator::Markers.sameInput.toString());
        QCOMPARE(c.sheetText("Label3"), QStringLiteral("1.597"));

        // Typing the same frequency again computes again.
        c.type(QStringLiteral("146.52"));
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.calcText("Label3"), QStringLiteral("1.597"));
    }

    void enterInTheFrequencyBoxCalculates() {
        Calculator c;
        c.type(QStringLiteral("14.21"));
        // The key goes straight to the text box and Command1 is not pressed, so the figures show
        // that Enter alone starts the calculation. They fit 234 / 14.21 = 16.467.
        QTest::keyClick(&c.form().textBox(QStringLiteral("Text1")), Qt::Key_Return);
        QCOMPARE(c.calcText("Label3"), QStringLiteral("16.467"));
        QCOMPARE(c.calcText("Label4"), QStringLiteral("17.291"));
    }

    void textsThatAreNoFrequency_data() {
        QTest::addColumn<QString>("text");
        // These are refused under the C locale, which Calculator takes by default: no digits,
        // nothing after or before the point, a leading space, a sign, stray commas.
        for (const char* text : {"", "abc", "0.", ".5", " 146.52", "+5", "-146.52", "-4", "1,5,2"})
            QTest::newRow(*text ? text : "empty") << QString::fromLatin1(text);
        // Pass the three rules, but their lengths are no finite numbers.
        for (const char* text : {"00", "0.0", "000", "1e-320"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    // A frequency typed with the other decimal mark is refused as any other text that is no
    // frequency, and the box adds how this locale writes the number; texts that the other mark
    // would not make a frequency get the refusal alone.
    void otherDecimalMarkIsShownAsTheLocaleWritesIt_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // the box's second line's number, or none
        // Puts the table in plain literals. An empty last argument means that the refusal stands
        // alone, without a second line.
        auto row = [](const char* name, const char* locale, const char* text, const char* written) {
            QTest::newRow(name) << QString::fromLatin1(locale) << QString::fromUtf8(text)
                                << QString::fromUtf8(written);
        };
        row("German, a point", "de_DE", "146.52", "146,52");
        row("French, a point", "fr_FR", "146.52", "146,52");
        row("English, a comma", "en_US", "146,52", "146.52");
        row("English, a comma before a zero", "en_US", "1,5", "1.5");
        // Two points cannot both be the decimal mark, so changing the mark makes no frequency of
        // this text and no hint is due.
        row("German, two points", "de_DE", "1.146.52", "");
        row("German, both marks", "de_DE", "146.5,2", "");
        row("German, still no number", "de_DE", "146.52x", "");
        // With the comma it would be 0,0, which is a number but gives no finite length, so the
        // hint would lead to another refusal.
        row("German, a point but no length", "de_DE", "0.0", "");
        row("German, a point before the rule's zero", "de_DE", ".5", "");
        // This locale's decimal mark is neither the point nor the comma, so a typed comma is not
        // taken as the usual slip between those two.
        row("Arabic, whose mark is neither", "ar_EG", "146,52", "");
    }
    void otherDecimalMarkIsShownAsTheLocaleWritesIt() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, written);
        // The braces matter: with parentheses C++ would read the line as the declaration of a
        // function c that takes a QLocale named locale.
        Calculator c{QLocale(locale)};
        c.type(text);
        const testing::SeenMessageBox box = c.calculate();
        QVERIFY(box.seen);
        const QString refusal = QStringLiteral("Input must be a number in Mhz");
        QCOMPARE(box.text, written.isEmpty()
                               ? refusal
                               : refusal + QStringLiteral("\nYour locale writes it as ") + written);
        QVERIFY(c.calcText("Label3").isEmpty() && c.frequencyBox().isEmpty());
        // LastInput still bears its marker from the start, so a refusal with a hint stores as
        // little as one without.
        QCOMPARE(c.form().LastInput, calculator::Markers.atStart.toString());
    }

    // A text that may be another number than a decimal with the other mark is not told to be
    // one: a group of three digits after the grouping mark, and full-width digits.
    void refusalHintsNeverSuggestAnotherNumber_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        // Brazil groups digits with the point, so 1.296 may mean 1296 as well as 1,296. The hint
        // therefore says how to write both. Two digits after the point, as in 146.52 above, cannot
        // be a group, so there the number itself is offered.
        QTest::newRow("Brazil, the 23 cm band grouped")
            << "pt_BR" << "1.296"
            << QString::fromUtf8("Type the number without digit grouping: 1296. A fraction takes the decimal mark "
                                 "\u201C,\u201D.");
        QTest::newRow("German, three digits after a point")
            << "de_DE" << "146.520"
            << QString::fromUtf8("Type the number without digit grouping: 146520. A fraction takes the decimal "
                                 "mark \u201C,\u201D.");
        // The escapes are the full-width forms of 146.52, its point included. They lie beyond
        // Latin-1, so type sends them as the text of key events.
        QTest::newRow("Japan, full-width digits")
            << "ja_JP" << QString::fromUtf8("\uFF11\uFF14\uFF16\uFF0E\uFF15\uFF12")
            << "Type the number in half-width digits: 146.52";
    }
    void refusalHintsNeverSuggestAnotherNumber() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        Calculator c{QLocale(locale)};
        c.type(text);
        const testing::SeenMessageBox box = c.calculate();
        QVERIFY(box.seen);
        // The hint is a second line of the one message, not a box of its own.
        QCOMPARE(box.text, QStringLiteral("Input must be a number in Mhz\n") + hint);
    }

    void textsThatAreNoFrequency() {
        QFETCH(QString, text);
        Calculator c;
        // A good frequency comes first, so that there are figures for the refusal to clear, and a
        // stored text and a filled sheet for it to leave alone.
        c.type(QStringLiteral("146.52"));
        c.calculate();
        c.type(text);
        const testing::SeenMessageBox box = c.calculate();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Input must be a number in Mhz"));
        QVERIFY(c.calcText("Label3").isEmpty() && c.calcText("Label4").isEmpty() &&
                c.frequencyBox().isEmpty());
        // Nothing was stored: the sheet still pairs the last frequency with its own lengths.
        QCOMPARE(c.form().LastInput, QStringLiteral("146.52"));
        QCOMPARE(c.sheetFrequency(), QStringLiteral("146.52"));
        QCOMPARE(c.sheetText("Label3"), QStringLiteral("1.597"));
        QCOMPARE(c.sheetText("Label4"), QStringLiteral("1.677"));
    }

    void zeroAtStartIsTheSameInput() {
        Calculator c;
        // At the start a typed 0 counts as equal to the marker in LastInput, and that comparison
        // comes before the frequency rules, so no message appears. The second 0 meets the
        // sameInput marker, is not equal to it, and is refused by the rules.
        c.type(QStringLiteral("0"));
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.form().LastInput, calculator::Markers.sameInput.toString());
        QVERIFY(c.frequencyBox().isEmpty());
        c.type(QStringLiteral("0"));
        QVERIFY(c.calculate().seen);
        // Calculate on the empty box at start brings the message.
        Calculator fresh;
        // An empty text does not match the start marker as 0 does, so it goes on to the rules and
        // is refused.
        QVERIFY(fresh.calculate().seen);
        QCOMPARE(fresh.form().LastInput, calculator::Markers.atStart.toString());
    }

    // Input is compared as text, not by value: 146.520 is the same frequency as 146.52 but
    // computes again, and the sheet then shows it as typed.
    void trailingZeroIsANewText() {
        Calculator c;
        c.type(QStringLiteral("146.52"));
        c.calculate();
        c.type(QStringLiteral("146.520"));
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.calcText("Label3"), QStringLiteral("1.597"));
        QCOMPARE(c.form().LastInput, QStringLiteral("146.520"));
        QCOMPARE(c.sheetFrequency(), QStringLiteral("146.520"));
    }

    void markersLeftByTheModeButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("otherMarker");
        // Each button's own marker, and another's, as the program names them.
        const calculator::LastInputMarkers& m = calculator::Markers;
        // The first column is the control's name, not its caption: Option2 stands for inches and
        // Option1 for feet. The other marker is that of the button's counterpart, so the tests
        // show that the markers differ within a pair.
        QTest::newRow("Dipole") << QStringLiteral("Dipole") << m.dipole.toString() << m.quarterWave.toString();
        QTest::newRow("Quarter Wave") << QStringLiteral("Quarter") << m.quarterWave.toString() << m.dipole.toString();
        QTest::newRow("Inches") << QStringLiteral("Option2") << m.inches.toString() << m.feet.toString();
        QTest::newRow("Feet") << QStringLiteral("Option1") << m.feet.toString() << m.inches.toString();
    }

    void markersLeftByTheModeButtons() {
        QFETCH(QString, button);
        QFETCH(QString, marker);
        QFETCH(QString, otherMarker);
        Calculator c;
        c.type(QStringLiteral("146.52"));
        c.calculate();
        c.press(button.toLatin1().constData());
        // The marker has pushed 146.52 out of LastInput. That is why the text still standing in
        // the box counts as new at the next press.
        QCOMPARE(c.form().LastInput, marker);
        // The unchanged text computes afresh after a mode change.
        QVERIFY(!c.calculate().seen);
        QVERIFY(!c.calcText("Label3").isEmpty());
        // Typing the marker takes the same-input path, silently; any other negative text is turned away.
        c.press(button.toLatin1().constData());
        c.type(marker);
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.form().LastInput, calculator::Markers.sameInput.toString());
        // Pressed again to put the button's marker back, since the same-input path just above has
        // replaced it with its own. A press on the button already chosen still runs its handler.
        c.press(button.toLatin1().constData());
        c.type(otherMarker);
        QVERIFY(c.calculate().seen);
        // The other button's marker was refused as a negative number, and a refusal leaves
        // LastInput alone.
        QCOMPARE(c.form().LastInput, marker);
    }

    void dipoleAndQuarterWaveRepaintBothWindows() {
        Calculator c;
        // Both sides of the later comparisons are brought to RGB32, because images of different
        // formats would not compare reliably, and a GIF decodes to another format than the pixmap
        // on show gives back.
        const QImage dipole =
            toolkit::readPicture(QStringLiteral("veedipl2.gif")).convertToFormat(QImage::Format_RGB32);
        const QImage quarter =
            toolkit::readPicture(QStringLiteral("2m.jpg")).convertToFormat(QImage::Format_RGB32);
        // Computed first, so that the lengths which the type change must clear are there on both
        // windows.
        c.type(QStringLiteral("146.52"));
        c.calculate();

        c.press("Dipole");
        // The factor multiplies the length: 1.597 feet for the quarter wave become 3.194 for the
        // dipole.
        QCOMPARE(c.form().WaveFactor, qint16(2));
        QCOMPARE(c.form().button(QStringLiteral("Dipole")).backColor(), toolkit::SelectedGreen);
        QCOMPARE(c.form().button(QStringLiteral("Quarter")).backColor(), toolkit::UnselectedGrey);
        QVERIFY(c.calcText("Label3").isEmpty() && c.calcText("Label4").isEmpty());
        QCOMPARE(c.frequencyBox(), QStringLiteral("146.52"));
        // The sheet's lengths go with the window's, its frequency stays.
        QVERIFY(c.sheetText("Label3").isEmpty() && c.sheetText("Label4").isEmpty());
        QCOMPARE(c.sheetFrequency(), QStringLiteral("146.52"));
        // The radial row is not taken off the window; its text and background both take on the
        // window's orange. Code that asks whether the labels are visible widgets would not learn
        // that the row is hidden.
        checkRadialRow(c.form(), "Label9", toolkit::WindowOrange, toolkit::WindowOrange);
        checkRadialRow(c.sheet(), "Label12", toolkit::WindowOrange, toolkit::WindowOrange);
        QCOMPARE(shown(c.form()).convertToFormat(QImage::Format_RGB32), dipole);
        QCOMPARE(shown(c.sheet()).convertToFormat(QImage::Format_RGB32), dipole);
        // The hidden row is orange on orange on screen.
        const QImage shot = c.form().grab().toImage();
        const QColor orange(240, 122, 66);
        // At 15 twips to the pixel these are the points (8 + 2, 368 + 2) and (96 + 4, 400 + 4), a
        // few pixels in from the positions given in twips.
        QCOMPARE(shot.pixelColor(toolkit::twipsToPixels(120) + 2, toolkit::twipsToPixels(5520) + 2), orange);
        QCOMPARE(shot.pixelColor(toolkit::twipsToPixels(1440) + 4, toolkit::twipsToPixels(6000) + 4), orange);

        // The frequency was not typed again: it stayed in the box, and the marker left by Dipole
        // makes it count as new.
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.calcText("Label3"), QStringLiteral("3.194"));
        QCOMPARE(c.calcText("Label4"), QStringLiteral("3.354")); // written, though not to be seen
        QCOMPARE(c.sheetText("Label4"), QStringLiteral("3.354"));

        c.press("Quarter");
        QCOMPARE(c.form().WaveFactor, qint16(1));
        QCOMPARE(c.form().button(QStringLiteral("Quarter")).backColor(), toolkit::SelectedGreen);
        QCOMPARE(c.form().button(QStringLiteral("Dipole")).backColor(), toolkit::UnselectedGrey);
        // Leaving the dipole must undo the orange on both windows, or the radial lengths would be
        // written but stay unseen.
        checkRadialRow(c.form(), "Label9", toolkit::ButtonText, toolkit::ButtonFace);
        checkRadialRow(c.sheet(), "Label12", toolkit::ButtonText, toolkit::ButtonFace);
        QCOMPARE(shown(c.form()).convertToFormat(QImage::Format_RGB32), quarter);
        QCOMPARE(shown(c.sheet()).convertToFormat(QImage::Format_RGB32), quarter);
        // The type change back clears the sheet as well, so it does not show dipole lengths beside
        // the quarter-wave diagram.
        QVERIFY(c.sheetText("Label3").isEmpty());
        // The type does not touch the unit.
        QCOMPARE(c.form().UnitFactor, qint16(1));
        QCOMPARE(c.calcText("Label8"), QStringLiteral("Feet"));
    }

    void unitsRewriteEveryUnitWord() {
        Calculator c;
        c.type(QStringLiteral("146.52"));
        c.calculate();
        // From feet to inches: the option buttons exclude each other, both lengths are cleared,
        // and the frequency stays on the sheet.
        c.press("Option2");
        QVERIFY(c.form().option(QStringLiteral("Option2")).isChecked());
        QVERIFY(!c.form().option(QStringLiteral("Option1")).isChecked());
        // The factor is 12 inches to the foot, and the rounding comes after it: 234 x 12 / 146.52
        // gives 19.165, while twelve times the rounded 1.597 would give 19.164.
        QCOMPARE(c.form().UnitFactor, qint16(12));
        // The unit word stands in two labels on this window and in two others on the sheet, and
        // the sheet's Label13 has a sentence that changes with it. A new label that names the unit
        // has to be added to the handlers and here.
        for (const char* label : {"Label8", "Label9"})
            QCOMPARE(c.calcText(label), QStringLiteral("Inches"));
        for (const char* label : {"Label1", "Label12"})
            QCOMPARE(c.sheetText(label), QStringLiteral("Inches"));
        QCOMPARE(c.sheetText("Label13"), QStringLiteral("an inch Not 1/32 of an inch."));
        QVERIFY(c.calcText("Label3").isEmpty() && c.sheetText("Label3").isEmpty() &&
                c.sheetText("Label4").isEmpty());
        QCOMPARE(c.sheetFrequency(), QStringLiteral("146.52"));
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.calcText("Label3"), QStringLiteral("19.165"));
        QCOMPARE(c.calcText("Label4"), QStringLiteral("20.123"));

        c.press("Option1");
        QCOMPARE(c.form().UnitFactor, qint16(1));
        QCOMPARE(c.calcText("Label8"), QStringLiteral("Feet"));
        QCOMPARE(c.sheetText("Label12"), QStringLiteral("Feet"));
        QCOMPARE(c.sheetText("Label13"), QStringLiteral(" a foot not 12 inches"));
        // The unit does not touch the type.
        QCOMPARE(c.form().WaveFactor, qint16(1));
        QCOMPARE(c.form().button(QStringLiteral("Quarter")).backColor(), toolkit::SelectedGreen);
    }

    void missingDipoleDiagramStopsAtItsStep() {
        Calculator c;
        // Taken while the quarter-wave diagram is on show, to compare with after the failure and
        // the return to Quarter Wave.
        const QImage quarter = shown(c.form());
        QVERIFY(QFile::remove(c.folder().filePath(QStringLiteral("veedipl2.gif"))));
        testing::MessageBoxAnswerer answerer;
        c.press("Dipole");
        QVERIFY(answerer.seen().seen);
        QCOMPARE(answerer.seen().title, QStringLiteral("Zeltrop"));
        QVERIFY2(answerer.seen().text.contains(QStringLiteral("\"veedipl2.gif\"")),
                 qPrintable(answerer.seen().text));
        // Everything up to the diagrams is done; neither window keeps the quarter-wave diagram
        // beside the dipole's mode, and the description says there is none.
        QCOMPARE(c.form().WaveFactor, qint16(2));
        // The factor, the marker, the button colours and the radial row are set before the diagram
        // is loaded, because the failure ends the handler there. An unchanged order of steps is
        // what these checks depend on.
        QCOMPARE(c.form().LastInput, calculator::Markers.dipole.toString());
        QCOMPARE(c.form().button(QStringLiteral("Dipole")).backColor(), toolkit::SelectedGreen);
        checkRadialRow(c.sheet(), "Label12", toolkit::WindowOrange, toolkit::WindowOrange);
        // Makes sure that a diagram was on show to begin with; otherwise the null images below
        // would prove nothing.
        QVERIFY(!quarter.isNull());
        QVERIFY(shown(c.form()).isNull());
        QVERIFY(shown(c.sheet()).isNull());
        QCOMPARE(diagramDescription(c.form()), NoDiagram);
        QVERIFY(c.form().isVisible());

        // Quarter Wave, whose diagram is there, shows it on both windows again.
        c.press("Quarter");
        // A failed load leaves nothing behind that would keep the next good one from showing, on
        // either window.
        QCOMPARE(shown(c.form()), quarter);
        QCOMPARE(shown(c.sheet()).size(), quarter.size());
        QVERIFY(diagramDescription(c.form()).startsWith(QStringLiteral("Quarter-wave antenna")));
    }

    // Every kind of bad picture, under the name of the diagram a type button loads: the failure is
    // reported naming the file and saying why, the mode change stands but for the diagrams, and
    // memory stays bounded whatever the file claims.
    void badDiagramAtATypeSwitch_data() {
        testing::addBadPictureRows({QStringLiteral("veedipl2.gif"), QStringLiteral("2m.jpg")});
    }

    void badDiagramAtATypeSwitch() {
        const testing::BadPictureRow bad = testing::currentBadPicture();
        // A file without read permission can still be read by root, so that kind of row says
        // nothing there and is skipped.
        if (testing::readableAnyway(bad.kind))
            QSKIP("permissions do not stop root from reading a file");
        const QString& name = bad.name;
        Calculator c;
        const bool dipoleFile = name == QStringLiteral("veedipl2.gif");
        if (!dipoleFile)
            c.press("Dipole"); // so that Quarter Wave has to load 2m.jpg
        // The diagram of the type being left. It must be gone after the failure, and the repaired
        // file must show a different one at the end.
        const QImage before = shown(c.form());
        const QString path = c.folder().filePath(name);
        // The name has to be free before make puts the bad picture in its place.
        QVERIFY(QFile::remove(path));
        QVERIFY(bad.make(path));

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // ru_maxrss is the highest memory use so far, in KiB on Linux, and does not fall again.
        // The difference between the readings is thus how far the press raised the peak, and 100 x
        // 1024 KiB are 100 MiB.
        const long peakBefore = usage.ru_maxrss;
        testing::MessageBoxAnswerer answerer;
        c.press(dipoleFile ? "Dipole" : "Quarter");
        getrusage(RUSAGE_SELF, &usage);
        QVERIFY2(usage.ru_maxrss - peakBefore < 100L * 1024, "a bad picture took more than 100 MiB");

        QVERIFY2(answerer.seen().seen, "the bad picture was not reported");
        QCOMPARE(answerer.seen().title, QStringLiteral("Zeltrop"));
        QVERIFY2(answerer.seen().text.contains(QStringLiteral("\"%1\"").arg(name)),
                 qPrintable(answerer.seen().text));
        QVERIFY2(answerer.seen().text.contains(bad.reason), qPrintable(answerer.seen().text));
        // The mode change stands although its diagram failed, so the factor is that of the button
        // pressed.
        QCOMPARE(c.form().WaveFactor, qint16(dipoleFile ? 2 : 1));
        QCOMPARE(c.form().LastInput,
                 (dipoleFile ? calculator::Markers.dipole : calculator::Markers.quarterWave).toString());
        QVERIFY(!before.isNull());
        QVERIFY(shown(c.form()).isNull());
        QVERIFY(shown(c.sheet()).isNull());
        QCOMPARE(diagramDescription(c.form()), NoDiagram);
        QVERIFY(c.form().isVisible());

        // Once the file is good again, the same button works.
        QDir(c.folder().path()).rmdir(name);
        // The bad picture may be a file or a folder, so one of the two removals is expected to do
        // nothing and neither result is checked. The copy that follows needs the name free,
        // because QFile::copy does not overwrite.
        QFile::remove(path);
        QVERIFY(QFile::copy(testing::shippedPicturesFolder() + u'/' + name, path));
        testing::MessageBoxAnswerer none;
        c.press(dipoleFile ? "Dipole" : "Quarter");
        QVERIFY(!none.seen().seen);
        // The new diagram is compared with the one of the other type, so the check would notice if
        // the old picture had merely come back.
        QVERIFY(!shown(c.form()).isNull() && shown(c.form()) != before);
        QCOMPARE(shown(c.sheet()).size(), shown(c.form()).size());
        QVERIFY(diagramDescription(c.form()) != NoDiagram);
    }

    void aGifUnderTheJpegNameStillShows() {
        Calculator c;
        const QString quarter = c.folder().filePath(QStringLiteral("2m.jpg"));
        QVERIFY(QFile::remove(quarter));
        QVERIFY(QFile::copy(c.folder().filePath(QStringLiteral("veedipl2.gif")), quarter));
        testing::MessageBoxAnswerer answerer;
        // Quarter Wave is already the type at the start, and pressing it loads the file once more,
        // so the exchanged content is what gets read.
        c.press("Quarter");
        QVERIFY(!answerer.seen().seen);
        QCOMPARE(shown(c.form()).size(), QSize(384, 376));
    }

    void aLargerPictureIsShrunkToFitTheBox() {
        Calculator c;
        // 1000 x 1000: red left half, blue right half.
        QImage big(1000, 1000, QImage::Format_RGB32);
        // The two halves make the scale visible: the border between the colours has to land in the
        // middle of the picture as drawn.
        big.fill(Qt::red);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 500; x < big.width(); ++x)
                big.setPixel(x, y, qRgb(0, 0, 255));
        toolkit::PictureBox& box = c.form().pictureBox(QStringLiteral("Picture1"));
        box.setPicture(QPixmap::fromImage(big));
        const QImage drawn = box.grab().toImage();
        // Leaves out the frame round the box, so the points below are counted from the picture's
        // own corner.
        const QRect inside = box.contentsRect();
        const int side = std::min(inside.width(), inside.height()); // kept square
        auto at = [&](int x, int y) { return drawn.pixelColor(inside.left() + x, inside.top() + y); };
        QCOMPARE(at(side / 4, side / 2), QColor(Qt::red));
        QCOMPARE(at(side * 3 / 4, side / 2), QColor(Qt::blue));
        // If the picture were cut off instead of shrunk, this corner would show whatever lies that
        // far into the original, and in a box narrower than 500 pixels that is red.
        QCOMPARE(at(side - 2, side - 2), QColor(Qt::blue)); // the whole picture is in the box
        // Three pixels to each side of the middle leave room for the colours blended at the border
        // by smooth scaling.
        QCOMPARE(at(side / 2 - 3, 2), QColor(Qt::red));
        QCOMPARE(at(side / 2 + 3, 2), QColor(Qt::blue)); // the middle stays in the middle
    }

    void aPasteOfTenMegabytesIsTurnedAway() {
        Calculator c;
        c.type(QStringLiteral("146.52"));
        c.calculate();
        // Set directly, because typing would mean more than ten million key events. The text is
        // all digits, so no odd character gives it away, but its value is far beyond what a double
        // can hold. qsizetype{10} makes the product a qsizetype, as QString's length is.
        c.form().textBox(QStringLiteral("Text1")).setText(QString(qsizetype{10} * 1024 * 1024, u'7'));
        const testing::SeenMessageBox box = c.calculate();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Input must be a number in Mhz"));
        QVERIFY(c.frequencyBox().isEmpty());
        QCOMPARE(c.form().LastInput, QStringLiteral("146.52"));
        QCOMPARE(c.sheetText("Label3"), QStringLiteral("1.597"));
    }

    void aTapeMeasureReadingForEachVisibleLength() {
        Calculator c;
        QVERIFY(c.form().tapeReading(false).isEmpty()); // nothing on show yet
        c.type(QStringLiteral("146.52"));
        c.calculate();
        toolkit::Label& a = c.form().label(QStringLiteral("Label3"));
        // The event is made by hand, so the test does not wait for the pointer to rest on the
        // label. The tooltip's text is then polled, as it may come a little later.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), a.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&a, &hover);
        QTRY_COMPARE(QToolTip::text(), QString::fromUtf8("1 ft 7 3/16 in \u00B7 48.7 cm"));
        // tapeReading(true) is the radial's reading and false that of length A. Here 1.677 feet
        // leave 0.677 x 12 = 8.12 inches after the foot, which is nearest to 8 2/16, reduced to 8
        // 1/8.
        QCOMPARE(c.form().tapeReading(true), QString::fromUtf8("1 ft 8 1/8 in \u00B7 51.1 cm"));
        // In inches the same length reads the same on the tape.
        c.press("Option2");
        QVERIFY(c.form().tapeReading(false).isEmpty()); // emptied by the unit change
        c.calculate();
        // 19.165 inches are one foot and 7.165 inches, nearest to 7 3/16, so the unit chosen makes
        // no difference on the tape.
        QCOMPARE(c.form().tapeReading(false), QString::fromUtf8("1 ft 7 3/16 in \u00B7 48.7 cm"));
        // A dipole's radial row is hidden, and so is its reading.
        c.press("Option1");
        c.press("Dipole");
        c.calculate();
        QCOMPARE(c.form().tapeReading(false), QString::fromUtf8("3 ft 2 5/16 in \u00B7 97.4 cm"));
        QVERIFY(c.form().tapeReading(true).isEmpty());
        toolkit::Label& bd = c.form().label(QStringLiteral("Label4"));
        // Takes away the text of the first hover, which would otherwise still be there to be read.
        // The last check then waits, because QToolTip may hide with a delay.
        QToolTip::hideText();
        QHelpEvent hoverHidden(QEvent::ToolTip, QPoint(5, 5), bd.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&bd, &hoverHidden);
        QTRY_VERIFY(QToolTip::text().isEmpty());
        // The same-input press empties the figures and their readings.
        c.calculate();
        QVERIFY(c.form().tapeReading(false).isEmpty());
    }

    // The news a screen reader is told after each press, wherever the focus is: the lengths on
    // show in window order with their unit, that they were cleared (only when there were any),
    // nothing for a rejected frequency (its box speaks).
    void screenReadersAreToldTheNews_data() {
        // Each row is a small script, run in order on a fresh calculator, with the whole list of
        // news expected from it.
        QTest::addColumn<QStringList>("presses"); // "=TEXT" types TEXT; a control's name presses it
        QTest::addColumn<QStringList>("news");
        const QString quarterFeet = QStringLiteral("Length A 1.597 feet, each radial 1.677 feet");
        QTest::newRow("quarter wave in feet")
            << QStringList{QStringLiteral("=146.52"), QStringLiteral("Command1")} << QStringList{quarterFeet};
        // The window shows this length as .538 without a leading zero, and the spoken form puts
        // the zero in.
        QTest::newRow("below a foot, with the leading zero")
            << QStringList{QStringLiteral("=435"), QStringLiteral("Command1")}
            << QStringList{QStringLiteral("Length A 0.538 feet, each radial 0.565 feet")};
        QTest::newRow("quarter wave in inches")
            << QStringList{QStringLiteral("Option2"), QStringLiteral("=146.52"), QStringLiteral("Command1")}
            << QStringList{QStringLiteral("Length A 19.165 inches, each radial 20.123 inches")};
        // The radial figure is written for a dipole too, but it is not to be seen, so it is not
        // announced either.
        QTest::newRow("dipole in feet: length A only")
            << QStringList{QStringLiteral("Dipole"), QStringLiteral("=146.52"), QStringLiteral("Command1")}
            << QStringList{QStringLiteral("Length A 3.194 feet")};
        QTest::newRow("dipole in inches")
            << QStringList{QStringLiteral("Dipole"), QStringLiteral("Option2"), QStringLiteral("=146.52"),
                           QStringLiteral("Command1")}
            << QStringList{QStringLiteral("Length A 38.329 inches")};
        QTest::newRow("the same-input press clears")
            << QStringList{QStringLiteral("=146.52"), QStringLiteral("Command1"), QStringLiteral("Command1")}
            << QStringList{quarterFeet, QStringLiteral("Lengths cleared")};
        QTest::newRow("a type change clears")
            << QStringList{QStringLiteral("=146.52"), QStringLiteral("Command1"), QStringLiteral("Dipole")}
            << QStringList{quarterFeet, QStringLiteral("Lengths cleared")};
        QTest::newRow("a unit change clears")
            << QStringList{QStringLiteral("=146.52"), QStringLiteral("Command1"), QStringLiteral("Option2")}
            << QStringList{quarterFeet, QStringLiteral("Lengths cleared")};
        // The first four presses find no lengths and say nothing. Then Command1 computes, clears,
        // and at last refuses the emptied box, whose message is not news. Two announcements
        // remain.
        QTest::newRow("nothing to clear, nothing said")
            << QStringList{QStringLiteral("Dipole"),   QStringLiteral("Option2"), QStringLiteral("Quarter"),
                           QStringLiteral("Option1"),  QStringLiteral("=146.52"), QStringLiteral("Command1"),
                           QStringLiteral("Command1"), QStringLiteral("Command1")}
            << QStringList{quarterFeet, QStringLiteral("Lengths cleared")};
        QTest::newRow("a rejected frequency")
            << QStringList{QStringLiteral("=abc"), QStringLiteral("Command1")} << QStringList{};
    }
    void screenReadersAreToldTheNews() {
        QFETCH(QStringList, presses);
        QFETCH(QStringList, news);
        Calculator c;
        // Made after the window has started, so what start-up may announce is not in the list.
        toolkit::HeardNews heard;
        for (const QString& press : presses) {
            // Command1 goes through calculate, which answers a message box if one comes; the other
            // controls are simply pressed.
            if (press.startsWith(u'='))
                c.type(press.mid(1));
            else if (press == QStringLiteral("Command1"))
                c.calculate();
            else
                c.press(press.toLatin1().constData());
        }
        // The list is compared whole, so a repeated or needless announcement fails as surely as
        // one that is absent.
        QCOMPARE(heard.take(), news);
    }

    void screenReadersHearWhatTheEyeSees() {
        Calculator c;
        c.type(QStringLiteral("146.52"));
        c.calculate();
        // The interface belongs to Qt's accessibility cache, so it is used here and not deleted.
        auto heard = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(&c.form().label(QString::fromLatin1(name)));
        };
        // The name says what the length is and in which unit, and the value holds just the figure.
        // The name must therefore change with the unit, as the end of this test checks.
        QCOMPARE(heard("Label3")->text(QAccessible::Name), QStringLiteral("Length A in feet"));
        QCOMPARE(heard("Label3")->text(QAccessible::Value), QStringLiteral("1.597"));
        QCOMPARE(heard("Label4")->text(QAccessible::Name),
                 QStringLiteral("Length B-D, each radial, in feet"));
        QCOMPARE(heard("Label5")->text(QAccessible::Name), QStringLiteral("Lenth of Radial A in"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&c.form().textBox(QStringLiteral("Text1")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Frequency in megahertz"));
        // The antenna type buttons are the two choices they are, the green one checked.
        auto choice = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(&c.form().button(QString::fromLatin1(name)));
        };
        // The type buttons are push buttons coloured by hand, and a colour says nothing to a
        // screen reader. The role and the checked state carry the choice instead.
        QCOMPARE(choice("Quarter")->role(), QAccessible::RadioButton);
        QCOMPARE(choice("Dipole")->role(), QAccessible::RadioButton);
        QVERIFY(choice("Quarter")->state().checkable && choice("Quarter")->state().checked);
        QVERIFY(choice("Dipole")->state().checkable && !choice("Dipole")->state().checked);
        QCOMPARE(choice("Dipole")->text(QAccessible::Name), QStringLiteral("Dipole antenna"));
        // Calculate is a button of the same toolkit but no choice, so it must not be given the
        // role or the state of one.
        QCOMPARE(QAccessible::queryAccessibleInterface(&c.form().button(QStringLiteral("Command1")))->role(),
                 QAccessible::Button);
        QVERIFY(!QAccessible::queryAccessibleInterface(&c.form().button(QStringLiteral("Command1")))
                     ->state()
                     .checkable);
        for (const char* name : {"Label6", "Label9", "Label4"})
            QVERIFY(!heard(name)->state().invisible);

        // The row is hidden by colour alone, so the labels' accessible state has to be made
        // invisible separately. Length A, checked next, stays.
        c.press("Dipole");
        for (const char* name : {"Label6", "Label9", "Label4"})
            QVERIFY2(heard(name)->state().invisible, name); // hidden from the ear as from the eye
        QVERIFY(!heard("Label3")->state().invisible);
        QVERIFY(choice("Dipole")->state().checked);
        QVERIFY(!choice("Quarter")->state().checked);
        // The choice is told by the checked state, and a description repeating it would be read
        // out as well.
        QCOMPARE(c.form().button(QStringLiteral("Dipole")).accessibleDescription(), QString());
        c.press("Option2");
        QCOMPARE(heard("Label3")->text(QAccessible::Name), QStringLiteral("Length A in inches"));
    }

    // What a screen reader reads from each value label after each press: the figure with its
    // unit as the label's text, a figure below one with its leading zero, and its tape-measure
    // reading in words as the description, while the tooltip keeps the tape's short form; nothing
    // for a row the eye cannot see; and the diagram described by the type it shows.
    void screenReadersReadEachFigureWithItsUnit_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("readingA");
        QTest::addColumn<QString>("readingBD");
        QTest::addColumn<QString>("tapeA");
        QTest::addColumn<QString>("tooltipA");
        QTest::addColumn<QString>("diagram");
        const QString quarter = QStringLiteral("Quarter-wave antenna with radials");
        // The spoken reading is spelt out and keeps sixteenths: 0.597 feet are 7.16 inches,
        // nearest to 7 3/16.
        const QString at146 = QStringLiteral("1 foot, 7 inches, 3 sixteenths of an inch, or 48.7 centimetres");
        const QString tooltip146 = QString::fromUtf8("1 ft 7 3/16 in \u00B7 48.7 cm");
        QTest::newRow("quarter wave, feet")
            << QStringList() << "146.52" << "1.597 feet"
            << "1.677 feet" << at146 << tooltip146 << quarter;
        QTest::newRow("quarter wave, inches")
            << QStringList{QStringLiteral("Option2")} << "146.52" << "19.165 inches"
            << "20.123 inches" << at146 << tooltip146 << quarter;
        QTest::newRow("dipole hides the radials")
            << QStringList{QStringLiteral("Dipole")} << "146.52" << "3.194 feet"
            << "" << "3 feet, 2 inches, 5 sixteenths of an inch, or 97.4 centimetres"
            << QString::fromUtf8("3 ft 2 5/16 in \u00B7 97.4 cm") << "Dipole";
        QTest::newRow("back to the quarter wave")
            << QStringList{QStringLiteral("Dipole"), QStringLiteral("Quarter")} << "146.52" << "1.597 feet"
            << "1.677 feet" << at146 << tooltip146 << quarter;
        // Below one foot the feet are left out: 0.538 feet are 6.46 inches, nearest to 6 7/16.
        QTest::newRow("70 cm, below a foot")
            << QStringList() << "435" << "0.538 feet"
            << "0.565 feet" << "6 inches, 7 sixteenths of an inch, or 16.4 centimetres"
            << QString::fromUtf8("6 7/16 in \u00B7 16.4 cm") << quarter;
        // A refusal empties both figures with their readings and leaves the diagram's description
        // alone, since the type has not changed.
        QTest::newRow("rejected: nothing to read") << QStringList() << "abc"
                                                   << ""
                                                   << ""
                                                   << "" << "" << quarter;
    }
    void screenReadersReadEachFigureWithItsUnit() {
        QFETCH(QStringList, presses);
        QFETCH(QString, frequency);
        QFETCH(QString, readingA);
        QFETCH(QString, readingBD);
        QFETCH(QString, tapeA);
        QFETCH(QString, tooltipA);
        QFETCH(QString, diagram);
        Calculator c;
        // The modes are set before the calculation, because pressing them afterwards would clear
        // the lengths.
        for (const QString& control : presses)
            c.press(control.toLatin1().constData());
        c.type(frequency);
        c.calculate();
        auto heard = [&](const char* name) {
            // Reads the label's text through the text interface, which carries the unit, unlike
            // the Value that the test before this one reads.
            QAccessibleInterface* label =
                QAccessible::queryAccessibleInterface(&c.form().label(QString::fromLatin1(name)));
            return label->textInterface()->text(0, label->textInterface()->characterCount());
        };
        QCOMPARE(heard("Label3"), readingA);
        QCOMPARE(heard("Label4"), readingBD);
        QCOMPARE(c.form().label(QStringLiteral("Label3")).accessibleDescription(), tapeA);
        QCOMPARE(c.form().tapeReading(false), tooltipA);
        // The radial's description must come and go with its figure, or a hidden row would still
        // be read out by its tape measure.
        QCOMPARE(c.form().label(QStringLiteral("Label4")).accessibleDescription().isEmpty(),
                 readingBD.isEmpty());
        const QString described = c.form().pictureBox(QStringLiteral("Picture1")).accessibleDescription();
        // The description goes on after these words, so its beginning alone is compared.
        QVERIFY2(described.startsWith(diagram), qPrintable(described));
        // Changing the unit empties what is read, as it empties what is seen.
        c.press(presses.contains(QStringLiteral("Option2")) ? "Option1" : "Option2");
        QCOMPARE(heard("Label3"), QString());
        QCOMPARE(heard("Label4"), QString());
        QVERIFY(c.form().label(QStringLiteral("Label3")).accessibleDescription().isEmpty());
    }

    void everythingWorksFromTheKeyboard() {
        Calculator c;
        // The window gets the focus when the system activates it, which may be after it is shown,
        // hence the wait.
        QTRY_COMPARE(QApplication::focusWidget(), &c.form().textBox(QStringLiteral("Text1")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("146.52"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter calculates
        QCOMPARE(c.calcText("Label3"), QStringLiteral("1.597"));
        QStringList walked;
        // The limit of 12 steps ends the walk if Tab does not reach Dipole; the check after the
        // loop then reports it.
        for (int i = 0; i < 12 && QApplication::focusWidget() != &c.form().button(QStringLiteral("Dipole"));
             ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        // From the frequency box, Tab walks the three buttons in the layout table's tab order.
        std::vector<toolkit::ControlSpec> layout(calculator::form1Layout().begin(),
                                                 calculator::form1Layout().end());
        // Sorted in a copy of the layout table, so the expected order comes from the data that
        // builds the window and not from a second list here.
        std::ranges::sort(layout, {}, &toolkit::ControlSpec::tabIndex);
        QStringList buttons;
        for (const toolkit::ControlSpec& spec : layout)
            if (spec.kind == toolkit::Kind::StandardButton)
                buttons << toolkit::toQString(spec.name);
        // These are the first three stops after the frequency box, so a control put between them
        // in the tab order would show up here.
        QCOMPARE(walked.mid(0, 3), buttons);
        QCOMPARE(QApplication::focusWidget(), &c.form().button(QStringLiteral("Dipole")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Space presses the focused button
        QCOMPARE(c.form().WaveFactor, qint16(2));
    }

    void germanUserTypesACommaAndSeesOne() {
        // The locale is built from a literal, not from a named variable, so parentheses do not
        // turn this into a function declaration.
        Calculator c(QLocale(QStringLiteral("de_DE")));
        c.type(QStringLiteral("146,52"));
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.calcText("Label3"), QStringLiteral("1,597"));
        QCOMPARE(c.sheetText("Label4"), QStringLiteral("1,677"));
        c.type(QStringLiteral("440"));
        c.calculate();
        // 234 / 440 = 0.532: a length below one has no leading zero on the window, and the mark in
        // front is the locale's comma.
        QCOMPARE(c.calcText("Label3"), QStringLiteral(",532"));
    }

    // A user whose locale writes its digits outside the Basic Multilingual Plane types them and
    // reads the lengths, on both windows and on the tape, in the same digits.
    void digitsOutsideTheBasicPlaneBothWays_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lengthA");
        QTest::addColumn<QString>("lengthBD");
        QTest::addColumn<QString>("tape");
        // Chakma's zero is U+11136, so U+11137 is 1 and the typed text reads 146.52, giving 1.597
        // and 1.677. Each digit takes two UTF-16 units, so code that goes by single QChars would
        // split it.
        QTest::newRow("Chakma") << "ccp"
                                << QString::fromUtf8("\U00011137\U0001113A\U0001113C.\U0001113B\U00011138")
                                << QString::fromUtf8("\U00011137.\U0001113B\U0001113F\U0001113D")
                                << QString::fromUtf8("\U00011137.\U0001113C\U0001113D\U0001113D")
                                << QString::fromUtf8(
                                       "\U00011137 ft \U0001113D \U00011139/\U00011137\U0001113C in \u00B7 "
                                       "\U0001113A\U0001113E.\U0001113D cm");
        // Adlam's zero is U+1E950, so the typed text is 440 and the lengths are .532 and .558. On
        // the tape 0.532 feet are 6.38 inches, nearest to 6 6/16, reduced to 6 3/8.
        QTest::newRow("Adlam, below one")
            << "ff_Adlm" << QString::fromUtf8("\U0001E954\U0001E954\U0001E950")
            << QString::fromUtf8(".\U0001E955\U0001E953\U0001E952")
            << QString::fromUtf8(".\U0001E955\U0001E955\U0001E958")
            << QString::fromUtf8(
                   "\U0001E956 \U0001E953/\U0001E958 in \u00B7 \U0001E951\U0001E956.\U0001E952 cm");
    }

    void digitsOutsideTheBasicPlaneBothWays() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, lengthA);
        QFETCH(QString, lengthBD);
        QFETCH(QString, tape);
        Calculator c{QLocale(locale)};
        c.type(typed);
        // Makes sure that the box took the digits whole before anything is computed from them.
        QCOMPARE(c.frequencyBox(), typed);
        QVERIFY(!c.calculate().seen);
        QCOMPARE(c.calcText("Label3"), lengthA);
        QCOMPARE(c.calcText("Label4"), lengthBD);
        QCOMPARE(c.sheetFrequency(), typed);
        QCOMPARE(c.sheetText("Label3"), lengthA);
        QCOMPARE(c.sheetText("Label4"), lengthBD);
        // The text is stored in the digits typed, so the repeated press below finds it equal.
        QCOMPARE(c.form().LastInput, typed);
        QCOMPARE(c.form().tapeReading(false), tape);
        // The same text again takes the same-input path; the sheet keeps its figures.
        QVERIFY(!c.calculate().seen);
        QVERIFY(c.calcText("Label3").isEmpty() && c.frequencyBox().isEmpty());
        QCOMPARE(c.sheetText("Label3"), lengthA);
    }

    void exitAnsweredNoChangesNothing() {
        Calculator c;
        c.type(QStringLiteral("146.52"));
        c.calculate();
        c.press("Dipole");
        c.calculate();
        // Made before the press, because the question holds up the handler until it is answered.
        testing::MessageBoxAnswerer answerer(QMessageBox::No);
        c.press("Command3");
        QCOMPARE(answerer.seen().title, QStringLiteral("Question..."));
        QCOMPARE(answerer.seen().text,
                 QStringLiteral("Are you sure you would like to quit?   Pictures courtesy of ") +
                     QStringLiteral(ZELTROP_PICTURE_CREDIT_URL));
        QCOMPARE(answerer.seen().icon, QMessageBox::Question);
        QCOMPARE(answerer.seen().buttons, QMessageBox::Yes | QMessageBox::No);
        // Enter alone therefore quits, which the next test uses.
        QCOMPARE(answerer.seen().defaultButton, QMessageBox::Yes);
        QVERIFY(c.pointer());
        QVERIFY(c.form().isVisible());
        QVERIFY(sheet::Form2::exists());
        // The lengths, the type and the stored text are all as before, so the handler changes
        // nothing ahead of the answer.
        QCOMPARE(c.calcText("Label3"), QStringLiteral("3.194"));
        QCOMPARE(c.form().WaveFactor, qint16(2));
        QCOMPARE(c.form().LastInput, QStringLiteral("146.52"));
    }

    void exitAnsweredYesClosesEveryWindow() {
        Calculator c;
        testing::MessageBoxAnswerer answerer(QMessageBox::NoButton); // Enter: Yes is the default
        c.press("Command3");
        QVERIFY(answerer.seen().seen);
        // The sheet is not on show in this test but exists all the same, and it has to go too.
        QVERIFY(!sheet::Form2::exists());
        QVERIFY(toolkit::Forms().isEmpty());
        // The window is closed from within its own button's handler, so it is freed later, from
        // the event loop, and the test has to wait. The QPointer turns null then, and the
        // Calculator's destructor has nothing left to delete.
        QTRY_VERIFY(c.pointer().isNull()); // freed
        // No window is left to keep the program running (the process itself is seen ending in the
        // end-to-end tests).
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible() && !qobject_cast<toolkit::Form*>(w));
    }

    void closeBoxEndsWithoutAsking() {
        Calculator c;
        testing::MessageBoxAnswerer answerer;
        // The same close event as from the window's title bar. The question belongs to the Exit
        // button's handler, so no box may come, and the sheet goes with the window all the same.
        c.form().close();
        QVERIFY(!answerer.seen().seen);
        QVERIFY(!sheet::Form2::exists());
        QTRY_VERIFY(c.pointer().isNull());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible() && !qobject_cast<toolkit::Form*>(w));
    }
};

// Gives the test its main with a QApplication, which the widgets need before initTestCase installs
// the program.
QTEST_MAIN(TestForm1Handlers)
#include "test_form1_handlers.moc"
