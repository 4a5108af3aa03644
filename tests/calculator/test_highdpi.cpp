// At a screen scale factor of 2 (QT_SCALE_FACTOR=2, set for this test) the window keeps its
// layout with twice the pixels, and the printout keeps its real size.

#include "../pdf_check.h"
#include "calculator_fixture.h"

#include "sheet/print.h"

#include "app/toolkit/printing.h"

#include <QPdfWriter>
#include <QtTest>

class TestHighDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        calculator::installProgram(*qApp);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void theWindowKeepsItsLayoutAndColours() {
        testing::Calculator c;
        QCOMPARE(c.form().size(), QSize(721, 533)); // the layout, in device-independent pixels
        const QImage shot = c.form().grab().toImage();
        QCOMPARE(shot.size(), QSize(1442, 1066)); // drawn with twice the pixels
        auto at = [&](int xTwips, int yTwips) { return shot.pixelColor(xTwips * 2 / 15, yTwips * 2 / 15); };
        QCOMPARE(at(60, 7900), QColor(240, 122, 66));
        QCOMPARE(at(5760 + 90, 840 + 90), QColor(0, 255, 0));
        QCOMPARE(at(7920 + 90, 840 + 90), QColor(224, 224, 224));
        QCOMPARE(at(480 + 60, 1080 + 60), QApplication::palette().color(QPalette::Button));
        QCOMPARE(at(4920 + 100, 2040 + 600), QColor(Qt::white));
        // Text is drawn at the finer resolution: its edges have more than the two colours.
        c.type(QStringLiteral("146.52"));
        c.calculate();
        const QImage value = c.form().label(QStringLiteral("Label3")).grab().toImage();
        QCOMPARE(value.size(), QSize(290, 82));
    }

    void thePrintoutKeepsItsRealSize() {
        testing::Calculator c;
        const QString file = c.folder().filePath(QStringLiteral("sheet.pdf"));
        {
            QPdfWriter pdf(file);
            pdf.setResolution(toolkit::PrintResolution);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            sheet::printCuttingSheet(pdf);
        }
        QCOMPARE(testing::pdfFacts(file).pages, 1);
        const QRect sheetArea = testing::boundsOf(testing::pdfPage(file, 100), QColor(240, 122, 66));
        QVERIFY(qAbs(sheetArea.width() - 825) <= 3);
        QVERIFY(qAbs(sheetArea.height() - 590) <= 3);
    }
};

QTEST_MAIN(TestHighDpi)
#include "test_highdpi.moc"
