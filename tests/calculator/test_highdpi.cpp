// At a screen scale factor of 2 (QT_SCALE_FACTOR=2, set for this test) the window keeps its
// layout with twice the pixels, and the printout keeps its real size. On a screen too small for
// the window at that scale (the test's second screen), it is laid out at the largest scale that
// fits.

#include "../pdf_check.h"
#include "calculator_fixture.h"

#include "app/program.h"
#include "sheet/print.h"

#include "calculator/form1_layout.h"
#include "toolkit/page_drawing.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

#include <QImageReader>

#include <QPdfWriter>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <iterator>

class TestHighDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        app::installProgram(*qApp);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void theWindowKeepsItsLayoutAndColours() {
        testing::Calculator c;
        QCOMPARE(c.form().size(), QSize(721, 533)); // the layout, in device-independent pixels
        const QImage shot = c.form().grab().toImage();
        QCOMPARE(shot.size(), QSize(1442, 1066)); // drawn with twice the pixels
        auto at = [&](int xTwips, int yTwips) {
            return shot.pixelColor(toolkit::twipsToPixels(xTwips) * 2, toolkit::twipsToPixels(yTwips) * 2);
        };
        QCOMPARE(at(60, 7900), QColor(240, 122, 66));
        QCOMPARE(at(5760 + 90, 840 + 90), QColor(0, 255, 0));
        QCOMPARE(at(7920 + 90, 840 + 90), QColor(224, 224, 224));
        QCOMPARE(at(480 + 60, 1080 + 60), QApplication::palette().color(QPalette::Button));
        QCOMPARE(at(4920 + 100, 2040 + 600), QColor(Qt::white));
        // Text is drawn at the finer resolution, not drawn with the layout's pixels and blown up:
        // its edges are smoothed (more colours than the label's two), and they change within the
        // 2 x 2 screen pixels of a layout pixel, which in a blown-up picture are all one colour.
        c.type(QStringLiteral("146.52"));
        c.calculate();
        const QImage value = c.form().label(QStringLiteral("Label3")).grab().toImage();
        QCOMPARE(value.size(), QSize(290, 82));
        QSet<QRgb> colours;
        int finerThanALayoutPixel = 0;
        for (int y = 0; y + 1 < value.height(); y += 2)
            for (int x = 0; x + 1 < value.width(); x += 2) {
                const QRgb block[] = {value.pixel(x, y), value.pixel(x + 1, y), value.pixel(x, y + 1),
                                      value.pixel(x + 1, y + 1)};
                colours.unite(QSet<QRgb>(std::begin(block), std::end(block)));
                if (std::any_of(std::begin(block), std::end(block), [&](QRgb p) { return p != block[0]; }))
                    ++finerThanALayoutPixel;
            }
        QVERIFY2(colours.size() > 2, "the text's edges are not smoothed");
        // "1.597" has some 400 such layout pixels along its edges.
        QVERIFY2(finerThanALayoutPixel > 100,
                 qPrintable(QStringLiteral("%1 layout pixels with detail").arg(finerThanALayoutPixel)));
    }

    void onASmallerScreenEveryControlFitsAtASmallerScale() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QScreen* small = screens.at(1);
        const QRect available = small->availableGeometry();
        testing::Calculator c(testing::CalculatorOptions{.shown = false});
        calculator::Form1& form = c.form();
        form.setScreen(small);
        form.move(available.topLeft() + QPoint(toolkit::twipsToPixels(780), toolkit::twipsToPixels(450)));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const qreal scale = form.layoutScale();
        QVERIFY2(scale < 1, qPrintable(QString::number(scale)));
        // The largest scale that fits: the window as high as the screen.
        QVERIFY2(form.frameGeometry().height() >= available.height() - 1,
                 qPrintable(
                     QStringLiteral("%1 of %2").arg(form.frameGeometry().height()).arg(available.height())));
        QVERIFY2(available.contains(form.frameGeometry()), "the window reaches past the screen");
        for (const toolkit::ControlSpec& row : calculator::form1Layout()) {
            const auto* control = form.findChild<QWidget*>(toolkit::toQString(row.name));
            QVERIFY(control != nullptr);
            const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
            QVERIFY2(available.contains(onScreen), qPrintable(control->objectName()));
            // Laid out again at the scale, not drawn at the layout's and shrunk.
            const QSize laidOut(qRound(row.width * scale / toolkit::TwipsPerPixel),
                                qRound(row.height * scale / toolkit::TwipsPerPixel));
            QVERIFY2(qAbs(control->width() - laidOut.width()) <= 1 &&
                         qAbs(control->height() - laidOut.height()) <= 1,
                     qPrintable(control->objectName()));
        }
        const QFont value = calculator::Controls.lengthA.in(form).font();
        QCOMPARE(value.pixelSize(), qRound(toolkit::pointsToPixels(24) * scale));
        // Figures still fit their boxes.
        c.type(QStringLiteral("146.52"));
        c.calculate();
        QVERIFY(!calculator::Controls.lengthA.in(form).isCut());
        QCOMPARE(c.calcText("Label3"), QStringLiteral("1.597"));
    }

    // The diagram box shows the diagram drawn for the screen's density, in real pixels, from the
    // program's folders; a picture the user put in the working folder wins over it, at its own
    // density and scaled.
    void theDiagramAtTheScreensDensity_data() {
        // The working folder's own "2m…" file, empty for none, and the program's picture it holds:
        // the dipole, so that it is not the program's quarter-wave diagram.
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("ownPicture");
        QTest::addColumn<QString>("programs"); // the program's picture shown where there is none
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("the program's @2x") << QString() << QString() << QStringLiteral("2m@2x.jpg") << 2.0;
        QTest::newRow("the user's own 1x") << QStringLiteral("2m.jpg") << QStringLiteral("veedipl2.gif")
                                           << QString() << 1.0;
        QTest::newRow("the user's own @2x") << QStringLiteral("2m@2x.jpg") << QStringLiteral("veedipl2@2x.gif")
                                            << QString() << 2.0;
    }

    void theDiagramAtTheScreensDensity() {
        QFETCH(QString, own);
        QFETCH(QString, ownPicture);
        QFETCH(QString, programs);
        QFETCH(qreal, ratio);
        // The program's diagrams in a folder of their own, the user's in the working folder.
        const testing::WorkingFolder here(false);
        const QString program = testing::shippedPicturesFolder();
        if (!own.isEmpty())
            QVERIFY(QFile::copy(program + u'/' + ownPicture, here.filePath(own)));
        const QString expectedFile = own.isEmpty() ? program + u'/' + programs : here.filePath(own);
        const QImage expected = QImageReader(expectedFile).read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());

        toolkit::setPictureFolders({program});
        testing::Calculator c(testing::CalculatorOptions{.ownFolder = false});
        toolkit::setPictureFolders({});
        QVERIFY(!c.startFailure().seen);
        toolkit::PictureBox& box = c.form().pictureBox(QStringLiteral("Picture1"));
        const QPixmap& picture = box.picture();
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(384, 376));
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected);
        if (ratio == 2.0) {
            // Drawn pixel for pixel: the box's device pixels inside its frame are the picture's.
            const QImage drawn = box.grab(box.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(drawn.devicePixelRatio(), 2.0);
            QCOMPARE(drawn.copy(QRect(QPoint(0, 0), expected.size())), expected);
        }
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
