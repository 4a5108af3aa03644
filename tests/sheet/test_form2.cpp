// The cutting sheet: built from its table, hidden, one instance, and printed at its real size.

#include "../calculator/calculator_fixture.h"
#include "../layout_check.h"
#include "../pdf_check.h"
#include "sheet_fixture.h"

#include "app/program.h"
#include "calculator/form1.h"
#include "sheet/form2.h"
#include "sheet/print.h"

#include "toolkit/page_drawing.h"

#include <QPdfWriter>

#include <QPrinterInfo>
#include <QtTest>
#include <algorithm>

using sheet::Form2;

class TestForm2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::installTheProgram(); }
    void cleanup() { testing::dropTheSheet(); }

    void builtFromItsTableAndHidden() {
        QVERIFY(!Form2::exists());
        Form2& sheet = Form2::instance();
        QVERIFY(Form2::exists());
        QCOMPARE(&Form2::instance(), &sheet);
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Velcario"));
        QCOMPARE(sheet.size(), QSize(792, 566)); // 11880 x 8490 twips
        QCOMPARE(sheet.palette().color(QPalette::Window), QColor(240, 122, 66));
        testing::checkBuiltFromTable(sheet, sheet::form2Layout());
        testing::checkCaptionsFit(sheet, sheet::form2Layout());
        QVERIFY(!sheet.isVisible());
        sheet.show(); // even if something shows it, it does not reach the screen
        QVERIFY(sheet.testAttribute(Qt::WA_DontShowOnScreen));
        sheet.hide();
        QCOMPARE(
            sheet.label(QStringLiteral("Label11")).caption(),
            QStringLiteral("  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected."));
        QVERIFY(sheet.label(QStringLiteral("Label10"))
                    .caption()
                    .startsWith(QStringLiteral("Comments please E-Mail ")));
        QVERIFY(sheet.label(QStringLiteral("Label10")).caption().size() > 23);
        QCOMPARE(sheet.label(QStringLiteral("Label5")).caption(), QStringLiteral("Lenth of Radial A in "));
    }

    void builtInPictures() {
        Form2& sheet = Form2::instance();
        auto* fractions = sheet.findChild<toolkit::Image*>(QStringLiteral("Image3"));
        auto* ruler = sheet.findChild<toolkit::Image*>(QStringLiteral("Image2"));
        QVERIFY(fractions && ruler);
        QCOMPARE(fractions->pixmap().size(), QSize(66, 106)); // natural size, as large as its control
        QVERIFY(!fractions->hasScaledContents());
        QCOMPARE(ruler->pixmap().size(), QSize(257, 96));
        QVERIFY(ruler->hasScaledContents()); // shrunk to 145 x 63
        const QImage table = fractions->pixmap().toImage();
        QCOMPARE(table.pixelColor(0, 0), QColor(255, 128, 64));
        const QImage rule = ruler->pixmap().toImage();
        QCOMPARE(rule.pixelColor(22, 10).lightness() < 60, true); // a graduation
    }

    void printsOnePageAtItsRealSize_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }

    void printsOnePageAtItsRealSize() {
        QFETCH(int, paper);
        testing::Calculator c({.shown = false});
        QTest::keyClicks(&c.form().textBox(QStringLiteral("Text1")), QStringLiteral("146.52"));
        QTest::mouseClick(&c.form().button(QStringLiteral("Command1")), Qt::LeftButton);

        const QString file = c.folder().filePath(QStringLiteral("sheet.pdf"));
        {
            // The page the Print command hands to the print server, at the printer's resolution.
            QPdfWriter pdf(file);
            pdf.setResolution(toolkit::PrintResolution);
            pdf.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            sheet::printCuttingSheet(pdf);
        }
        const testing::PdfFacts facts = testing::pdfFacts(file);
        QCOMPARE(facts.pages, 1);
        QVERIFY2(facts.pagePoints.width() > facts.pagePoints.height(), "landscape");
        // Opaque paint only (the text box's faint inner shadow included), so that the print
        // filters that make level-2 PostScript keep the page as text and lines.
        QCOMPARE(testing::translucentPaint(file), QStringList());
        // Text is printed as text, not as a screen grab.
        for (const char* words : {"Frequency in Mhz", "146.52", "1.597", "1.677", "Lenth of Radial A in",
                                  "Please cut antenna slightly longer"})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), words);

        // The orange sheet measures 8.25 x 5.9 inches on paper, centred.
        const QString sheetWrong = testing::wrongSheet(testing::pdfPage(file, 100), QSizeF(825, 590), 12);
        QVERIFY2(sheetWrong.isEmpty(), qPrintable(sheetWrong));

        // The built-in pictures go onto the page pixel for pixel at their own resolution (the
        // page shrinks the ruler, not a screen-sized copy of it); the diagram goes at its size.
        const QList<QImage> pictures = testing::pdfPictures(file);
        auto holds = [&](const QImage& wanted) {
            return std::any_of(pictures.begin(), pictures.end(),
                               [&](const QImage& p) { return p == wanted; });
        };
        QCOMPARE(pictures.size(), 3);
        QVERIFY2(
            holds(QImage(QStringLiteral(":/builtin/fractions.bmp")).convertToFormat(QImage::Format_RGB32)),
            "the fraction table exactly");
        QVERIFY2(holds(QImage(QStringLiteral(":/builtin/ruler.gif")).convertToFormat(QImage::Format_RGB32)),
                 "the ruler exactly, all 257 x 96 pixels");
        QVERIFY(std::any_of(pictures.begin(), pictures.end(),
                            [](const QImage& p) { return p.size() == QSize(384, 376); }));
    }

    // A row painted out by its colours (a dipole's radial row, orange on orange) is not on the
    // page as text either, so that copying, searching or a reader's speech finds no radial length
    // for an antenna that has none; the page looks as it did, as the same page with the row
    // emptied. The quarter wave's row, which shows, is there as text.
    void aPaintedOutRowIsNotInThePageText_data() {
        QTest::addColumn<QString>("antenna"); // the button pressed
        QTest::addColumn<bool>("radials");
        QTest::newRow("quarter wave, its radial row shown") << QStringLiteral("Quarter") << true;
        QTest::newRow("dipole, its radial row painted out") << QStringLiteral("Dipole") << false;
    }
    void aPaintedOutRowIsNotInThePageText() {
        QFETCH(QString, antenna);
        QFETCH(bool, radials);
        testing::Calculator c({.shown = false});
        calculator::Form1& form = c.form();
        QTest::mouseClick(&form.button(antenna), Qt::LeftButton);
        QTest::mouseClick(&form.control<QAbstractButton>(QStringLiteral("Option2")), Qt::LeftButton);
        QTest::keyClicks(&form.textBox(QStringLiteral("Text1")), QStringLiteral("146.52"));
        QTest::mouseClick(&form.button(QStringLiteral("Command1")), Qt::LeftButton);
        Form2& sheet = Form2::instance();
        auto print = [&](const QString& name) {
            QString file = c.folder().filePath(name);
            QPdfWriter pdf(file);
            pdf.setResolution(toolkit::PrintResolution);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            sheet::printCuttingSheet(pdf);
            return file;
        };
        const QString page = print(QStringLiteral("sheet.pdf"));
        const QString text = testing::pdfFacts(page).text.simplified();
        QVERIFY2(text.contains(sheet.label(QStringLiteral("Label3")).caption()),
                 qPrintable(text)); // length A
        // The row's caption and its figure, which is not length A's.
        toolkit::Label& caption = sheet.label(QStringLiteral("Label6"));
        toolkit::Label& figure = sheet.label(QStringLiteral("Label4"));
        QVERIFY(!figure.caption().isEmpty() &&
                figure.caption() != sheet.label(QStringLiteral("Label3")).caption());
        for (toolkit::Label* label : {&caption, &figure}) {
            QCOMPARE(label->isPaintedOut(), !radials);
            QVERIFY2(text.contains(label->caption().simplified()) == radials,
                     qPrintable(label->caption() + QStringLiteral(" in: ") + text));
        }
        if (radials)
            return;
        const QImage painted = testing::pdfPage(page, 150);
        QVERIFY(!painted.isNull());
        caption.setCaption(QString());
        figure.setCaption(QString());
        QCOMPARE(painted, testing::pdfPage(print(QStringLiteral("emptied.pdf")), 150));
    }

    // Paper too small for the sheet at its real size: the whole sheet is shrunk onto it, centred,
    // proportions kept (it fills the paper's height), not cut off at the paper's edges.
    void isShrunkOntoSmallerPaper_data() {
        QTest::addColumn<QSizeF>("paper"); // inches, portrait
        QTest::newRow("A5") << QSizeF(148 / 25.4, 210 / 25.4);
        QTest::newRow("4 x 6 in") << QSizeF(4, 6);
    }
    void isShrunkOntoSmallerPaper() {
        QFETCH(QSizeF, paper);
        testing::Calculator c({.shown = false});
        const QString file = c.folder().filePath(QStringLiteral("sheet.pdf"));
        {
            QPdfWriter pdf(file);
            pdf.setResolution(toolkit::PrintResolution);
            pdf.setPageSize(QPageSize(paper, QPageSize::Inch));
            sheet::printCuttingSheet(pdf);
        }
        const int dpi = 100;
        const QImage page = testing::pdfPage(file, dpi);
        QVERIFY(!page.isNull());
        QVERIFY(qAbs(page.width() - paper.height() * dpi) <= 2 &&
                qAbs(page.height() - paper.width() * dpi) <= 2);
        // The sheet's orange reaches from the top of the page to its bottom, no further across
        // than its proportions give, in the middle.
        const QRect sheetArea = testing::boundsOf(page, QColor(240, 122, 66));
        const double width = page.height() * 11880.0 / 8490.0;
        QVERIFY2(sheetArea.top() <= 1 && sheetArea.bottom() >= page.height() - 2 &&
                     qAbs(sheetArea.width() - width) <= 3 &&
                     qAbs(sheetArea.center().x() - page.width() / 2) <= 2,
                 qPrintable(QStringLiteral("sheet %1 x %2 at %3,%4 on %5 x %6")
                                .arg(sheetArea.width())
                                .arg(sheetArea.height())
                                .arg(sheetArea.x())
                                .arg(sheetArea.y())
                                .arg(page.width())
                                .arg(page.height())));
        // Every note is on the paper, the last line included.
        const QString text = testing::pdfFacts(file).text;
        for (const char* words :
             {"Frequency in Mhz", "Program By Quorvin", "Comments please E-Mail", "If not SWR will"})
            QVERIFY2(text.contains(QString::fromLatin1(words)), words);
    }

    // A figure wider than its place is printed whole, set smaller, or cut at its end with an
    // ellipsis: never with its leading digits lost, never reaching past its control's edges.
    // An expected text ending in "…" is the start of the figure followed by the ellipsis.
    void longFiguresArePrintedWithTheirLeadingDigits_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("inches");
        QTest::addColumn<QString>("printedFrequency");
        QTest::addColumn<QString>("printedA");
        QTest::addColumn<QString>("printedBD");
        auto row = [](const char* name, const char* frequency, bool inches, const char* f, const char* a,
                      const char* bd) {
            QTest::newRow(name) << QString::fromUtf8(frequency) << inches << QString::fromUtf8(f)
                                << QString::fromUtf8(a) << QString::fromUtf8(bd);
        };
        row("an ordinary frequency", "146.52", false, "146.52", "1.597", "1.677");
        row("trailing zeros", "146.52000000", false, "146.52000000", "1.597", "1.677");
        row("the point near the front", "7.0740000000", false, "7.0740000000", "33.079", "34.733");
        row("eight integer digits", "0.00001", false, "0.00001", "23400000.000", "24570000.000");
        row("eight integer digits in inches", "0.0001", true, "0.0001", "28080000.000", "29484000.000");
        row("a frequency too long for any size", "146.5200000000000000000000001", false, "146.52000000\u2026",
            "1.597", "1.677");
        row("lengths too long for any size", "1e-300", false, "1e-300", "23\u2026", "24\u2026");
    }

    void longFiguresArePrintedWithTheirLeadingDigits() {
        QFETCH(QString, frequency);
        QFETCH(bool, inches);
        QFETCH(QString, printedFrequency);
        QFETCH(QString, printedA);
        QFETCH(QString, printedBD);
        testing::Calculator c({.shown = false});
        calculator::Form1& form = c.form();
        if (inches)
            QTest::mouseClick(&form.control<QAbstractButton>(QStringLiteral("Option2")), Qt::LeftButton);
        QTest::keyClicks(&form.textBox(QStringLiteral("Text1")), frequency);
        QTest::mouseClick(&form.button(QStringLiteral("Command1")), Qt::LeftButton);
        Form2& sheet = Form2::instance();
        QCOMPARE(sheet.textBox(QStringLiteral("Text1")).text(), frequency);

        // The sheet on paper, and the calculator window drawn the same way.
        struct Printed {
            const QWidget* control;
            QString full;
            QString expected;
        };
        const QList<Printed> figures = {
            {&sheet.textBox(QStringLiteral("Text1")), frequency, printedFrequency},
            {&sheet.label(QStringLiteral("Label3")), sheet.label(QStringLiteral("Label3")).caption(),
             printedA},
            {&sheet.label(QStringLiteral("Label4")), sheet.label(QStringLiteral("Label4")).caption(),
             printedBD},
            {&form.label(QStringLiteral("Label3")), form.label(QStringLiteral("Label3")).caption(), printedA},
            {&form.label(QStringLiteral("Label4")), form.label(QStringLiteral("Label4")).caption(),
             printedBD},
        };
        QHash<const QWidget*, QList<testing::PdfWord>> words;
        QHash<const QWidget*, QSizeF> pages;
        for (QWidget* window : {static_cast<QWidget*>(&sheet), static_cast<QWidget*>(&form)}) {
            const QString file = c.folder().filePath(window->objectName() + QStringLiteral(".pdf"));
            {
                QPdfWriter pdf(file);
                pdf.setResolution(toolkit::PrintResolution);
                pdf.setPageSize(QPageSize(QPageSize::A4));
                toolkit::PrintForm(*window, pdf);
            }
            words[window] = testing::pdfWords(file);
            pages[window] = testing::pdfFacts(file).pagePoints;
        }
        for (const Printed& figure : figures) {
            const QWidget* window = figure.control->window();
            const QRectF place =
                testing::printedRect(figure.control->geometry(), window->size(), pages[window]);
            const QList<testing::PdfWord> inside = testing::wordsIn(words[window], place);
            const QString where = window->objectName() + u'.' + figure.control->objectName();
            QVERIFY2(inside.size() == 1, qPrintable(where));
            const testing::PdfWord& word = inside.front();
            if (figure.expected.endsWith(QChar(0x2026))) {
                QVERIFY2(word.text.endsWith(QChar(0x2026)), qPrintable(where + u' ' + word.text));
                QVERIFY2(word.text.startsWith(figure.expected.chopped(1)),
                         qPrintable(where + u' ' + word.text));
                QVERIFY2(figure.full.startsWith(word.text.chopped(1)), qPrintable(where + u' ' + word.text));
            } else {
                QCOMPARE(word.text, figure.expected);
            }
            // Every letter of it lies within the control, none cut by its edges (give or take a
            // point: pdftotext counts the last letter's whole advance, also where the letters
            // are set closer together).
            QVERIFY2(word.box.left() >= place.left() - 1 && word.box.right() <= place.right() + 1,
                     qPrintable(QStringLiteral("%1: \"%2\" from %3 to %4 pt, the control from %5 to %6 pt")
                                    .arg(where, word.text)
                                    .arg(word.box.left())
                                    .arg(word.box.right())
                                    .arg(place.left())
                                    .arg(place.right())));
        }
    }

    void noPrintServerIsReportedAndNothingChanges() {
        // The unit tests run with no print server (CUPS_SERVER names no socket).
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        testing::Calculator c;
        calculator::Form1& form = c.form();
        QTest::keyClicks(&form.textBox(QStringLiteral("Text1")), QStringLiteral("146.52"));
        QTest::mouseClick(&form.button(QStringLiteral("Command1")), Qt::LeftButton);
        testing::MessageBoxAnswerer answerer;
        QTest::mouseClick(&form.button(QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(answerer.seen().seen);
        QCOMPARE(answerer.seen().title, QStringLiteral("Zeltrop"));
        QVERIFY2(answerer.seen().text.contains(
                     QStringLiteral("The cutting sheet was not printed: the print server cannot be reached")),
                 qPrintable(answerer.seen().text));
        QCOMPARE(form.label(QStringLiteral("Label3")).caption(), QStringLiteral("1.597"));
        QCOMPARE(form.LastInput, QStringLiteral("146.52"));
        QCOMPARE(Form2::instance().label(QStringLiteral("Label3")).caption(), QStringLiteral("1.597"));
        QVERIFY(form.isVisible());
        QVERIFY(!Form2::instance().isVisible());
    }

    // Every reason the print code gives is worded by the program as one whole sentence of its
    // own, every placeholder filled: the names the reason gives and its count.
    void everyReasonAPageWasNotPrintedIsAWholeSentence() {
        const QStringList names{QStringLiteral("‹first›"), QStringLiteral("‹second›"),
                                QStringLiteral("‹third›")};
        const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
        QStringList sentences;
        for (int kind = 0; kind < toolkit::PrintReasonCount; ++kind) {
            const toolkit::PrintFailure reason(static_cast<toolkit::PrintReason>(kind), names, 7);
            sentences.append(sheet::notPrinted(reason));
        }
        for (const auto kind : {toolkit::PageReason::NotStarted, toolkit::PageReason::NotFinished})
            sentences.append(sheet::notPrinted(toolkit::PageFailure(kind)));
        for (const QString& sentence : sentences) {
            QVERIFY2(sentence.startsWith(QStringLiteral("The cutting sheet was not printed: ")),
                     qPrintable(sentence));
            QVERIFY2(sentence.endsWith(u'.') && !sentence.endsWith(QStringLiteral("..")),
                     qPrintable(sentence));
            QVERIFY2(!sentence.contains(placeholder), qPrintable(sentence));
            QCOMPARE(sentences.count(sentence), 1);
        }
    }

    // A count of one is no count: the one printer there is is named, never "its 1 printers".
    void oneOfAThingIsNamedNotCounted() {
        const QStringList names{QStringLiteral("‹first›"), QStringLiteral("‹second›"),
                                QStringLiteral("‹third›")};
        const QRegularExpression counted(QStringLiteral("\\b1 printers?\\b"));
        for (int kind = 0; kind < toolkit::PrintReasonCount; ++kind) {
            const QString sentence =
                sheet::notPrinted(toolkit::PrintFailure(static_cast<toolkit::PrintReason>(kind), names, 1));
            QVERIFY2(!counted.match(sentence).hasMatch(), qPrintable(sentence));
            QVERIFY2(!sentence.contains(QStringLiteral("%")), qPrintable(sentence));
        }
        const QString one = sheet::notPrinted(toolkit::PrintFailure(toolkit::PrintReason::NoDefaultPrinter, names, 1));
        QVERIFY2(one.contains(QStringLiteral("one printer, \"‹first›\"")), qPrintable(one));
    }
};

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
