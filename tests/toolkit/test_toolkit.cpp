// The toolkit layer: colour values, twips, message boxes, picture loading, the open windows.

#include "../pdf_check.h"
#include "../support.h"
#include "toolkit/heard_news.h"

#include "toolkit/announcement.h"
#include "toolkit/colour.h"
#include "toolkit/commandline.h"
#include "toolkit/controls.h"
#include "toolkit/cups_client.h"
#include "toolkit/failure.h"
#include "toolkit/fonts.h"
#include "toolkit/forms.h"
#include "toolkit/msgbox.h"
#include "toolkit/page_drawing.h"
#include "toolkit/pdf_file.h"
#include "toolkit/picture.h"
#include "toolkit/printing.h"
#include "toolkit/reason.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QClipboard>
#include <QIcon>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtTest>

#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace {

// What is written to a standard stream while the object lives, read back by text().
class CapturedOutput {
public:
    explicit CapturedOutput(std::FILE* stream) : stream_(stream), descriptor_(::fileno(stream)) {
        (void)std::fflush(stream_);
        if (file_.open()) {
            saved_ = ::dup(descriptor_);
            ::dup2(file_.handle(), descriptor_);
        }
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    CapturedOutput(CapturedOutput&&) = delete;
    CapturedOutput& operator=(CapturedOutput&&) = delete;
    ~CapturedOutput() { restore(); }

    QString text() {
        restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore() {
        if (saved_ < 0)
            return;
        (void)std::fflush(stream_);
        ::dup2(saved_, descriptor_);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE* stream_;
    int descriptor_;
    int saved_ = -1;
    QTemporaryFile file_;
};

// How a figure is shown in its control: as laid out; with its letters closer together or set
// smaller (or both) to fit; or, too wide even at the smallest size, cut with an ellipsis.
enum class Shown { AtLayoutSize, Fitted, Elided };

// A window holding one control as the cutting sheet has it: the value label of length A, or the
// frequency field.
struct FigureWindow {
    explicit FigureWindow(toolkit::Kind kind) {
        static constexpr toolkit::ControlSpec Value{
            u"Label3",           toolkit::Kind::Label,   u"", 1800, 2280, 2175, 615, 24,
            toolkit::ButtonFace, toolkit::Align::Centre, 4};
        static constexpr toolkit::ControlSpec Field{
            u"Text1",          toolkit::Kind::TextBox, u"", 1440, 840, 2895, 615, 24,
            toolkit::Standard, toolkit::Align::Centre, 0};
        static constexpr toolkit::ControlSpec Button{u"Command1",
                                                     toolkit::Kind::StandardButton,
                                                     u"Calculate",
                                                     1320,
                                                     2400,
                                                     2295,
                                                     615,
                                                     18,
                                                     toolkit::Standard,
                                                     toolkit::Align::Centre,
                                                     1};
        static constexpr toolkit::ControlSpec Choice{
            u"Quarter", toolkit::Kind::GraphicalButton, u"Quarter Wave",        240, 240, 1935, 495,
            13.5,       toolkit::SelectedGreen,         toolkit::Align::Centre, 15};
        window.resize(400, 200);
        window.setWindowTitle(QStringLiteral("figure"));
        const toolkit::ControlSpec* spec = &Field;
        if (kind == toolkit::Kind::Label)
            spec = &Value;
        else if (kind == toolkit::Kind::StandardButton)
            spec = &Button;
        else if (kind == toolkit::Kind::GraphicalButton)
            spec = &Choice;
        toolkit::buildControls(window, {spec, 1});
        control = window.findChildren<QWidget*>().front();
    }
    // NOLINTNEXTLINE(readability-make-member-function-const): it changes the text of a control of window
    void put(const QString& figure) {
        if (auto* label = qobject_cast<toolkit::Label*>(control))
            label->setCaption(figure);
        else
            static_cast<toolkit::TextBox*>(control)->setText(figure);
    }
    QWidget window;
    QWidget* control = nullptr;
};

QImage rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Where the dark pixels of the text lie in a control drawn alone, inside the given area.
QRect inkOf(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The text of the window's page as pdftotext reads it, blanks at either end left off.
QString printedText(QWidget& window) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("figure.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setResolution(toolkit::PrintResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        toolkit::PrintForm(window, pdf);
    }
    return testing::pdfFacts(file).text.trimmed();
}

// A small window with a control of each kind that screen readers are told about, and two options.
// clang-format off
constexpr std::array<toolkit::ControlSpec, 5> SmallLayout{{
    {u"Picture1", toolkit::Kind::PictureBox,      u"",         0,   0, 1500, 1500,  0,  toolkit::Standard,   toolkit::Align::None,   3},
    {u"Option1",  toolkit::Kind::OptionButton,    u"Feet",  1500,   0, 1500,  375, 12,  toolkit::Standard,   toolkit::Align::Left,   1},
    {u"Option2",  toolkit::Kind::OptionButton,    u"Inch",  1500, 300, 1500,  375, 12,  toolkit::Standard,   toolkit::Align::Left,   4},
    {u"Label1",   toolkit::Kind::Label,           u"Feet",  1500, 600, 1500,  375, 12,  toolkit::ButtonFace, toolkit::Align::Left,   2},
    {u"Command1", toolkit::Kind::StandardButton,  u"Go",    1500, 900, 1500,  375, 12,  toolkit::Standard,   toolkit::Align::Centre, 0},
}};
// clang-format on

// A palette unlike any platform's, so that a system colour shows where it was taken from.
QPalette systemColours() {
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::ButtonText, QColor(0x65, 0x43, 0x21));
    palette.setColor(QPalette::Base, QColor(0x0A, 0x0B, 0x0C));
    return palette;
}

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { toolkit::installToolkit(*qApp, QStringLiteral("Zeltrop"), QIcon()); }

    // A colour value is 0x00BBGGRR, red in the low byte; one with the top bit set names a colour
    // of the system, which the palette given supplies, not the application's.
    void colourValues_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("colour");
        const QPalette palette = systemColours();
        QTest::newRow("red, the low byte") << quint32(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("green, the middle byte") << quint32(0x0000FF00) << QColor(0, 255, 0);
        QTest::newRow("blue, the high byte") << quint32(0x00FF0000) << QColor(0, 0, 255);
        QTest::newRow("each byte its own channel") << quint32(0x00427AF0) << QColor(240, 122, 66);
        QTest::newRow("black") << quint32(0) << QColor(0, 0, 0);
        QTest::newRow("system: button face") << quint32(0x8000000F) << palette.color(QPalette::Button);
        QTest::newRow("system: button text") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
        QTest::newRow("system: window background") << quint32(0x80000005) << palette.color(QPalette::Base);
        QTest::newRow("system colour unknown") << quint32(0x800000FF) << QColor(Qt::black);
    }
    void colourValues() {
        QFETCH(quint32, value);
        QFETCH(QColor, colour);
        const QPalette palette = systemColours();
        const QColor shown = toolkit::toQColor(value, palette);
        QCOMPARE(shown, colour);
        QCOMPARE(shown.alpha(), 255);
    }

    // Contrast as WCAG 2.1 gives it, either way round.
    void contrastRatios_data() {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white and black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("one colour") << QColor(240, 122, 66) << QColor(240, 122, 66) << 1.0;
        QTest::newRow("#767676 on white, the lightest grey text that passes")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("the style's faint focus on green")
            << QColor(0x05, 0xEF, 0x14) << QColor(0, 255, 0) << 1.15;
    }
    void contrastRatios() {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(toolkit::contrastRatio(one, other) - ratio) < 0.01,
                 qPrintable(QString::number(toolkit::contrastRatio(one, other))));
    }

    // A text in the desktop's colour over a fixed colour of the layout is drawn in whichever colour
    // reads there; a pair of the desktop's colours, or of the layout's, is drawn as it is.
    void textColours_data() {
        QTest::addColumn<QColor>("buttonText"); // the desktop's, on its button face
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<QColor>("drawn");
        const QColor light(0xF0, 0xF0, 0xF0);
        QTest::newRow("dark desktop: button text on the window's orange")
            << light << toolkit::ButtonText << toolkit::WindowOrange << QColor(Qt::black);
        QTest::newRow("dark desktop: button text on the chosen type's green")
            << light << toolkit::ButtonText << toolkit::SelectedGreen << QColor(Qt::black);
        QTest::newRow("dark desktop: button text on the other type's grey")
            << light << toolkit::ButtonText << toolkit::UnselectedGrey << QColor(Qt::black);
        QTest::newRow("dark desktop: button text on button face")
            << light << toolkit::ButtonText << toolkit::ButtonFace << light;
        QTest::newRow("light desktop: button text on the window's orange")
            << QColor(Qt::black) << toolkit::ButtonText << toolkit::WindowOrange << QColor(Qt::black);
        QTest::newRow("a dark text on a dark fixed colour turns white")
            << QColor(0x20, 0x20, 0x20) << toolkit::ButtonText << quint32(0x00400000) << QColor(Qt::white);
        QTest::newRow("the dipole's row, orange on orange, stays unseen")
            << light << toolkit::WindowOrange << toolkit::WindowOrange << QColor(240, 122, 66);
    }
    void textColours() {
        QFETCH(QColor, buttonText);
        QFETCH(quint32, fore);
        QFETCH(quint32, back);
        QFETCH(QColor, drawn);
        QPalette palette(QColor(0x32, 0x32, 0x32));
        palette.setColor(QPalette::ButtonText, buttonText);
        QCOMPARE(toolkit::textColour(fore, back, palette), drawn);
    }

    // A length in twips becomes the nearest whole pixel, a half rounded up; a size in points the
    // nearest pixel at 96 to the inch.
    void twipsToPixels_data() {
        using toolkit::TwipsPerPixel;
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("under half a pixel") << TwipsPerPixel / 2 << 0;
        QTest::newRow("half a pixel, rounded up") << TwipsPerPixel / 2 + 1 << 1;
        QTest::newRow("one pixel") << TwipsPerPixel << 1;
        QTest::newRow("just under one and a half") << TwipsPerPixel + TwipsPerPixel / 2 << 1;
        QTest::newRow("many pixels and a half") << 720 * TwipsPerPixel + TwipsPerPixel / 2 + 1 << 721;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(toolkit::twipsToPixels(twips), pixels);
    }
    void pointsToPixels_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("three points are four pixels") << 3.0 << 4;
        QTest::newRow("a third of a pixel, down") << 0.25 << 0;
        QTest::newRow("half a pixel, up") << 0.375 << 1;
        QTest::newRow("a half point") << 13.5 << 18;
        QTest::newRow("ten points, a third down") << 10.0 << 13;
    }
    void pointsToPixels() {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(toolkit::pointsToPixels(points), pixels);
    }

    void messageBoxStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::newRow("style 0, no title") << 0 << QString() << int(QMessageBox::Ok) << 1 << "Zeltrop"
                                           << int(QMessageBox::NoIcon) << int(QMessageBox::Ok);
        QTest::newRow("style 36, Yes")
            << 36 << "Question..." << int(QMessageBox::Yes) << 6 << "Question..."
            << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("style 36, No")
            << 36 << "Question..." << int(QMessageBox::No) << 7 << "Question..." << int(QMessageBox::Question)
            << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("style 36, Enter is Yes")
            << 36 << "Question..." << int(QMessageBox::NoButton) << 6 << "Question..."
            << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No);
    }
    void messageBoxStyles() {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(int, press);
        QFETCH(int, result);
        QFETCH(QString, shownTitle);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        testing::MessageBoxAnswerer answerer{QMessageBox::StandardButton(press)};
        QCOMPARE(toolkit::MsgBox(QStringLiteral("prompt text"), style, title), result);
        QCOMPARE(answerer.seen().text, QStringLiteral("prompt text"));
        QCOMPARE(answerer.seen().title, shownTitle);
        QCOMPARE(int(answerer.seen().icon), icon);
        QCOMPARE(int(answerer.seen().buttons), buttons);
    }

    void picturesAreRecognisedByContent() {
        testing::WorkingFolder folder;
        // A GIF under a .jpg name still reads: the content decides, not the name.
        QVERIFY(QFile::rename(folder.filePath(QStringLiteral("veedipl2.gif")),
                              folder.filePath(QStringLiteral("x.jpg"))));
        QCOMPARE(toolkit::LoadPicture(QStringLiteral("x.jpg")).size(), QSize(384, 376));
        QCOMPARE(toolkit::LoadPicture(QStringLiteral("2m.jpg")).size(), QSize(384, 376));
    }

    // Loading the same file again right away skips the decode, but never hands back a picture
    // the file no longer holds, and a file that went bad in between is still reported.
    void eachLoadReadsTheFileAsItIsNow() {
        testing::WorkingFolder folder;
        const QString jpg = folder.filePath(QStringLiteral("2m.jpg"));
        const QString gif = folder.filePath(QStringLiteral("veedipl2.gif"));
        auto bytesOf = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
        };
        const QByteArray diagram = bytesOf(jpg);
        const QImage quarter = toolkit::readPicture(QStringLiteral("2m.jpg"));
        const QImage dipole = toolkit::readPicture(QStringLiteral("veedipl2.gif"));
        QVERIFY(quarter != dipole);

        QCOMPARE(toolkit::readPicture(QStringLiteral("2m.jpg")), quarter);
        write(jpg, bytesOf(gif));
        QCOMPARE(toolkit::readPicture(QStringLiteral("2m.jpg")), dipole);
        // The same size, its second half zeroed: not the remembered picture but a damaged one.
        write(jpg, diagram.left(diagram.size() / 2) + QByteArray(diagram.size() / 2, '\0'));
        QVERIFY_THROWS_EXCEPTION(toolkit::Failure, toolkit::readPicture(QStringLiteral("2m.jpg")));
        write(jpg, QByteArray("plain words"));
        QVERIFY_THROWS_EXCEPTION(toolkit::Failure, toolkit::readPicture(QStringLiteral("2m.jpg")));
        write(jpg, diagram);
        QCOMPARE(toolkit::readPicture(QStringLiteral("2m.jpg")), quarter);
        QVERIFY(QFile::remove(jpg));
        QVERIFY_THROWS_EXCEPTION(toolkit::Failure, toolkit::readPicture(QStringLiteral("2m.jpg")));

        // A file too big to be read whole is decoded straight from the disk.
        write(gif, bytesOf(gif) + QByteArray(toolkit::RememberedPictureBytes, '\0'));
        QCOMPARE(toolkit::readPicture(QStringLiteral("veedipl2.gif")), dipole);
    }

    // Every kind of bad diagram file is refused, naming the file and saying why: one that is no
    // regular file without waiting on it, one whose data is cut or broken although the decoder
    // would show what it could of it, one that claims a huge picture before any memory is taken.
    // Each time the whole file loads again afterwards.
    void badPicturesFailSayingWhy_data() {
        testing::addBadPictureRows({QStringLiteral("2m.jpg"), QStringLiteral("veedipl2.gif")});
    }
    void badPicturesFailSayingWhy() {
        const testing::BadPictureRow bad = testing::currentBadPicture();
        if (testing::readableAnyway(bad.kind))
            QSKIP("permissions do not stop root from reading a file");
        const QString& name = bad.name;
        testing::WorkingFolder folder(false);
        const QString path = folder.filePath(name);
        QVERIFY(bad.make(path));
        try {
            toolkit::LoadPicture(name);
            QFAIL("a bad picture loaded");
        } catch (const toolkit::Failure& failure) {
            QVERIFY2(failure.message().contains(u'"' + name + u'"'), qPrintable(failure.message()));
            QVERIFY2(failure.message().contains(bad.reason), qPrintable(failure.message()));
        }
        QDir(folder.path()).rmdir(name);
        QFile::remove(path);
        QVERIFY(QFile::copy(testing::shippedPicturesFolder() + u'/' + name, path));
        QCOMPARE(toolkit::readPicture(name).convertToFormat(QImage::Format_RGB32),
                 QImage::fromData(testing::shippedPicture(name)).convertToFormat(QImage::Format_RGB32));
    }

    // What a whole picture may carry besides itself, and a link to it, does not stop it loading.
    void wholePicturesLoad_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const QString& name : {QStringLiteral("2m.jpg"), QStringLiteral("veedipl2.gif")})
            for (const char* kind : {"as shipped", "with bytes after its end", "through a link"})
                QTest::newRow(qPrintable(name + u' ' + QString::fromLatin1(kind)))
                    << name << QString::fromLatin1(kind);
        QTest::newRow("2m.jpg progressive, every scan")
            << QStringLiteral("2m.jpg") << QStringLiteral("progressive");
        QTest::newRow("veedipl2.gif without its trailer, every pixel there")
            << QStringLiteral("veedipl2.gif") << QStringLiteral("without its trailer");
    }
    void wholePicturesLoad() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        testing::WorkingFolder folder(false);
        QByteArray bytes = kind == QStringLiteral("progressive") ? testing::progressiveJpeg()
                                                                 : testing::shippedPicture(name);
        const QImage expected = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        if (kind == QStringLiteral("progressive"))
            QVERIFY(bytes.contains(QByteArray::fromHex("ffc2"))); // its frame header says so
        if (kind == QStringLiteral("without its trailer")) {
            QVERIFY(bytes.endsWith(QByteArray::fromHex("003b")));
            bytes.chop(1);
        }
        if (kind == QStringLiteral("with bytes after its end"))
            bytes += QByteArray("written by an editor after the picture\n").repeated(20);
        QFile file(
            folder.filePath(kind == QStringLiteral("through a link") ? QStringLiteral("target") : name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (kind == QStringLiteral("through a link"))
            QVERIFY(QFile::link(QStringLiteral("target"), folder.filePath(name)));
        QCOMPARE(toolkit::readPicture(name).convertToFormat(QImage::Format_RGB32), expected);
    }

    // A picture may ask the decoder for only so much: pixels, and for a JPEG scans and the blocks
    // its scans go through. A picture right at each bound loads; one a scan or a row of pixels
    // past it is refused before it is decoded, as damaged or too large.
    void picturesUpToTheBoundsLoad_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("extraScans");
        QTest::addColumn<bool>("loads");
        const int side = 2048;
        QVERIFY(qint64{side} * side == toolkit::MaxPicturePixels);
        // Each scan of the largest picture goes through all of its blocks.
        const auto mostScans = static_cast<int>(toolkit::MaxPictureBlocks / (qint64{side / 8} * (side / 8)));
        QVERIFY(mostScans < toolkit::MaxPictureScans);
        QTest::newRow("the most pixels, the most blocks") << side << side << mostScans - 2 << true;
        QTest::newRow("the most pixels, a scan too many") << side << side << mostScans - 1 << false;
        QTest::newRow("a row of pixels too many") << side << side + 1 << 0 << false;
        QTest::newRow("a small picture, the most scans") << 64 << 64 << toolkit::MaxPictureScans - 2 << true;
        QTest::newRow("a small picture, a scan too many")
            << 64 << 64 << toolkit::MaxPictureScans - 1 << false;
    }
    void picturesUpToTheBoundsLoad() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, extraScans);
        QFETCH(bool, loads);
        testing::WorkingFolder folder(false);
        const QByteArray bytes = testing::repeatedScanJpeg(width, height, extraScans);
        QFile file(folder.filePath(QStringLiteral("2m.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (loads) {
            const QImage expected = QImage::fromData(bytes);
            QVERIFY(!expected.isNull());
            QCOMPARE(toolkit::readPicture(QStringLiteral("2m.jpg")), expected);
            return;
        }
        try {
            toolkit::readPicture(QStringLiteral("2m.jpg"));
            QFAIL("a picture past the bounds loaded");
        } catch (const toolkit::Failure& failure) {
            QVERIFY2(failure.message().startsWith(
                         QStringLiteral("The picture \"2m.jpg\" could not be read from the folder %1: the "
                                        "picture is damaged or too large (")
                             .arg(folder.path())),
                     qPrintable(failure.message()));
        }
    }

    // Switching the antenna type back and forth loads each diagram again: each load of bytes
    // decoded lately gives the very picture decoded then, with no decode of its own.
    void switchingBackGivesTheRememberedPicture() {
        testing::WorkingFolder folder;
        const QImage quarter = toolkit::readPicture(QStringLiteral("2m.jpg"));
        const QImage dipole = toolkit::readPicture(QStringLiteral("veedipl2.gif"));
        QCOMPARE(toolkit::readPicture(QStringLiteral("2m.jpg")).cacheKey(), quarter.cacheKey());
        QCOMPARE(toolkit::readPicture(QStringLiteral("veedipl2.gif")).cacheKey(), dipole.cacheKey());
    }

    // The toolkit's style draws the windows on screen exactly as Fusion does; only on paper does
    // it paint the text box's frame opaquely (the inner shadow flattened over the box's white).
    void textBoxOnScreenAsFusionDrawsItOpaqueOnPaper() {
        FigureWindow w(toolkit::Kind::TextBox);
        w.put(QStringLiteral("146.52"));
        const QImage ours = rendered(w.window);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        w.control->setStyle(fusion.get());
        const QImage plain = rendered(w.window);
        w.control->setStyle(nullptr);
        QCOMPARE(ours, plain);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("field.pdf"));
        {
            QPdfWriter pdf(file);
            pdf.setResolution(toolkit::PrintResolution);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            toolkit::PrintForm(w.window, pdf);
        }
        QCOMPARE(testing::translucentPaint(file), QStringList());
        // The shadow is still there, as the grey it shows over the box's white.
        const QImage page = testing::pdfPage(file, 96);
        const QImage screen = rendered(w.window);
        QVERIFY(!page.isNull());
        const QRect field = w.control->geometry();
        const QPoint shadow(field.center().x(), field.top() + 1);
        const QColor onScreen = screen.pixelColor(shadow);
        QVERIFY2(onScreen.red() < 250 && onScreen.red() > 200, qPrintable(onScreen.name()));
        const QRect sheet(QPoint((page.width() - screen.width()) / 2, (page.height() - screen.height()) / 2),
                          screen.size());
        const QColor onPaper = page.pixelColor(sheet.topLeft() + shadow);
        QVERIFY2(qAbs(onPaper.red() - onScreen.red()) <= 8,
                 qPrintable(onPaper.name() + u' ' + onScreen.name()));
    }

    // The unit tests run with CUPS_SERVER naming a socket that is not there: the reason says
    // what is wrong and what to do, not libcups' bare error.
    void printWithoutAPrintServerSaysWhatToDo() {
        QWidget sheet;
        sheet.resize(792, 566);
        try {
            toolkit::PrintForm(sheet, QStringLiteral("sheet.pdf"));
            QFAIL("printed without a print server");
        } catch (const toolkit::PrintFailure& failure) {
            QCOMPARE(failure.kind(), toolkit::PrintReason::ServiceNotRunning);
            QCOMPARE(failure.names(),
                     QStringList({QStringLiteral("Zeltrop"), QStringLiteral("/nonexistent/cups.sock")}));
        }
    }

    void unreachablePrintServerReasons_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<toolkit::PrintReason>("reason");
        QTest::addColumn<QStringList>("names");
        const auto here = toolkit::PrintReason::ServiceNotRunning;
        const QString program = QStringLiteral("Zeltrop");
        QTest::newRow("its socket") << "/run/cups/cups.sock" << here
                                    << QStringList{program, QStringLiteral("/run/cups/cups.sock")};
        QTest::newRow("localhost") << "localhost" << here
                                   << QStringList{program, QStringLiteral("localhost")};
        QTest::newRow("no name") << "" << here << QStringList{program, QStringLiteral("localhost")};
        QTest::newRow("loopback address")
            << "127.0.0.1" << here << QStringList{program, QStringLiteral("127.0.0.1")};
        QTest::newRow("this computer by name")
            << QSysInfo::machineHostName() << here << QStringList{program, QSysInfo::machineHostName()};
        QTest::newRow("another computer")
            << "printhost.example.org" << toolkit::PrintReason::ServerUnreachable
            << QStringList{QStringLiteral("printhost.example.org")};
    }
    void unreachablePrintServerReasons() {
        QFETCH(QString, server);
        QFETCH(toolkit::PrintReason, reason);
        QFETCH(QStringList, names);
        const toolkit::PrintFailure failure = toolkit::unreachableServer(server);
        QCOMPARE(failure.kind(), reason);
        QCOMPARE(failure.names(), names);
    }

    void refusedJobReasons_data() {
        QTest::addColumn<int>("status"); // IPP status codes
        QTest::addColumn<QString>("said");
        QTest::addColumn<toolkit::PrintReason>("reason");
        using R = toolkit::PrintReason;
        QTest::newRow("not accepting jobs") << 0x506 << "said the server" << R::NotAcceptingJobs;
        QTest::newRow("deactivated") << 0x50A << "said the server" << R::NotAcceptingJobs;
        QTest::newRow("forbidden") << 0x401 << "said the server" << R::NotAllowed;
        QTest::newRow("not authorized") << 0x403 << "said the server" << R::NotAllowed;
        QTest::newRow("gone") << 0x406 << "said the server" << R::NoLongerThere;
        QTest::newRow("bad option") << 0x40B << "said the server" << R::OptionNotTaken;
        QTest::newRow("anything else") << 0x500 << "said the server" << R::JobRefused;
        QTest::newRow("nothing said") << 0x500 << "" << R::JobRefused;
    }
    void refusedJobReasons() {
        QFETCH(int, status);
        QFETCH(QString, said);
        QFETCH(toolkit::PrintReason, reason);
        const QString printer = QStringLiteral("Shack/letter");
        const toolkit::PrintFailure failure = toolkit::refusedJob(printer, status, said);
        QCOMPARE(failure.kind(), reason);
        // The printer, then the server's words in brackets, or nothing where it said nothing.
        QCOMPARE(failure.names(),
                 QStringList({printer, said.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(said)}));
    }

    // The server going away names no printer: its sentence has the server's words alone.
    void aServerGoneAwayGivesItsWordsAlone() {
        const toolkit::PrintFailure failure =
            toolkit::refusedJob(QStringLiteral("Shack"), 0x502, QStringLiteral("bye"));
        QCOMPARE(failure.kind(), toolkit::PrintReason::ServerWentAway);
        QCOMPARE(failure.names(), QStringList{QStringLiteral(" (bye)")});
    }

    void mediaNamesGiveTheirPaper_data() {
        QTest::addColumn<QString>("media");
        QTest::addColumn<int>("paper"); // QPageSize::PageSizeId, -1 for none
        QTest::newRow("PPD Letter") << "Letter" << int(QPageSize::Letter);
        QTest::newRow("PWG Letter") << "na_letter_8.5x11in" << int(QPageSize::Letter);
        QTest::newRow("PPD A4") << "A4" << int(QPageSize::A4);
        QTest::newRow("PWG A4") << "iso_a4_210x297mm" << int(QPageSize::A4);
        QTest::newRow("IPP 1.1 A4") << "iso-a4" << int(QPageSize::A4);
        QTest::newRow("IPP 1.1 Letter") << "na-letter" << int(QPageSize::Letter);
        QTest::newRow("PPD Legal") << "Legal" << int(QPageSize::Legal);
        QTest::newRow("size then tray") << "A4,Tray1" << int(QPageSize::A4);
        QTest::newRow("tray then size") << "Tray1,Letter" << int(QPageSize::Letter);
        QTest::newRow("none") << "" << -1;
        QTest::newRow("no size") << "Tray1" << -1;
    }
    void mediaNamesGiveTheirPaper() {
        QFETCH(QString, media);
        QFETCH(int, paper);
        const QPageSize size = toolkit::paperForMedia(media);
        if (paper < 0) {
            QVERIFY(!size.isValid());
            return;
        }
        QVERIFY(size.isValid());
        QCOMPARE(int(size.id()), paper);
        QCOMPARE(size.sizePoints(), QPageSize(QPageSize::PageSizeId(paper)).sizePoints());
    }

    // The sheet (8.25 x 5.9 inches, 594 x 424.5 points) at its real size, centred, on paper
    // whose printable area holds it; shrunk to fit that area, centred, proportions kept, on
    // paper whose area does not. All in points, landscape.
    void sheetIsPlacedOnThePrintableArea_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QMarginsF>("unprintable");
        QTest::addColumn<QRectF>("placed");
        QTest::newRow("Letter") << QSizeF(792, 612) << QMarginsF() << QRectF(99, 93.75, 594, 424.5);
        QTest::newRow("A4, a quarter inch it cannot print")
            << QSizeF(841.89, 595.28) << QMarginsF(18, 18, 18, 18) << QRectF(123.94, 85.39, 594, 424.5);
        QTest::newRow("just the sheet's size")
            << QSizeF(594, 424.5) << QMarginsF() << QRectF(0, 0, 594, 424.5);
        QTest::newRow("A5, a little short")
            << QSizeF(595.28, 419.53) << QMarginsF() << QRectF(4.12, 0, 587.05, 419.53);
        QTest::newRow("4 x 6 in") << QSizeF(432, 288) << QMarginsF() << QRectF(14.5, 0, 403, 288);
        // Centred on the paper, the wider margin of each pair bounds it.
        QTest::newRow("Letter, wide margins on two sides")
            << QSizeF(792, 612) << QMarginsF(100, 0, 0, 100) << QRectF(107.75, 100, 576.51, 412);
    }
    void sheetIsPlacedOnThePrintableArea() {
        QFETCH(QSizeF, paper);
        QFETCH(QMarginsF, unprintable);
        QFETCH(QRectF, placed);
        const QRectF got = toolkit::placeOnPaper(QSizeF(594, 424.5), paper, unprintable);
        const auto near = [](double a, double b) { return qAbs(a - b) < 0.01; };
        QVERIFY2(near(got.x(), placed.x()) && near(got.y(), placed.y()) &&
                     near(got.width(), placed.width()) && near(got.height(), placed.height()),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                .arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())));
    }

    // A page written whole: a complete PDF of one page on the paper asked for, gone with the object.
    void printFileIsACompletePage_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("points"); // landscape
        QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(842, 595);
        QTest::newRow("Letter") << int(QPageSize::Letter) << QSizeF(792, 612);
    }
    void printFileIsACompletePage() {
        QFETCH(int, paper);
        QFETCH(QSizeF, points);
        QTemporaryDir tmp;
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QWidget sheet;
        sheet.resize(792, 566);
        QString path;
        {
            const toolkit::PrintFile file(sheet, QPageSize(QPageSize::PageSizeId(paper)),
                                          QStringLiteral("sheet.pdf"));
            path = file.path();
            QVERIFY2(path.startsWith(tmp.path() + u'/'), qPrintable(path));
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
            const testing::PdfFacts facts = testing::pdfFacts(path);
            QCOMPARE(facts.pages, 1);
            QVERIFY2(
                qAbs(facts.pagePoints.width() - points.width()) <= 1 &&
                    qAbs(facts.pagePoints.height() - points.height()) <= 1,
                qPrintable(
                    QStringLiteral("%1 x %2").arg(facts.pagePoints.width()).arg(facts.pagePoints.height())));
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        qputenv("TMPDIR", before);
    }

    // A temporary folder that cannot take the page: the reason names it and says what to do,
    // and nothing is left in it. (The full and read-only folders are tmpfs mounts of the
    // end-to-end tests; these need no rights.)
    void printFileThatCannotBeWrittenSaysWhy_data() {
        QTest::addColumn<QString>("folder"); // under a fresh temporary folder
        QTest::addColumn<toolkit::PrintReason>("reason");
        QTest::addColumn<QStringList>("names"); // %1 is the folder, %2 the fresh one
        using R = toolkit::PrintReason;
        const QString program = QStringLiteral("Zeltrop");
        QTest::newRow("missing") << "not-there" << R::TemporaryFolderMissing
                                 << QStringList{QStringLiteral("%1"),
                                                QStringLiteral("No such file or directory"), program};
        QTest::newRow("a file, not a folder")
            << "a-file" << R::TemporaryFolderIsAFile << QStringList{QStringLiteral("%1"), program};
        QTest::newRow("inside a file")
            << "a-file/print" << R::TemporaryFolderUnderAFile
            << QStringList{QStringLiteral("%1"), QStringLiteral("%2/a-file"), program};
        // A name longer than the system takes (255 bytes a name on Linux' file systems).
        QTest::newRow("a path too long for the system")
            << QString(300, u'x') << R::TemporaryFolderPathTooLong
            << QStringList{QStringLiteral("File name too long"), program};
    }
    void printFileThatCannotBeWrittenSaysWhy() {
        QFETCH(QString, folder);
        QFETCH(toolkit::PrintReason, reason);
        QFETCH(QStringList, names);
        QTemporaryDir base;
        QFile file(base.filePath(QStringLiteral("a-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString tmp = base.filePath(folder);
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        QWidget sheet;
        sheet.resize(792, 566);
        try {
            const toolkit::PrintFile page(sheet, QPageSize(QPageSize::A4), QStringLiteral("sheet.pdf"));
            QFAIL("the page was written");
        } catch (const toolkit::PrintFailure& failure) {
            QCOMPARE(failure.kind(), reason);
            for (QString& name : names)
                name = toolkit::fillNames(name, {tmp, base.path()});
            QCOMPARE(failure.names(), names);
        }
        qputenv("TMPDIR", before);
        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("a-file")});
    }

    // Wherever the toolkit names the program it takes the name the program gave it: the title
    // of a box and of the report of a failure no handler caught, that report's note, the
    // start-up command, the reasons a page was not printed, the page's creator and the folder it
    // is written in.
    void theProgramIsNamedAsItNamesItself() {
        const QString before = QApplication::applicationName();
        const auto restore = qScopeGuard([&] { QApplication::setApplicationName(before); });
        QApplication::setApplicationName(QStringLiteral("Oscillon"));
        {
            testing::MessageBoxAnswerer answerer;
            toolkit::MsgBox(QStringLiteral("prompt text"));
            QCOMPARE(answerer.seen().title, QStringLiteral("Oscillon"));
        }
        {
            toolkit::Form form(QStringLiteral("Small"), toolkit::WindowOrange, 3000, 1500, SmallLayout);
            testing::MessageBoxAnswerer answerer;
            toolkit::loadAndShow(form,
                                 [] { throw toolkit::Failure(QStringLiteral("The picture is missing.")); });
            form.hide();
            QCOMPARE(answerer.seen().title, QStringLiteral("Oscillon"));
            QCOMPARE(answerer.seen().text,
                     QStringLiteral("Starting Oscillon could not be completed.\n\nThe picture is missing."));
            QCOMPARE(answerer.seen().informativeText, QStringLiteral("Oscillon goes on running."));
        }
        QCOMPARE(toolkit::unreachableServer(QStringLiteral("localhost")).names().first(),
                 QStringLiteral("Oscillon"));

        QTemporaryDir tmp;
        const QByteArray tmpdir = qgetenv("TMPDIR");
        const auto restoreTmpdir = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
        QWidget sheet;
        sheet.resize(792, 566);
        qputenv("TMPDIR", QFile::encodeName(tmp.filePath(QStringLiteral("not-there"))));
        try {
            const toolkit::PrintFile page(sheet, QPageSize(QPageSize::A4), QStringLiteral("sheet.pdf"));
            QFAIL("the page was written");
        } catch (const toolkit::PrintFailure& failure) {
            QCOMPARE(failure.kind(), toolkit::PrintReason::TemporaryFolderMissing);
            QCOMPARE(failure.names().last(), QStringLiteral("Oscillon"));
        }
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const toolkit::PrintFile page(sheet, QPageSize(QPageSize::A4), QStringLiteral("sheet.pdf"));
        const QFileInfo file(page.path());
        QCOMPARE(file.fileName(), QStringLiteral("sheet.pdf"));
        QVERIFY2(file.dir().dirName().startsWith(QStringLiteral("oscillon-print-")), qPrintable(file.path()));
        QVERIFY2(testing::runTool(QStringLiteral("pdfinfo"), {page.path()})
                     .contains(QRegularExpression(QStringLiteral("^Creator:\\s+Oscillon$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(testing::runTool(QStringLiteral("pdfinfo"), {page.path()})));
    }

    // A reason's names go into the program's sentence in one pass, each where its number
    // stands: a name that holds a placeholder itself (a printer called "%2") stays as it is.
    void aReasonsNamesFillTheProgramsSentence_data() {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "No page on \"%1\"%2."
                                  << QStringList{QStringLiteral("Shack"), QStringLiteral(" (jam)")}
                                  << "No page on \"Shack\" (jam).";
        QTest::newRow("out of order, twice")
            << "%2 then %1, %2 again" << QStringList{QStringLiteral("a"), QStringLiteral("b")}
            << "b then a, b again";
        QTest::newRow("a name with a placeholder")
            << "\"%1\" is paused%2" << QStringList{QStringLiteral("%2"), QStringLiteral("")}
            << "\"%2\" is paused";
        QTest::newRow("ten and more")
            << "%10 %1 %11" << QStringList{QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("3"),
                                           QStringLiteral("4"),  QStringLiteral("5"), QStringLiteral("6"),
                                           QStringLiteral("7"),  QStringLiteral("8"), QStringLiteral("9"),
                                           QStringLiteral("ten")}
            << "ten 1 %11";
        QTest::newRow("no name for it")
            << "%1 and %3, 100%" << QStringList{QStringLiteral("x")} << "x and %3, 100%";
        QTest::newRow("not a placeholder") << "%0 %n %" << QStringList{QStringLiteral("x")} << "%0 %n %";
    }
    void aReasonsNamesFillTheProgramsSentence() {
        QFETCH(QString, sentence);
        QFETCH(QStringList, names);
        QFETCH(QString, filled);
        QCOMPARE(toolkit::PrintFailure(toolkit::PrintReason::Paused, names).fill(sentence), filled);
    }

    // Whatever a handler lets pass is reported in one box naming the command and saying what
    // happened, and runHandler returns: the exception goes no further, and the next handler runs
    // as usual with no box.
    void unhandledFailureIsReportedAndTheProgramGoesOn_data() {
        QTest::addColumn<int>("thrown");
        QTest::addColumn<QString>("said");
        QTest::newRow("a failure") << 0 << "The picture is missing.";
        QTest::newRow("out of memory") << 1 << "There was not enough memory.";
        QTest::newRow("another exception") << 2 << "the disk went away";
    }
    void unhandledFailureIsReportedAndTheProgramGoesOn() {
        QFETCH(int, thrown);
        QFETCH(QString, said);
        testing::MessageBoxAnswerer answerer;
        bool escaped = false;
        try {
            toolkit::runHandler(QStringLiteral("Dipole"), [thrown] {
                if (thrown == 0)
                    throw toolkit::Failure(QStringLiteral("The picture is missing."));
                if (thrown == 1)
                    throw std::bad_alloc();
                throw std::runtime_error("the disk went away");
            });
        } catch (...) {
            escaped = true;
        }
        QVERIFY2(!escaped, "the exception left runHandler");
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.seen().title, QStringLiteral("Zeltrop"));
        QCOMPARE(answerer.seen().text, QStringLiteral("Dipole could not be completed.\n\n") + said);
        QCOMPARE(answerer.seen().informativeText, QStringLiteral("Zeltrop goes on running."));
        QCOMPARE(answerer.seen().icon, QMessageBox::Warning);

        int ran = 0;
        toolkit::runHandler(QStringLiteral("Calculate"), [&] { ++ran; });
        QCOMPARE(ran, 1);
        QCOMPARE(answerer.count(), 1);
        QVERIFY(!toolkit::terminationRequested());
    }

    // The command line of a program the toolkit knows nothing of: its own options answered and
    // documented as it declares them, a switch handed back, Qt's options handed on with each value
    // a word of its own, anything else refused with status 2 in one line naming it.
    void commandLineIsReadAsTheProgramDeclaresIt_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status"); // -1: the program goes on
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("qt");
        QTest::addColumn<QStringList>("switches");
        const QString help = QStringLiteral("help");
        const QString licence = QStringLiteral("GPL-3.0-or-later\n");
        auto row = [](const char* name, std::initializer_list<const char*> arguments, int status,
                      const QString& answer, std::initializer_list<const char*> qt,
                      std::initializer_list<const char*> switches) {
            auto list = [](std::initializer_list<const char*> words) {
                QStringList strings;
                for (const char* word : words)
                    strings.append(QString::fromUtf8(word));
                return strings;
            };
            QTest::newRow(name) << list(arguments) << status << answer << list(qt) << list(switches);
        };
        row("nothing", {}, -1, {}, {"oscillon"}, {});
        row("the help", {"--help"}, 0, help, {}, {});
        row("the help by its letter", {"-h"}, 0, help, {}, {});
        row("the help after one dash", {"-help"}, 0, help, {}, {});
        row("an answer of the program's own", {"--licence"}, 0, licence, {}, {});
        row("the first answer asked for", {"--licence", "--help"}, 0, licence, {}, {});
        row("the help before an argument", {"stray", "-h"}, 0, help, {}, {});
        row("a switch, not handed to Qt", {"--quiet", "-platform", "offscreen"}, -1, {},
            {"oscillon", "-platform", "offscreen"}, {"quiet"});
        row("a switch given twice", {"-q", "--quiet"}, -1, {}, {"oscillon"}, {"quiet"});
        row("a value after =, split", {"--platform=offscreen"}, -1, {},
            {"oscillon", "-platform", "offscreen"}, {});
        row("one dash and =", {"-platform=offscreen"}, -1, {}, {"oscillon", "-platform", "offscreen"}, {});
        row("a value holding =", {"-qwindowtitle=a=b"}, -1, {}, {"oscillon", "-qwindowtitle", "a=b"}, {});
        row("-style=, split too", {"-style=fusion"}, -1, {}, {"oscillon", "-style", "fusion"}, {});
        row("a value beginning with a dash", {"-qwindowtitle", "-x"}, -1, {},
            {"oscillon", "-qwindowtitle", "-x"}, {});
        row("Qt's switch after two dashes", {"--reverse"}, -1, {}, {"oscillon", "-reverse"}, {});
        row("an unknown option", {"--bogus"}, 2, {}, {}, {});
        row("an unknown option after the help", {"--help", "--bogus"}, 2, {}, {}, {});
        row("letters run together", {"-hq"}, 2, {}, {}, {});
        row("a value for a switch", {"--quiet=yes"}, 2, {}, {}, {});
        row("a value for Qt's switch", {"-reverse=yes"}, 2, {}, {}, {});
        row("Qt's option without its value", {"-display"}, 2, {}, {}, {});
        row("an argument", {"stray"}, 2, {}, {}, {});
        row("an argument after --", {"--", "-h"}, 2, {}, {}, {});
    }
    void commandLineIsReadAsTheProgramDeclaresIt() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, answer);
        QFETCH(QStringList, qt);
        QFETCH(QStringList, switches);
        toolkit::ProgramDescription program;
        program.command = QStringLiteral("oscillon");
        program.summary = [] { return QStringLiteral("An oscillator."); };
        program.manualPage = QStringLiteral("oscillon(7)");
        toolkit::ProgramOption helpOption{QStringLiteral("h"),
                                          QStringLiteral("help"),
                                          [] { return QStringLiteral("show this help"); },
                                          true,
                                          {}};
        toolkit::ProgramOption licence{QString(), QStringLiteral("licence"),
                                       [] { return QStringLiteral("show the licence"); }, false,
                                       [] { return QStringLiteral("GPL-3.0-or-later\n"); }};
        toolkit::ProgramOption quiet{QStringLiteral("q"),
                                     QStringLiteral("quiet"),
                                     [] { return QStringLiteral("say less"); },
                                     false,
                                     {}};
        program.options = {helpOption, licence, quiet};

        std::vector<QByteArray> words{"oscillon"};
        for (const QString& argument : arguments)
            words.push_back(argument.toLocal8Bit());
        std::vector<const char*> argv;
        argv.reserve(words.size());
        for (const QByteArray& word : words)
            argv.push_back(word.constData());
        CapturedOutput out(stdout);
        CapturedOutput err(stderr);
        toolkit::CommandLine read =
            toolkit::readCommandLine(static_cast<int>(argv.size()), argv.data(), program);
        const QString written = out.text();
        const QString refused = err.text();

        QCOMPARE(read.endStatus.value_or(-1), status);
        if (status == 2) {
            QVERIFY2(written.isEmpty(), qPrintable(written));
            QVERIFY2(refused.startsWith(QStringLiteral("oscillon: ")) && refused.count(u'\n') == 1 &&
                         refused.endsWith(u'\n'),
                     qPrintable(refused));
            return;
        }
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        QCOMPARE(read.qt.words(), qt);
        QCOMPARE(read.switches, switches);
        if (answer != QStringLiteral("help")) {
            QCOMPARE(written, answer);
            return;
        }
        // The help: the usage, the summary, each option's names in a column as wide as the
        // widest with its line after them, and where more is written.
        QVERIFY2(written.startsWith(QStringLiteral("Usage: oscillon ")), qPrintable(written));
        const QStringList lines = written.split(u'\n');
        QCOMPARE(lines.value(1), QStringLiteral("An oscillator."));
        for (const QString& line : {QStringLiteral("  -h, --help     show this help"),
                                    QStringLiteral("      --licence  show the licence"),
                                    QStringLiteral("  -q, --quiet    say less")})
            QVERIFY2(lines.contains(line), qPrintable(written));
        QVERIFY2(written.endsWith(QStringLiteral("see oscillon(7).\n")), qPrintable(written));
    }

    // A figure wider than its control keeps its leading digits on screen and on paper: drawn
    // smaller, down to 12 points, and beyond that cut at its end with an ellipsis. Widths: the
    // label has 145 pixels, the field about 185 for its text, and a digit at 24 points is about
    // 18 pixels wide.
    void aFigureIsNeverCutIntoAnotherNumber_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("shown");
        const int label = int(toolkit::Kind::Label);
        const int field = int(toolkit::Kind::TextBox);
        auto row = [](const char* name, int kind, const char* figure, Shown shown) {
            QTest::newRow(name) << kind << QString::fromLatin1(figure) << int(shown);
        };
        row("label, a length that fits", label, "1.597", Shown::AtLayoutSize);
        row("label, eight integer digits", label, "23400000.000", Shown::Fitted);
        row("label, thirteen digits", label, "5616000000000.000", Shown::Fitted);
        row("label, too long for any size", label, "2340000000000000000000.000", Shown::Elided);
        row("field, a frequency that fits", field, "146.52", Shown::AtLayoutSize);
        row("field, trailing zeros", field, "146.52000000", Shown::Fitted);
        row("field, a point near the front", field, "7.0740000000", Shown::Fitted);
        row("field, too long for any size", field, "146.5200000000000000000000001", Shown::Elided);
    }

    void aFigureIsNeverCutIntoAnotherNumber() {
        QFETCH(int, kind);
        QFETCH(QString, figure);
        QFETCH(int, shown);
        FigureWindow w{toolkit::Kind(kind)};
        QWidget& control = *w.control;
        const int layoutPixels = toolkit::pointsToPixels(24);
        w.put(QStringLiteral("1.597"));
        w.put(figure);

        // On screen: no letter touches the edge the text is clipped at (a line edit clips inside
        // its one-pixel frame).
        const int clip = qobject_cast<toolkit::TextBox*>(&control) ? 1 : 0;
        const QRect area = control.rect().adjusted(clip, clip, -clip, -clip);
        const QRect ink = inkOf(rendered(control), area);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() > area.left() && ink.right() < area.right(),
                 qPrintable(QStringLiteral("ink from x=%1 to x=%2 in %3 pixels")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(control.width())));
        // and all of a figure shown whole is on screen: its ink is as wide as the figure is in the
        // font it is drawn in, less the bearings of its first and last digit.
        if (Shown(shown) != Shown::Elided) {
            const qreal advance = QFontMetricsF(control.font()).horizontalAdvance(figure);
            QVERIFY2(ink.width() >= advance - 6 && ink.width() <= advance + 1,
                     qPrintable(
                         QStringLiteral("ink %1 pixels wide, the figure %2").arg(ink.width()).arg(advance)));
        }

        // As text on paper (which pdftotext reads whether it shows or not): the whole figure, or
        // its leading characters and an ellipsis, at a size between the smallest and the layout's.
        const QString printed = printedText(w.window);
        if (Shown(shown) == Shown::Elided) {
            QVERIFY2(printed.endsWith(QChar(0x2026)), qPrintable(printed));
            const QString kept = printed.chopped(1);
            QVERIFY2(kept.size() >= 10 && figure.startsWith(kept), qPrintable(printed));
            QCOMPARE(control.font().pixelSize(), toolkit::SmallestPixelSize);
        } else {
            QCOMPARE(printed, figure);
            if (Shown(shown) == Shown::AtLayoutSize)
                QCOMPARE(control.font().pixelSize(), layoutPixels);
            else {
                const QFont drawn = control.font();
                const bool tighter = drawn.letterSpacingType() == QFont::PercentageSpacing &&
                                     drawn.letterSpacing() >= 85.0 && drawn.letterSpacing() < 100.0;
                QVERIFY2((drawn.pixelSize() < layoutPixels || tighter) && drawn.pixelSize() <= layoutPixels &&
                             drawn.pixelSize() >= toolkit::SmallestPixelSize,
                         qPrintable(drawn.toString()));
            }
        }
        // A figure that fits, put after it, is drawn at the layout's size again; in the field
        // exactly as a line edit draws it.
        w.put(QStringLiteral("146.52"));
        QCOMPARE(control.font().pixelSize(), layoutPixels);
        QCOMPARE(control.font().letterSpacing(), 0.0);
        QCOMPARE(printedText(w.window), QStringLiteral("146.52"));
        if (auto* box = qobject_cast<toolkit::TextBox*>(&control)) {
            QLineEdit plain(&w.window);
            plain.setFont(toolkit::layoutFont(24));
            plain.setAlignment(box->alignment());
            plain.setGeometry(box->geometry());
            plain.setText(QStringLiteral("146.52"));
            QCOMPARE(rendered(*box), rendered(plain));
        }
    }

    // A caption wider than its button or option (a translation) is fitted as a figure is: its
    // letters set closer, then smaller, down to the layouts' smallest size, never below.
    void captionsOfButtonsAndOptionsAreFittedAsFiguresAre_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("shown");
        const int standard = int(toolkit::Kind::StandardButton);
        const int graphical = int(toolkit::Kind::GraphicalButton);
        const int option = int(toolkit::Kind::OptionButton);
        auto row = [](const char* name, int kind, int width, double points, const char* caption,
                      Shown shown) {
            QTest::newRow(name) << kind << width << points << QString::fromUtf8(caption) << int(shown);
        };
        row("button, fits", standard, 2295, 18, "Calculate", Shown::AtLayoutSize);
        row("button, a little tighter", standard, 2295, 18, "Calculate them", Shown::Fitted);
        row("button, smaller", standard, 2295, 18, "Calculate them now", Shown::Fitted);
        row("button, too long for any size", standard, 2295, 18, "Calculate the lengths of the antenna",
            Shown::Elided);
        row("graphical button, fits", graphical, 1815, 13.5, "Dipole", Shown::AtLayoutSize);
        row("graphical button, smaller", graphical, 1815, 13.5, "Dipolantenne (V)", Shown::Fitted);
        row("option, fits", option, 2775, 13.5, "Calculate in Feet", Shown::AtLayoutSize);
        row("option, smaller", option, 2775, 13.5, "Calculate in decimal Feet", Shown::Fitted);
        row("option, too long for any size", option, 2775, 13.5, "Berechnung in Dezimal-Fuß", Shown::Elided);
    }
    void captionsOfButtonsAndOptionsAreFittedAsFiguresAre() {
        QFETCH(int, kind);
        QFETCH(int, widthTwips);
        QFETCH(double, points);
        QFETCH(QString, caption);
        QFETCH(int, shown);
        const std::u16string text = caption.toStdU16String();
        const toolkit::ControlSpec spec{
            u"Control",        toolkit::Kind(kind),    text, 0, 0, widthTwips, 615, points,
            toolkit::Standard, toolkit::Align::Centre, 0};
        QWidget window;
        window.resize(800, 600);
        toolkit::buildControls(window, std::span(&spec, 1));
        auto* control = window.findChild<QWidget*>(QStringLiteral("Control"));
        QVERIFY(control != nullptr);
        const auto* optionButton = qobject_cast<toolkit::OptionButton*>(control);
        const int room = optionButton ? optionButton->captionWidth() : control->width() - 8;
        const QFont drawn = control->font();
        const qreal across = QFontMetricsF(drawn).horizontalAdvance(caption);
        const int layoutPixels = toolkit::layoutFont(points).pixelSize();
        const QString said =
            QStringLiteral("%1: %2 px for %3 px").arg(drawn.toString()).arg(across).arg(room);
        switch (Shown(shown)) {
        case Shown::AtLayoutSize:
            QVERIFY2(drawn.pixelSize() == layoutPixels && drawn.letterSpacing() == 0.0, qPrintable(said));
            break;
        case Shown::Fitted:
            QVERIFY2(across <= room && drawn.pixelSize() >= toolkit::SmallestPixelSize, qPrintable(said));
            QVERIFY2(drawn.pixelSize() < layoutPixels || drawn.letterSpacing() >= 85.0, qPrintable(said));
            break;
        case Shown::Elided: // set at the smallest size and still too wide: its translator shortens it
            QVERIFY2(drawn.pixelSize() == toolkit::SmallestPixelSize && across > room, qPrintable(said));
            break;
        }
    }

    // What the user types into a text box stays theirs: at the layout's size, scrolling as a
    // line edit does, even after the program had put a long text there.
    void typingIntoATextBoxScrollsAsALineEdit() {
        FigureWindow w{toolkit::Kind::TextBox};
        auto& box = static_cast<toolkit::TextBox&>(*w.control);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        box.setText(QStringLiteral("146.5200000000000000000000001"));
        QCOMPARE(box.cursorPosition(), 0);
        QVERIFY(box.font().pixelSize() < toolkit::pointsToPixels(24));
        box.setFocus();
        box.end(false);
        QTest::keyClicks(&box, QStringLiteral("23"));
        QCOMPARE(box.text(), QStringLiteral("146.520000000000000000000000123"));
        QCOMPARE(box.font(), box.layoutFont());
        QCOMPARE(box.cursorPosition(), box.text().size());
    }

    // A letter typed with Alt or Meta is a key for the window, never part of the text; AltGr
    // (Ctrl+Alt on some keyboards) and plain letters type as ever.
    void windowKeysTypeNothingIntoATextBox_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Alt+C") << int(Qt::AltModifier) << "7.1";
        QTest::newRow("Alt+Shift+C") << int(Qt::AltModifier | Qt::ShiftModifier) << "7.1";
        QTest::newRow("Meta+C") << int(Qt::MetaModifier) << "7.1";
        QTest::newRow("AltGr as Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier) << "7.1c";
        QTest::newRow("no modifier") << int(Qt::NoModifier) << "7.1c";
    }
    void windowKeysTypeNothingIntoATextBox() {
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        FigureWindow w{toolkit::Kind::TextBox};
        auto& box = static_cast<toolkit::TextBox&>(*w.control);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("7.1"));
        QTest::keyClick(&box, Qt::Key_C, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box.text(), typed);
    }

    // Enter presses a focused command button as Space does: once, when the key comes up, and not
    // again for the key's repeats, which a box the click opens would otherwise take as its answer.
    void enterPressesAFocusedButtonOnceTheKeyIsUp_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("graphical");
        QTest::newRow("Return, a standard button") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter, a standard button") << int(Qt::Key_Enter) << false;
        QTest::newRow("Return, a graphical button") << int(Qt::Key_Return) << true;
    }
    void enterPressesAFocusedButtonOnceTheKeyIsUp() {
        QFETCH(int, key);
        QFETCH(bool, graphical);
        FigureWindow w{graphical ? toolkit::Kind::GraphicalButton : toolkit::Kind::StandardButton};
        auto& button = static_cast<toolkit::CommandButton&>(*w.control);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        button.setFocus();
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyPress(&button, Qt::Key(key), keypad);
        QVERIFY(button.isDown());
        QCOMPARE(clicks.count(), 0);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent up(QEvent::KeyRelease, key, keypad, QString(), true);
            QApplication::sendEvent(&button, &up);
            QKeyEvent down(QEvent::KeyPress, key, keypad, QString(), true);
            QApplication::sendEvent(&button, &down);
        }
        QCOMPARE(clicks.count(), 0);
        QTest::keyRelease(&button, Qt::Key(key), keypad);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!button.isDown());
        // Enter with Ctrl is no press.
        QTest::keyClick(&button, Qt::Key(key), keypad | Qt::ControlModifier);
        QCOMPARE(clicks.count(), 1);
    }

    // A selectable label's caption is selected whole with a click, offered to the desktop's
    // selection, and read as selectable text; a caption painted out, or emptied, is not.
    void aSelectableCaptionIsSelectedWhole() {
        FigureWindow w{toolkit::Kind::Label};
        auto& label = static_cast<toolkit::Label&>(*w.control);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        label.setCaption(QStringLiteral("1.597"));
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(read != nullptr);
        QVERIFY(!read->state().selectableText);
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(!label.isSelected());
        label.setSelectable(true);
        QVERIFY(read->state().selectableText);
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.isSelected());
        int start = -1;
        int end = -1;
        read->textInterface()->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(label.spokenText().size())));
        if (QGuiApplication::clipboard()->supportsSelection())
            QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("1.597"));
        label.setCaption(QStringLiteral("1.677"));
        QVERIFY(!label.isSelected());
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(label.isSelected());
        label.setForeColor(label.backColor());
        QVERIFY(!label.isSelected());
        QVERIFY(!read->state().selectableText);
        QTest::mouseClick(&label, Qt::LeftButton);
        QVERIFY(!label.isSelected());
    }

    // The role each of our controls has for a screen reader: a window is a frame with its caption
    // for a title, the picture box an image, an option a radio button, a label static text.
    void screenReadersGetEachControlsRole() {
        toolkit::Form form(QStringLiteral("Small"), toolkit::WindowOrange, 3000, 1500, SmallLayout);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Small"));
        const std::pair<const char*, QAccessible::Role> roles[] = {
            {"Picture1", QAccessible::Graphic},
            {"Option1", QAccessible::RadioButton},
            {"Label1", QAccessible::StaticText},
            {"Command1", QAccessible::Button},
        };
        for (const auto& [name, role] : roles)
            QCOMPARE(QAccessible::queryAccessibleInterface(&form.control<QWidget>(QString::fromLatin1(name)))
                         ->role(),
                     role);
    }

    // A label is read as text: its caption, or the reading given to it while it has one.
    void labelReadsItsCaptionOrItsReading() {
        toolkit::Form form(QStringLiteral("Small"), toolkit::WindowOrange, 3000, 1500, SmallLayout);
        toolkit::Label& label = form.label(QStringLiteral("Label1"));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&label)->textInterface();
        QVERIFY(text);
        auto read = [text] { return text->text(0, text->characterCount()); };
        QCOMPARE(read(), QStringLiteral("Feet"));
        struct Step {
            const char* caption; // null: leave the caption
            const char* reading; // null: leave the reading; "-": take it away
            const char* heard;
        };
        const Step steps[] = {
            {"Inches", nullptr, "Inches"},
            {nullptr, "1.597 inches", "1.597 inches"},
            {"2", nullptr, "1.597 inches"}, // the reading holds while it is given
            {nullptr, "-", "2"},
            {nullptr, "", ""},
            {"3", nullptr, ""},
        };
        for (const Step& step : steps) {
            if (step.caption)
                label.setCaption(QString::fromLatin1(step.caption));
            if (step.reading)
                label.setReading(qstrcmp(step.reading, "-") == 0 ? QString()
                                                                 : QString::fromLatin1(step.reading));
            QCOMPARE(read(), QString::fromLatin1(step.heard));
            QCOMPARE(text->characterCount(), int(qstrlen(step.heard)));
        }
        QCOMPARE(label.caption(), QStringLiteral("3")); // the eye still sees the caption
    }

    // Painted in its own back colour a label is hidden from screen readers, shown again when
    // its colours differ.
    void paintedOutLabelIsHidden() {
        toolkit::Form form(QStringLiteral("Small"), toolkit::WindowOrange, 3000, 1500, SmallLayout);
        form.show();
        toolkit::Label& label = form.label(QStringLiteral("Label1"));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(!heard->state().invisible);
        label.setForeColor(toolkit::WindowOrange);
        QVERIFY(!heard->state().invisible); // orange on button face still shows
        label.setBackColor(toolkit::WindowOrange);
        QVERIFY(heard->state().invisible);
        label.setForeColor(toolkit::ButtonText);
        QVERIFY(!heard->state().invisible);
    }

    // Choosing an option through the action interface, as assistive tools do, is a click: the
    // handler bound to the click runs, also for the option already chosen.
    void optionChosenThroughItsActionIsClicked() {
        toolkit::Form form(QStringLiteral("Small"), toolkit::WindowOrange, 3000, 1500, SmallLayout);
        toolkit::OptionButton& option = form.option(QStringLiteral("Option1"));
        int clicks = 0;
        QObject::connect(&option, &QAbstractButton::clicked, [&] { ++clicks; });
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&option);
        QAccessibleActionInterface* actions = heard->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        QCOMPARE(heard->text(QAccessible::Name),
                 QStringLiteral("Feet")); // its caption, without a name of its own
        QVERIFY(heard->state().checkable);
        QVERIFY(!heard->state().checked);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicks, 1);
        QVERIFY(option.isChecked());
        QVERIFY(heard->state().checked);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(clicks, 2);
        QVERIFY(option.isChecked());
        // The other option, chosen the same way, clears this one.
        QAccessible::queryAccessibleInterface(&form.option(QStringLiteral("Option2")))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form.option(QStringLiteral("Option2")).isChecked());
        QVERIFY(!option.isChecked());
        QVERIFY(!heard->state().checked);
    }

    // A handle is a row of its table only by name and kind: a command button is either kind of
    // button row, and a name the table lacks, or a row of another kind, is none. On the built
    // window it reaches the control of its row; one whose row is missing is a failure.
    void handlesAreTheirTablesRows() {
        using FormLabel = toolkit::Handle<toolkit::Form, toolkit::Label>;
        using FormButton = toolkit::Handle<toolkit::Form, toolkit::CommandButton>;
        using FormOption = toolkit::Handle<toolkit::Form, toolkit::OptionButton>;
        QVERIFY(toolkit::isRowOf(FormLabel{u"Label1"}, SmallLayout));
        QVERIFY(toolkit::isRowOf(FormButton{u"Command1"}, SmallLayout));
        QVERIFY(toolkit::isRowOf(FormOption{u"Option2"}, SmallLayout));
        QVERIFY(!toolkit::isRowOf(FormButton{u"Label1"}, SmallLayout));
        QVERIFY(!toolkit::isRowOf(FormButton{u"Option1"}, SmallLayout));
        QVERIFY(!toolkit::isRowOf(FormLabel{u"Label"}, SmallLayout));
        QVERIFY(!toolkit::isRowOf(FormLabel{u"Label12"}, SmallLayout));
        static_assert(toolkit::isRowOf(FormLabel{u"Label1"}, SmallLayout), "checked while compiling too");

        toolkit::Form form(QStringLiteral("Small"), toolkit::WindowOrange, 3000, 1500, SmallLayout);
        QCOMPARE(&FormLabel{u"Label1"}.in(form), &form.label(QStringLiteral("Label1")));
        QCOMPARE(&FormOption{u"Option2"}.in(form), &form.option(QStringLiteral("Option2")));
        QVERIFY_THROWS_EXCEPTION(toolkit::Failure, FormLabel{u"Label12"}.in(form));
    }

    // A box that tells is an alert, even with a way on of its own, one that asks a dialog; both
    // named by their title and read by their prompt.
    void messageBoxesAreAlertsOrDialogs_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("offer"); // a button of its own besides, that takes another way on
        QTest::addColumn<int>("role");
        QTest::newRow("OK only") << int(QMessageBox::NoIcon) << int(QMessageBox::Ok) << false
                                 << int(QAccessible::AlertMessage);
        QTest::newRow("a warning") << int(QMessageBox::Warning) << int(QMessageBox::Ok) << false
                                   << int(QAccessible::AlertMessage);
        QTest::newRow("a warning that offers another way")
            << int(QMessageBox::Warning) << int(QMessageBox::Ok) << true << int(QAccessible::AlertMessage);
        QTest::newRow("Yes and No") << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No)
                                    << false << int(QAccessible::Dialog);
        QTest::newRow("OK and Cancel")
            << int(QMessageBox::NoIcon) << int(QMessageBox::Ok | QMessageBox::Cancel) << false
            << int(QAccessible::Dialog);
    }
    void messageBoxesAreAlertsOrDialogs() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(bool, offer);
        QFETCH(int, role);
        QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Title..."), QStringLiteral("The prompt"),
                        QMessageBox::StandardButtons(buttons));
        if (offer)
            box.addButton(QStringLiteral("Save as PDF"), QMessageBox::AcceptRole);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(int(heard->role()), role);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Title..."));
        // The prompt is read once, from the box's label: given again as the description, a screen
        // reader says it twice.
        QCOMPARE(heard->text(QAccessible::Description), QString());
        int prompts = 0;
        for (int i = 0; i < heard->childCount(); ++i)
            if (heard->child(i)->role() == QAccessible::StaticText &&
                heard->child(i)->text(QAccessible::Name) == QStringLiteral("The prompt"))
                ++prompts;
        QCOMPARE(prompts, 1);
    }

    // News reaches a screen reader as a notification of the window, shown anew for each piece of
    // news, however often the same words come; the eye sees nothing of it and it takes no focus.
    void newsIsANotificationShownAnewEachTime() {
        toolkit::HeardNews news;
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = window.grab().toImage();
        toolkit::announce(window, QStringLiteral("Length A 1.597 feet"));
        toolkit::announce(window, QStringLiteral("Lengths cleared"));
        toolkit::announce(window, QStringLiteral("Lengths cleared"));
        QCOMPARE(news.take(),
                 QStringList({QStringLiteral("Length A 1.597 feet"), QStringLiteral("Lengths cleared"),
                              QStringLiteral("Lengths cleared")}));
        const QList<toolkit::Announcement*> told = window.findChildren<toolkit::Announcement*>();
        QCOMPARE(told.size(), 1);
        QVERIFY(told.front()->size().isEmpty());
        QCOMPARE(told.front()->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(told.front());
        QCOMPARE(heard->role(), QAccessible::Notification);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Lengths cleared"));
        QCOMPARE(window.grab().toImage(), before);
    }
    // A window that is not on show tells nothing, and gains nothing.
    void aHiddenWindowTellsNoNews() {
        toolkit::HeardNews news;
        QWidget window;
        toolkit::announce(window, QStringLiteral("Length A 1.597 feet"));
        QVERIFY(news.take().isEmpty());
        QVERIFY(!window.findChild<toolkit::Announcement*>());
    }

    void resumeNextSkipsOnlyTheFailingStep() {
        int done = 0;
        QVERIFY(toolkit::resumeNext([&] { ++done; }));
        QVERIFY(!toolkit::resumeNext([&] {
            throw toolkit::Failure(QStringLiteral("x"));
            ++done;
        }));
        QCOMPARE(done, 1);
    }
};

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
