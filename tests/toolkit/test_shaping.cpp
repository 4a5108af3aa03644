// Captions shaped once: measured across and down and drawn from one shaping, exactly as Qt's font
// metrics measure them and its painter draws them, on screen and on paper; and labels fitted so.

#include "../pdf_check.h"

#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/process.h"
#include "toolkit/twips.h"

#include <QIcon>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <functional>

namespace {

// The layout face at a pixel size, its letters drawn closer together by a percentage (0: not).
QFont layoutFontAt(int pixels, qreal spacing = 0) {
    QFont font = toolkit::layoutFont(12);
    font.setPixelSize(pixels);
    if (spacing > 0)
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    return font;
}

const QString CommentLine = QStringLiteral("Comments please E-Mail quorvin@example.net");

// A caption of each kind the windows show, and texts that are not plain: a tab, a line break and
// a combining mark, which the metrics and the painter each treat in their own way.
void captionRows() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("spacing");
    QTest::newRow("comment line") << CommentLine << 16 << 0.0;
    QTest::newRow("comment line, tighter and smaller") << CommentLine << 14 << 97.0;
    QTest::newRow("trailing space") << QStringLiteral("Lenth of Radial B-D in ") << 24 << 0.0;
    QTest::newRow("leading spaces") << QStringLiteral("  B, C, D, and E Should be at 45 degree angles") << 16
                                    << 0.0;
    QTest::newRow("figure") << QStringLiteral("1.597") << 32 << 0.0;
    QTest::newRow("long figure, tighter") << QStringLiteral("5616000000000.000") << 18 << 88.0;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٤٦٫٥٢") << 32 << 0.0;
    QTest::newRow("Chakma digits") << QStringLiteral("\U00011137\U0001113A\U0001113C.\U0001113B\U00011138")
                                   << 32 << 0.0;
    QTest::newRow("Adlam digits") << QStringLiteral("\U0001E951\U0001E954\U0001E956.\U0001E955\U0001E952")
                                  << 32 << 0.0;
    QTest::newRow("accented letters") << QStringLiteral("Ångström façade, Kraków") << 24 << 0.0;
    QTest::newRow("ligatures") << QStringLiteral("office fluff, fjord") << 24 << 0.0;
    QTest::newRow("ink above the baseline only") << QStringLiteral("°“”^") << 24 << 0.0;
    QTest::newRow("ink past the advance") << QStringLiteral("Feet ∫") << 24 << 0.0;
    QTest::newRow("two faces, two directions") << QStringLiteral("Feet عربي") << 24 << 0.0;
    QTest::newRow("starting right to left") << QStringLiteral("אב Feet") << 24 << 0.0;
    QTest::newRow("a tab") << QStringLiteral("Feet\tInches") << 24 << 0.0;
    QTest::newRow("a line break") << QStringLiteral("Feet\nInches") << 24 << 0.0;
    QTest::newRow("a combining mark") << QStringLiteral("A\u030Angstro\u0308m") << 24 << 0.0;
    QTest::newRow("empty") << QString() << 24 << 0.0;
}

// How a line of text is drawn into a rectangle with the flags.
using Drawing = std::function<void(QPainter&, const QRectF&, int)>;

// Drawn in black on white at a scale (1 on screen; as on paper, the scale of a 1200 dpi page), by
// a painter going in a direction: left to right as a window's painter goes, taking it from the text
// as the painter of a printed page does, or right to left.
QImage drawnImage(const Drawing& draw, const QRectF& rect, int flags, qreal scale,
                  Qt::LayoutDirection direction) {
    const QSize size = (QSizeF(rect.right() + 8, rect.bottom() + 8) * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    draw(painter, rect, flags);
    return image;
}

// Drawn onto a page of a PDF file as the cutting sheet is printed, read back as a picture.
QImage drawnPage(const Drawing& draw, const QRectF& rect, int flags, Qt::LayoutDirection direction) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("line.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QSizeF(rect.right() + 8, rect.bottom() + 8) / 96, QPageSize::Inch));
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        painter.setLayoutDirection(direction);
        painter.scale(1200 / 96.0, 1200 / 96.0);
        painter.setPen(Qt::black);
        draw(painter, rect, flags);
    }
    return testing::pdfPage(file, 300);
}

// A window holding one label as the cutting sheet holds its comment line, the window's bottom edge
// where it is given (twips): the label reaches past it when it is less than 8655.
struct CommentWindow {
    CommentWindow(const QString& caption, int heightTwips) {
        static constexpr toolkit::ControlSpec Comment{u"Label10",
                                                      toolkit::Kind::Label,
                                                      u"",
                                                      3240,
                                                      8280,
                                                      4935,
                                                      375,
                                                      12,
                                                      toolkit::WindowOrange,
                                                      toolkit::Align::Left,
                                                      9};
        window.resize(toolkit::twipsToPixels(11880), toolkit::twipsToPixels(heightTwips));
        toolkit::buildControls(window, {&Comment, 1});
        label = window.findChild<toolkit::Label*>();
        label->setCaption(caption);
    }
    // The height of the label that shows above the window's bottom edge.
    int room() const { return std::min(label->height(), window.height() - label->y()); }
    QWidget window;
    toolkit::Label* label = nullptr;
};

// The label as a person sees it: its back colour, and its text where the label says it starts.
QImage seen(toolkit::Label& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    return image;
}

} // namespace

class TestShaping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { toolkit::installToolkit(*qApp, QStringLiteral("Zeltrop"), QIcon()); }

    // Across, what decides letter spacing and size; down, what decides raising and size: both to
    // the last 1/64 pixel.
    void measuresAsTheFontMetrics_data() { captionRows(); }
    void measuresAsTheFontMetrics() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(qreal, spacing);
        const QFont font = layoutFontAt(pixels, spacing);
        const toolkit::ShapedLine line(text, font);
        const QFontMetricsF metrics(font);
        QVERIFY2(line.advance() == metrics.horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1 across, the metrics %2")
                                .arg(line.advance())
                                .arg(metrics.horizontalAdvance(text))));
        const QRectF ink = metrics.tightBoundingRect(text);
        QVERIFY2(line.ink().top == ink.top() && line.ink().bottom == ink.bottom(),
                 qPrintable(QStringLiteral("ink from %1 to %2, the metrics from %3 to %4")
                                .arg(line.ink().top)
                                .arg(line.ink().bottom)
                                .arg(ink.top())
                                .arg(ink.bottom())));
    }

    // Every pixel as the painter draws the same text into the same rectangle: placed across and
    // down by the flags, and clipped to the rectangle where it reaches out of it.
    void drawsAsThePainter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRectF>("rect");
        const int top = Qt::TextSingleLine | Qt::AlignTop;
        QTest::newRow("left") << QStringLiteral("Feet") << 24 << 0.0 << (top | Qt::AlignLeft)
                              << QRectF(3, 4, 81, 25);
        QTest::newRow("centred across") << QStringLiteral("Frequency in Mhz") << 24 << 0.0
                                        << (top | Qt::AlignHCenter) << QRectF(0, 0, 225, 33);
        QTest::newRow("centred across, trailing space")
            << QStringLiteral("Lenth of Radial B-D in ") << 24 << 0.0 << (top | Qt::AlignHCenter)
            << QRectF(0, 0, 241, 25);
        QTest::newRow("centred both ways")
            << QStringLiteral("Calculate") << 16 << 0.0 << int(Qt::AlignCenter) << QRectF(3, 3, 93, 29);
        QTest::newRow("right, bottom")
            << QStringLiteral("1.597") << 32 << 0.0 << (Qt::TextSingleLine | Qt::AlignRight | Qt::AlignBottom)
            << QRectF(0, 0, 145, 41);
        QTest::newRow("raised, cut at the rectangle's bottom")
            << CommentLine << 14 << 97.0 << (top | Qt::AlignLeft) << QRectF(0, -1.671875, 329, 25);
        QTest::newRow("wider than its rectangle, centred")
            << QStringLiteral("5616000000000.000") << 32 << 0.0 << (top | Qt::AlignHCenter)
            << QRectF(0, 0, 145, 41);
        QTest::newRow("wider, not clipped")
            << QStringLiteral("5616000000000.000") << 32 << 0.0 << (top | Qt::AlignLeft | Qt::TextDontClip)
            << QRectF(0, 0, 145, 41);
        QTest::newRow("Arabic-Indic digits")
            << QStringLiteral("١٤٦٫٥٢") << 32 << 0.0 << (top | Qt::AlignHCenter) << QRectF(0, 0, 145, 41);
        QTest::newRow("centred, ink past the advance")
            << QStringLiteral("Feet ∫") << 24 << 0.0 << (top | Qt::AlignHCenter) << QRectF(0, 0, 145, 33);
        QTest::newRow("two faces, two directions")
            << QStringLiteral("Feet عربي") << 24 << 0.0 << (top | Qt::AlignHCenter) << QRectF(0, 0, 145, 33);
        QTest::newRow("starting right to left")
            << QStringLiteral("אב Feet") << 24 << 0.0 << (top | Qt::AlignLeft) << QRectF(0, 0, 145, 33);
        QTest::newRow("a tab") << QStringLiteral("Feet\tInches") << 24 << 0.0 << (top | Qt::AlignLeft)
                               << QRectF(0, 0, 300, 25);
        QTest::newRow("a line break")
            << QStringLiteral("Feet\nInches") << 24 << 0.0 << (top | Qt::AlignLeft) << QRectF(0, 0, 300, 25);
        QTest::newRow("a combining mark") << QStringLiteral("A\u030Angstro\u0308m") << 24 << 0.0
                                          << (top | Qt::AlignHCenter) << QRectF(0, 0, 200, 25);
    }
    void drawsAsThePainter() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(qreal, spacing);
        QFETCH(int, flags);
        QFETCH(QRectF, rect);
        const QFont font = layoutFontAt(pixels, spacing);
        const toolkit::ShapedLine line(text, font);
        const Drawing shaped = [&](QPainter& painter, const QRectF& r, int f) { line.draw(painter, r, f); };
        const Drawing painted = [&](QPainter& painter, const QRectF& r, int f) {
            painter.setFont(font);
            painter.drawText(r, f, text);
        };
        for (const Qt::LayoutDirection direction :
             {Qt::LeftToRight, Qt::LayoutDirectionAuto, Qt::RightToLeft}) {
            const char* going = direction == Qt::LeftToRight   ? "left to right"
                                : direction == Qt::RightToLeft ? "right to left"
                                                               : "from the text";
            for (const qreal scale : {1.0, 1200 / 96.0}) {
                const QImage expected = drawnImage(painted, rect, flags, scale, direction);
                QVERIFY2(drawnImage(shaped, rect, flags, scale, direction) == expected,
                         qPrintable(QStringLiteral("%1, at %2").arg(QLatin1String(going)).arg(scale)));
            }
            const QImage page = drawnPage(painted, rect, flags, direction);
            QVERIFY(!page.isNull());
            QVERIFY2(drawnPage(shaped, rect, flags, direction) == page, going);
        }
    }

    // A label that reaches past its window's bottom edge is raised into the part that shows and
    // set as much smaller as its letters need to fit there: the largest size at which the ink of
    // its letters, raised by no more than the empty space above them, is all above that edge.
    void labelPastTheBottomEdgeIsSetSmaller_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("windowHeight"); // twips
        QTest::newRow("the sheet's comment line") << CommentLine << 8490;
        QTest::newRow("another address") << QStringLiteral("Comments please E-Mail k9xyz@qsl.net") << 8490;
        QTest::newRow("a pixel less room") << CommentLine << 8475;
        QTest::newRow("two pixels less") << CommentLine << 8460;
        QTest::newRow("four pixels less, a size more to go") << CommentLine << 8430;
        QTest::newRow("room for the letters, raised") << CommentLine << 8535;
        QTest::newRow("the whole label shows") << CommentLine << 9000;
    }
    void labelPastTheBottomEdgeIsSetSmaller() {
        QFETCH(QString, caption);
        QFETCH(int, windowHeight);
        CommentWindow w(caption, windowHeight);
        const toolkit::Label& label = *w.label;
        const int room = w.room();
        auto fitsAt = [&](int pixels) {
            QFont font = label.font();
            font.setPixelSize(pixels);
            const QFontMetricsF metrics(font);
            const QRectF ink = metrics.tightBoundingRect(caption);
            return metrics.ascent() + ink.bottom() <= room || ink.height() <= room;
        };
        int largest = label.layoutFont().pixelSize();
        while (largest > 6 && !fitsAt(largest))
            --largest;
        QCOMPARE(label.font().pixelSize(), largest);
        // The letters, where the label draws them, are inside the part that shows.
        const QFontMetricsF metrics(label.font());
        const QRectF ink =
            metrics.tightBoundingRect(caption).translated(0, label.textTop() + metrics.ascent());
        QVERIFY2(
            ink.top() >= 0 && ink.bottom() <= room,
            qPrintable(QStringLiteral("ink %1..%2 in %3 px").arg(ink.top()).arg(ink.bottom()).arg(room)));
        QVERIFY(label.textTop() <= 0);
    }

    // A label draws the caption it holds in the font it has, as the painter draws them, even when
    // either was changed past the fitting: a caption put straight into the QLabel, a font set on it.
    void labelDrawsWhatItHolds_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("as fitted") << "none";
        QTest::newRow("a new caption") << "caption";
        QTest::newRow("text set on the QLabel") << "text";
        QTest::newRow("a font set on it") << "font";
    }
    void labelDrawsWhatItHolds() {
        QFETCH(QString, change);
        CommentWindow w(QStringLiteral("Feet"), 9000);
        toolkit::Label& label = *w.label;
        if (change == u"caption")
            label.setCaption(QStringLiteral("Inches"));
        else if (change == u"text")
            label.QLabel::setText(QStringLiteral("Inches"));
        else if (change == u"font")
            label.setFont(layoutFontAt(21));
        QImage expected(label.size(), QImage::Format_RGB32);
        expected.fill(label.palette().color(QPalette::Window));
        {
            QPainter painter(&expected);
            painter.setLayoutDirection(Qt::LeftToRight);
            painter.setFont(label.font());
            painter.setPen(label.palette().color(QPalette::WindowText));
            painter.drawText(QRectF(label.rect()).translated(0, label.textTop()),
                             int(label.alignment()) | Qt::TextSingleLine, label.text());
        }
        QCOMPARE(seen(label), expected);
    }
};

QTEST_MAIN(TestShaping)
#include "test_shaping.moc"
