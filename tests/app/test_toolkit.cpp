// The toolkit layer: colour values, twips, message boxes, picture loading, the open windows.

#include "../support.h"

#include "app/colour.h"
#include "app/controls.h"
#include "app/failure.h"
#include "app/forms.h"
#include "app/msgbox.h"
#include "app/picture.h"
#include "app/twips.h"

#include <QAccessible>
#include <QtTest>

#include <array>

namespace {

// A small window with a control of each kind that screen readers are told about, and two options.
// clang-format off
constexpr std::array<tk::ControlSpec, 5> SmallLayout{{
    {u"Picture1", tk::Kind::PictureBox,      u"",         0,   0, 1500, 1500,  0,  tk::Standard,   tk::Align::None,   3},
    {u"Option1",  tk::Kind::OptionButton,    u"Feet",  1500,   0, 1500,  375, 12,  tk::Standard,   tk::Align::Left,   1},
    {u"Option2",  tk::Kind::OptionButton,    u"Inch",  1500, 300, 1500,  375, 12,  tk::Standard,   tk::Align::Left,   4},
    {u"Label1",   tk::Kind::Label,           u"Feet",  1500, 600, 1500,  375, 12,  tk::ButtonFace, tk::Align::Left,   2},
    {u"Command1", tk::Kind::StandardButton,  u"Go",    1500, 900, 1500,  375, 12,  tk::Standard,   tk::Align::Centre, 0},
}};
// clang-format on

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tk::installToolkit(*qApp); }

    void colourValues_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("colour");
        const QPalette palette = QApplication::palette();
        QTest::newRow("window orange") << quint32(0x00427AF0) << QColor(240, 122, 66);
        QTest::newRow("selected green") << quint32(65280) << QColor(0, 255, 0);
        QTest::newRow("unselected grey") << quint32(14737632) << QColor(224, 224, 224);
        QTest::newRow("white") << quint32(16777215) << QColor(255, 255, 255);
        QTest::newRow("blue byte high") << quint32(0x00FF0000) << QColor(0, 0, 255);
        QTest::newRow("button face") << quint32(0x8000000F) << palette.color(QPalette::Button);
        QTest::newRow("button text") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
    }
    void colourValues() {
        QFETCH(quint32, value);
        QFETCH(QColor, colour);
        QCOMPARE(tk::toQColor(value, QApplication::palette()), colour);
    }

    void twips() {
        QCOMPARE(tk::twipsToPixels(15), 1);
        QCOMPARE(tk::twipsToPixels(10815), 721);
        QCOMPARE(tk::twipsToPixels(7995), 533);
        QCOMPARE(tk::twipsToPixels(0), 0);
        QCOMPARE(tk::pointsToPixels(13.5), 18);
        QCOMPARE(tk::pointsToPixels(24), 32);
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
        QCOMPARE(tk::MsgBox(QStringLiteral("prompt text"), style, title), result);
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
        QCOMPARE(tk::LoadPicture(QStringLiteral("x.jpg")).size(), QSize(384, 376));
        QCOMPARE(tk::LoadPicture(QStringLiteral("2m.jpg")).size(), QSize(384, 376));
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
        const QImage quarter = tk::readPicture(QStringLiteral("2m.jpg"));
        const QImage dipole = tk::readPicture(QStringLiteral("veedipl2.gif"));
        QVERIFY(quarter != dipole);

        QCOMPARE(tk::readPicture(QStringLiteral("2m.jpg")), quarter);
        write(jpg, bytesOf(gif));
        QCOMPARE(tk::readPicture(QStringLiteral("2m.jpg")), dipole);
        write(jpg, diagram.left(diagram.size() / 2) + QByteArray(diagram.size() / 2, '\0'));
        QVERIFY(tk::readPicture(QStringLiteral("2m.jpg")) != quarter); // same size, other pixels
        write(jpg, QByteArray("plain words"));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, tk::readPicture(QStringLiteral("2m.jpg")));
        write(jpg, diagram);
        QCOMPARE(tk::readPicture(QStringLiteral("2m.jpg")), quarter);
        QVERIFY(QFile::remove(jpg));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, tk::readPicture(QStringLiteral("2m.jpg")));

        // A file too big to be read whole is decoded straight from the disk.
        write(gif, bytesOf(gif) + QByteArray(tk::RememberedPictureBytes, '\0'));
        QCOMPARE(tk::readPicture(QStringLiteral("veedipl2.gif")), dipole);
    }

    void pictureFailuresSayWhat_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a picture") << QByteArray("plain words") << "it is not a JPEG or GIF picture";
        QTest::newRow("a PNG is not accepted")
            << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << "it is not a JPEG or GIF picture";
        QTest::newRow("truncated GIF")
            << QByteArray::fromHex("474946383961100010 00") << "the picture is damaged";
        // A GIF whose header claims a picture of 60000 x 60000 pixels.
        QTest::newRow("claims a huge picture")
            << QByteArray::fromHex(
                   "474946383961 60ea 60ea 800000 000000 ffffff 2c 00000000 60ea 60ea 00 02 02 4401 00 3b")
            << "the picture is damaged or too large";
    }

    void pictureFailuresSayWhat() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        testing::WorkingFolder folder(false);
        QFile file(folder.filePath(QStringLiteral("bad.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            tk::LoadPicture(QStringLiteral("bad.gif"));
            QFAIL("a bad picture loaded");
        } catch (const tk::Failure& failure) {
            QVERIFY2(failure.message().contains(reason), qPrintable(failure.message()));
            QVERIFY(failure.message().contains(QStringLiteral("\"bad.gif\"")));
        }
    }

    void unhandledFailureIsReportedAndTheProgramGoesOn() {
        testing::MessageBoxAnswerer answerer;
        bool after = false;
        tk::runHandler(QStringLiteral("Dipole"), [] {
            throw tk::Failure(tk::Failure::Code::FileNotFound, QStringLiteral("The picture is missing."));
        });
        after = true;
        QVERIFY(after);
        QCOMPARE(answerer.seen().title, QStringLiteral("Zeltrop"));
        QVERIFY(answerer.seen().text.contains(QStringLiteral("Dipole could not be completed")));
        QVERIFY(answerer.seen().text.contains(QStringLiteral("The picture is missing.")));
        QCOMPARE(answerer.seen().icon, QMessageBox::Warning);
    }

    // The role each of our controls has for a screen reader: a window is a frame with its caption
    // for a title, the picture box an image, an option a radio button, a label static text.
    void screenReadersGetEachControlsRole() {
        tk::Form form(QStringLiteral("Small"), tk::WindowOrange, 3000, 1500, SmallLayout);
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
        tk::Form form(QStringLiteral("Small"), tk::WindowOrange, 3000, 1500, SmallLayout);
        tk::Label& label = form.label(QStringLiteral("Label1"));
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
        tk::Form form(QStringLiteral("Small"), tk::WindowOrange, 3000, 1500, SmallLayout);
        form.show();
        tk::Label& label = form.label(QStringLiteral("Label1"));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(!heard->state().invisible);
        label.setForeColor(tk::WindowOrange);
        QVERIFY(!heard->state().invisible); // orange on button face still shows
        label.setBackColor(tk::WindowOrange);
        QVERIFY(heard->state().invisible);
        label.setForeColor(tk::ButtonText);
        QVERIFY(!heard->state().invisible);
    }

    // Choosing an option through the action interface, as assistive tools do, is a click: the
    // handler bound to the click runs, also for the option already chosen.
    void optionChosenThroughItsActionIsClicked() {
        tk::Form form(QStringLiteral("Small"), tk::WindowOrange, 3000, 1500, SmallLayout);
        tk::OptionButton& option = form.option(QStringLiteral("Option1"));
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

    // A box that only tells is an alert, one that asks a dialog; both named by their title and
    // described by their prompt.
    void messageBoxesAreAlertsOrDialogs_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("role");
        QTest::newRow("OK only") << int(QMessageBox::NoIcon) << int(QMessageBox::Ok)
                                 << int(QAccessible::AlertMessage);
        QTest::newRow("a warning") << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                                   << int(QAccessible::AlertMessage);
        QTest::newRow("Yes and No") << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No)
                                    << int(QAccessible::Dialog);
        QTest::newRow("OK and Cancel")
            << int(QMessageBox::NoIcon) << int(QMessageBox::Ok | QMessageBox::Cancel)
            << int(QAccessible::Dialog);
    }
    void messageBoxesAreAlertsOrDialogs() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, role);
        QMessageBox box(QMessageBox::Icon(icon), QStringLiteral("Title..."), QStringLiteral("The prompt"),
                        QMessageBox::StandardButtons(buttons));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(int(heard->role()), role);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Title..."));
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("The prompt"));
    }

    void resumeNextSkipsOnlyTheFailingStep() {
        int done = 0;
        QVERIFY(tk::resumeNext([&] { ++done; }));
        QVERIFY(!tk::resumeNext([&] {
            throw tk::Failure(tk::Failure::Code::DivisionByZero, QStringLiteral("x"));
            ++done;
        }));
        QCOMPARE(done, 1);
    }
};

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
