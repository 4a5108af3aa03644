// The cutting sheet: built from its table, hidden, one instance, and printed at its real size.

#include "../layout_check.h"
#include "../pdf_check.h"
#include "../support.h"

#include "calculator/form1.h"
#include "sheet/form2.h"
#include "sheet/print.h"

#include "app/printing.h"

#include <QPdfWriter>

#include <QPrinterInfo>
#include <QtTest>
#include <algorithm>

using sheet::Form2;

class TestForm2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tk::installToolkit(*qApp); }
    void cleanup() {
        if (Form2::exists())
            delete &Form2::instance();
    }

    void builtFromItsTableAndHidden() {
        QVERIFY(!Form2::exists());
        Form2& sheet = Form2::instance();
        QVERIFY(Form2::exists());
        QCOMPARE(&Form2::instance(), &sheet);
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Velcario"));
        QCOMPARE(sheet.size(), QSize(792, 566)); // 11880 x 8490 twips
        QCOMPARE(sheet.palette().color(QPalette::Window), QColor(240, 122, 66));
        QCOMPARE(sheet::form2Layout().size(), std::size_t{17});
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
        auto* fractions = sheet.findChild<tk::Image*>(QStringLiteral("Image3"));
        auto* ruler = sheet.findChild<tk::Image*>(QStringLiteral("Image2"));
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
        testing::WorkingFolder folder;
        calculator::Form1 form(QLocale::c());
        form.Form_Load();
        QTest::keyClicks(&form.textBox(QStringLiteral("Text1")), QStringLiteral("146.52"));
        QTest::mouseClick(&form.button(QStringLiteral("Command1")), Qt::LeftButton);

        const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
        {
            // The page the Print command hands to the print server, at the printer's resolution.
            QPdfWriter pdf(file);
            pdf.setResolution(tk::PrintResolution);
            pdf.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
            sheet::printCuttingSheet(pdf);
        }
        const testing::PdfFacts facts = testing::pdfFacts(file);
        QCOMPARE(facts.pages, 1);
        QVERIFY2(facts.pagePoints.width() > facts.pagePoints.height(), "landscape");
        // Text is printed as text, not as a screen grab.
        for (const char* words : {"Frequency in Mhz", "146.52", "1.597", "1.677", "Lenth of Radial A in",
                                  "Please cut antenna slightly longer"})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), words);

        // The orange sheet measures 8.25 x 5.9 inches on paper, centred.
        const int dpi = 100;
        const QImage page = testing::pdfPage(file, dpi);
        QVERIFY(!page.isNull());
        const QRect sheetArea = testing::boundsOf(page, QColor(240, 122, 66));
        QVERIFY(qAbs(sheetArea.width() - 825) <= 3);
        QVERIFY(qAbs(sheetArea.height() - 590) <= 3);
        QVERIFY(qAbs(sheetArea.center().x() - page.width() / 2) <= 3);
        QVERIFY(qAbs(sheetArea.center().y() - page.height() / 2) <= 3);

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

    void noPrintServerIsReportedAndNothingChanges() {
        // The unit tests run with no print server (CUPS_SERVER names no socket).
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        testing::WorkingFolder folder;
        calculator::Form1 form(QLocale::c());
        form.Form_Load();
        form.show();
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
};

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
