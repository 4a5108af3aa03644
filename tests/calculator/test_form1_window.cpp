// The calculator window as built and started: its layout, its start state, what it looks like,
// and what a missing or unreadable quarter-wave diagram does at start.

#include "../layout_check.h"
#include "calculator_fixture.h"

#include "app/program.h"
#include "calculator/form1.h"
#include "sheet/form2.h"
#include "toolkit/colour.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using calculator::Form1;
using sheet::Form2;

namespace {

// What start-up has set by the time it reads the first diagram: the four variables and the
// type buttons' colours.
void checkStateBeforeTheDiagram(const Form1& form) {
    QCOMPARE(form.UnitFactor, qint16(1));
    QCOMPARE(form.WaveFactor, qint16(1));
    QCOMPARE(form.ZeroText, QStringLiteral("0"));
    QCOMPARE(form.LastInput, QStringLiteral("0"));
    QCOMPARE(form.button(QStringLiteral("Quarter")).backColor(), toolkit::SelectedGreen);
    QCOMPARE(form.button(QStringLiteral("Dipole")).backColor(), toolkit::UnselectedGrey);
}

QColor pixelAt(const QImage& image, int xTwips, int yTwips) {
    return image.pixelColor(toolkit::twipsToPixels(xTwips), toolkit::twipsToPixels(yTwips));
}

} // namespace

class TestForm1Window : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { app::installProgram(*qApp); }

    void builtFromItsTable() {
        testing::Calculator started;
        Form1& form = started.form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Velcario"));
        QCOMPARE(form.size(), QSize(721, 533)); // 10815 x 7995 twips
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.palette().color(QPalette::Window), QColor(240, 122, 66));
        QVERIFY(!form.windowIcon().isNull());
        testing::checkBuiltFromTable(form, calculator::form1Layout());
        // A few settings worth stating on their own.
        QCOMPARE(form.label(QStringLiteral("Label6")).caption(), QStringLiteral("Lenth of Radial B-D in "));
        QCOMPARE(form.label(QStringLiteral("Label5")).caption(), QStringLiteral("Lenth of Radial A in"));
        QCOMPARE(form.textBox(QStringLiteral("Text1")).maxLength(), std::numeric_limits<int>::max());
    }

    void everyFixedCaptionFits() {
        testing::Calculator started;
        testing::checkCaptionsFit(started.form(), calculator::form1Layout());
        // The unit word that Inches writes fits its label too.
        toolkit::Label& unit = started.form().label(QStringLiteral("Label8"));
        unit.setCaption(QStringLiteral("Inches"));
        QVERIFY(QFontMetricsF(unit.font()).horizontalAdvance(unit.caption()) <= unit.width());
    }

    // Installed, the icon is the desktop theme's under the menu entry's id, drawn by the theme at
    // any size; the 32-pixel picture is the theme's at its own size and the built-in one otherwise.
    void windowIconFromTheDesktopTheme() {
        const QIcon builtIn(QStringLiteral(":/builtin/zeltrop.ico"));
        const QImage designed = builtIn.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        // A theme of the test's own holding the icon as installed.
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QString apps = themes.filePath(QStringLiteral("hicolor/32x32/apps"));
        QVERIFY(QDir().mkpath(apps));
        QFile index(themes.filePath(QStringLiteral("hicolor/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                    "[32x32/apps]\nSize=32\nContext=Applications\nType=Fixed\n");
        index.close();
        const QString icon = app::desktopId() + QStringLiteral(".png");
        QVERIFY(QFile::copy(QStringLiteral(ZELTROP_ICONS "/hicolor/32x32/apps/") + icon, apps + u'/' + icon));
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        app::installProgram(*qApp);
        // A theme's icon follows the theme: what it is now is read before the theme changes.
        const QString installedName = QApplication::windowIcon().name();
        const QImage installedAt32 =
            QApplication::windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        // Without the program installed: the built-in picture.
        QIcon::setThemeSearchPaths({themes.filePath(QStringLiteral("none"))});
        app::installProgram(*qApp);
        const QString notInstalledName = QApplication::windowIcon().name();
        const QImage notInstalledAt32 =
            QApplication::windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
        app::installProgram(*qApp);

        QCOMPARE(installedName, app::desktopId());
        QCOMPARE(installedAt32, designed);
        QVERIFY(notInstalledName.isEmpty());
        QCOMPARE(notInstalledAt32, designed);
    }

    void startState() {
        testing::Calculator started;
        Form1& form = started.form();
        checkStateBeforeTheDiagram(form);
        QVERIFY(form.option(QStringLiteral("Option1")).isChecked());
        QVERIFY(!form.option(QStringLiteral("Option2")).isChecked());
        QCOMPARE(form.label(QStringLiteral("Label8")).caption(), QStringLiteral("Feet"));
        QCOMPARE(form.label(QStringLiteral("Label9")).caption(), QStringLiteral("Feet"));
        QVERIFY(form.textBox(QStringLiteral("Text1")).text().isEmpty());
        QVERIFY(form.label(QStringLiteral("Label3")).caption().isEmpty());
        QVERIFY(form.label(QStringLiteral("Label4")).caption().isEmpty());
        QCOMPARE(form.label(QStringLiteral("Label6")).backColor(), toolkit::ButtonFace);
        QCOMPARE(form.label(QStringLiteral("Label6")).foreColor(), toolkit::ButtonText);
        QTRY_COMPARE(QApplication::focusWidget(), &form.textBox(QStringLiteral("Text1")));
        QCOMPARE(form.pictureBox(QStringLiteral("Picture1")).picture().size(), QSize(384, 376));

        // The sheet exists, hidden, holding the same diagram.
        QVERIFY(Form2::exists());
        Form2& sheet = Form2::instance();
        QVERIFY(!sheet.isVisible());
        const QImage diagram =
            toolkit::readPicture(QStringLiteral("2m.jpg")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(form.pictureBox(QStringLiteral("Picture1"))
                     .picture()
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 diagram);
        QCOMPARE(sheet.pictureBox(QStringLiteral("Picture1"))
                     .picture()
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
                 diagram);
        QVERIFY(QApplication::topLevelWidgets().contains(&sheet));
        QCOMPARE(&Form2::instance(), &sheet); // one shared instance
    }

    void looksAsLaidOut() {
        testing::Calculator started;
        const QImage shot = started.form().grab().toImage();
        QCOMPARE(shot.size(), QSize(721, 533));
        const QColor orange(240, 122, 66);
        const QColor face = QApplication::palette().color(QPalette::Button);
        QCOMPARE(pixelAt(shot, 60, 7900), orange);             // the window itself, bottom-left corner
        QCOMPARE(pixelAt(shot, 4920 - 60, 1000), orange);      // between the two halves
        QCOMPARE(pixelAt(shot, 120 + 60, 360 + 60), orange);   // the instruction line
        QCOMPARE(pixelAt(shot, 5880 + 60, 1440 + 60), orange); // the credit label
        QCOMPARE(pixelAt(shot, 5760 + 90, 840 + 90), QColor(0, 255, 0));     // Quarter Wave, chosen
        QCOMPARE(pixelAt(shot, 7920 + 90, 840 + 90), QColor(224, 224, 224)); // Dipole
        QCOMPARE(pixelAt(shot, 480 + 60, 1080 + 60), face);                  // "Enter Frequency in Mhz"
        QCOMPARE(pixelAt(shot, 1440 + 60, 4560 + 60), face);                 // value label of length A
        QCOMPARE(pixelAt(shot, 120 + 30, 5520 + 30), face);                  // caption of length B-D
        QCOMPARE(pixelAt(shot, 1080 + 2775 - 60, 3120 + 60), face);          // the feet option
        // The diagram is drawn inside the picture box: its white paper and dark wires.
        QCOMPARE(pixelAt(shot, 4920 + 100, 2040 + 600), QColor(Qt::white));
    }

    void missingOrUnreadableDiagramAtStart_data() { testing::addBadPictureRows({QStringLiteral("2m.jpg")}); }

    void missingOrUnreadableDiagramAtStart() {
        const testing::BadPictureRow bad = testing::currentBadPicture();
        if (testing::readableAnyway(bad.kind))
            QSKIP("permissions do not stop root from reading a file");
        testing::WorkingFolder folder(false);
        QVERIFY(bad.make(folder.filePath(bad.name)));

        testing::Calculator started({.ownFolder = false});
        // The message says what failed, where and why, and the program goes on.
        const testing::SeenMessageBox& failure = started.startFailure();
        QVERIFY(failure.seen);
        QCOMPARE(failure.title, QStringLiteral("Zeltrop"));
        QVERIFY2(failure.text.contains(QStringLiteral("\"2m.jpg\"")), qPrintable(failure.text));
        QVERIFY2(failure.text.contains(QDir::toNativeSeparators(QDir::currentPath())),
                 qPrintable(failure.text));
        QVERIFY2(failure.text.contains(bad.reason), qPrintable(failure.text));
        QVERIFY(started.form().isVisible());

        // Start-up stopped at the first picture: what came before it stands, the sheet is not
        // made by it.
        Form1& form = started.form();
        checkStateBeforeTheDiagram(form);
        QVERIFY(form.pictureBox(QStringLiteral("Picture1")).picture().isNull());
        QVERIFY(!Form2::exists());

        // Still running: a calculation works, and reaching the sheet then creates it.
        QTest::keyClicks(&form.textBox(QStringLiteral("Text1")), QStringLiteral("146.52"));
        QTest::mouseClick(&form.button(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(form.label(QStringLiteral("Label3")).caption(), QStringLiteral("1.597"));
        QVERIFY(Form2::exists());
        QCOMPARE(Form2::instance().label(QStringLiteral("Label3")).caption(), QStringLiteral("1.597"));
        QVERIFY(Form2::instance().pictureBox(QStringLiteral("Picture1")).picture().isNull());
    }

    // Kept last: once told to end, the toolkit stays ending. A signal while start-up's failure box
    // is open closes the box and shows no window; the event loop then returns 0 at once with the
    // window freed. (Qt Test keeps signals for itself; the end-to-end tests send real ones.)
    void aSignalDuringTheStartUpFailureEndsTheProgram() {
        testing::WorkingFolder folder(false);
        QPointer<Form1> form = new Form1(QLocale::c());
        QString shown;
        QTimer::singleShot(0, [&] { // runs in the failure box's own event loop
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                shown = box->text();
            toolkit::endAtOnce();
        });
        toolkit::loadAndShow(*form, [f = form.data()] { f->Form_Load(); }); // returns: the box was closed
        QVERIFY2(shown.contains(QStringLiteral("\"2m.jpg\"")), "the start-up failure was not on show");
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(toolkit::terminationRequested());
        QVERIFY(!form.isNull());
        QVERIFY(!form->isVisible());
        QCOMPARE(toolkit::runEventLoop(), 0);
        QVERIFY(form.isNull());
        QVERIFY(!Form2::exists());
    }
};

QTEST_MAIN(TestForm1Window)
#include "test_form1_window.moc"
