// The desktop's keys and the clipboard, as a user meets them on a real X server (Xvfb): Enter
// presses the focused button and still calculates in the frequency box, Ctrl+Q asks as Exit does,
// Ctrl+P prints as Print does, Alt with a letter types nothing into a number, and the lengths are
// copied with Ctrl+C, with a figure's own menu and by selecting it, read back from the X
// clipboards with xclip. The real zeltrop binary; the figures expected come from the program's
// own number rules.

#include "desktop.h"

#include "numbers/numbers.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using e2e::Binary;
using namespace e2e::control;

const e2e::Place LengthA = e2e::layoutPlace(u"Label3");

// A length as the window shows it for a frequency, in the C locale the tests run in.
QString shown(const QString& frequency, qint16 unitFactor, qint16 waveFactor, bool radials) {
    const QLocale c = QLocale::c();
    return numbers::formatLength(
        numbers::lengthText(frequency, unitFactor, waveFactor, radials, c).value_or(QString()), c);
}

// No print service, so that Ctrl+P meets the same box Print does, whatever the machine has.
QProcessEnvironment noPrintService() {
    QProcessEnvironment env;
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    return env;
}

} // namespace

class TestEndToEndKeys : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;

    // What an X selection holds ("clipboard" or "primary"), empty where nobody holds it.
    QString selection(const QString& which) {
        return e2e::run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), which},
                        xvfb_.display(), 5000);
    }
    // Waits for the clipboard to hold a text that passes the check; the text it last held.
    QString clipboardWhen(const std::function<bool(const QString&)>& check, const QString& which) {
        QString held;
        e2e::waitFor(
            [&] {
                held = selection(which);
                return check(held);
            },
            10000);
        return held;
    }
    // The program, its window up. Each case starts a program of its own, and the clipboards of one
    // that ended are empty: what is read back was copied by this one.
    static QString started(e2e::Program& program) { return program.window(QStringLiteral("Velcario")); }
    // Types a frequency into the box and presses Enter there.
    void calculateWithEnter(e2e::Program& program, const QString& window, const QString& frequency) {
        program.press(window, FrequencyBox);
        program.type(frequency);
        program.key(QStringLiteral("Return"));
    }

private Q_SLOTS:
    void initTestCase() {
        e2e::startDesktop(xvfb_, folder_);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
                 "xclip reads the clipboard: tools/install-deps.sh test installs it");
    }

    // Ctrl+C, with the focus anywhere but the frequency box, copies the lengths on show with their
    // units on one line; for the dipole, whose radial row is hidden, length A alone. How the
    // focus got there and how Calculate was pressed vary: Enter in the box, Tab then Enter on the
    // focused Calculate, and Alt+C typed after the number, which must leave it a number.
    void ctrlCCopiesTheLengthsOnShow_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QStringList>("keys"); // after typing the frequency
        QTest::addColumn<bool>("dipole");
        QTest::addColumn<bool>("inches");
        const QStringList enterThenTab{QStringLiteral("Return"), QStringLiteral("Tab")};
        QTest::newRow("Enter in the box, Tab, Ctrl+C") << "146.52" << enterThenTab << false << false;
        QTest::newRow("Tab to Calculate, Enter on it, Ctrl+C")
            << "14.21" << QStringList{QStringLiteral("Tab"), QStringLiteral("Return")} << false << false;
        QTest::newRow("keypad Enter on the focused Calculate")
            << "28.4" << QStringList{QStringLiteral("Tab"), QStringLiteral("KP_Enter")} << false << false;
        QTest::newRow("Alt+C types nothing into the number")
            << "7.1" << QStringList{QStringLiteral("alt+c"), QStringLiteral("Return"), QStringLiteral("Tab")}
            << false << false;
        QTest::newRow("the dipole: length A alone") << "146.52" << enterThenTab << true << false;
        QTest::newRow("in inches") << "440" << enterThenTab << false << true;
    }
    void ctrlCCopiesTheLengthsOnShow() {
        QFETCH(QString, frequency);
        QFETCH(QStringList, keys);
        QFETCH(bool, dipole);
        QFETCH(bool, inches);
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        const QString window = started(program);
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
        if (dipole)
            program.press(window, Dipole);
        if (inches)
            program.press(window, Inches);
        program.press(window, FrequencyBox);
        program.type(frequency);
        for (const QString& key : keys)
            program.key(key);
        program.key(QStringLiteral("ctrl+c"));
        const qint16 unitFactor = inches ? 12 : 1;
        const qint16 waveFactor = dipole ? 2 : 1;
        const QString lengthA = shown(frequency, unitFactor, waveFactor, false);
        const QString lengthBD = shown(frequency, unitFactor, waveFactor, true);
        QVERIFY(!lengthA.isEmpty() && lengthA != lengthBD);
        const QString unit = inches ? QStringLiteral(" in") : QStringLiteral(" ft");
        const QString line = clipboardWhen([&](const QString& held) { return held.contains(lengthA + unit); },
                                           QStringLiteral("clipboard"));
        QVERIFY2(line.contains(lengthA + unit),
                 qPrintable(QStringLiteral("the clipboard holds '%1'").arg(line)));
        QVERIFY2(!line.contains(u'\n'), qPrintable(line));
        QCOMPARE(line.contains(lengthBD + unit), !dipole);
        QVERIFY2(program.windows(QStringLiteral("Zeltrop")).isEmpty(),
                 "a box came up: the number was refused");
        // In the frequency box, Ctrl+C is the box's own: it copies the text selected there, which
        // is the number as typed, no letter added.
        program.press(window, FrequencyBox);
        program.key(QStringLiteral("ctrl+a"));
        program.key(QStringLiteral("ctrl+c"));
        QCOMPARE(clipboardWhen([&](const QString& held) { return held == frequency; },
                               QStringLiteral("clipboard")),
                 frequency);
        QVERIFY(program.running());
    }

    // A figure's menu (a right click on it) copies the figure as shown, or with its unit and its
    // tape-measure reading; a left click selects it for the middle button's paste.
    void aFigureIsCopiedFromItsMenuOrSelected_data() {
        QTest::addColumn<int>("entry"); // 0 selects with a left click; 1 and 2 are the menu's entries
        QTest::newRow("Copy") << 1;
        QTest::newRow("Copy with the tape-measure reading") << 2;
        QTest::newRow("selected with the mouse") << 0;
    }
    void aFigureIsCopiedFromItsMenuOrSelected() {
        QFETCH(int, entry);
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        const QString window = started(program);
        QVERIFY(!window.isEmpty());
        const QString frequency = QStringLiteral("146.52");
        calculateWithEnter(program, window, frequency);
        const QString lengthA = shown(frequency, 1, 1, false);
        const QString x = QString::number(toolkit::twipsToPixels(LengthA.left + LengthA.width / 2));
        const QString y = QString::number(toolkit::twipsToPixels(LengthA.top + LengthA.height / 2));
        const auto mouse = [&](const QString& button) {
            e2e::run(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QStringLiteral("--window"), window, x, y,
                      QStringLiteral("click"), button},
                     xvfb_.display());
        };
        // The figure is on show before it is clicked.
        program.key(QStringLiteral("Tab"));
        QVERIFY(e2e::waitFor(
            [&] {
                program.key(QStringLiteral("ctrl+c"));
                return selection(QStringLiteral("clipboard")).contains(lengthA);
            },
            10000));
        if (entry == 0) {
            mouse(QStringLiteral("1"));
            QCOMPARE(clipboardWhen([&](const QString& held) { return held == lengthA; },
                                   QStringLiteral("primary")),
                     lengthA);
            return;
        }
        const QString before = e2e::run(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--pid"), QString::number(program.pid())},
                                        xvfb_.display());
        mouse(QStringLiteral("3"));
        QVERIFY2(e2e::waitFor(
                     [&] {
                         return e2e::run(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(program.pid())},
                                         xvfb_.display())
                                    .split(u'\n')
                                    .size() > before.split(u'\n').size();
                     },
                     10000),
                 "no menu on a right click on the figure");
        for (int i = 0; i < entry; ++i)
            program.key(QStringLiteral("Down"));
        program.key(QStringLiteral("Return"));
        // What Ctrl+C put there gives way to the entry's copy.
        if (entry == 1) {
            QCOMPARE(clipboardWhen([&](const QString& held) { return held == lengthA; },
                                   QStringLiteral("clipboard")),
                     lengthA);
            return;
        }
        const QString reading = numbers::tapeMeasure(
            numbers::lengthFor(frequency, 1, 1, false, QLocale::c()).value_or(-1), QLocale::c());
        QVERIFY(!reading.isEmpty());
        const QString held = clipboardWhen([&](const QString& text) { return text.contains(reading); },
                                           QStringLiteral("clipboard"));
        QVERIFY2(held.startsWith(lengthA + QStringLiteral(" ft")) && held.contains(reading),
                 qPrintable(held));
    }

    // Ctrl+Q asks as Exit does: No keeps the program, Yes ends it.
    void ctrlQAsksAsExitDoes() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        const QString window = started(program);
        QVERIFY(!window.isEmpty());
        program.press(window, FrequencyBox);
        program.key(QStringLiteral("ctrl+q"));
        QVERIFY2(!program.window(QStringLiteral("Question...")).isEmpty(), "Ctrl+Q did not ask");
        QVERIFY(program.answer(QStringLiteral("Question..."), QStringLiteral("Escape")));
        QVERIFY(program.running());
        program.press(window, FrequencyBox);
        program.key(QStringLiteral("ctrl+q"));
        QVERIFY(!program.window(QStringLiteral("Question...")).isEmpty());
        program.answer(QStringLiteral("Question..."), QStringLiteral("Return"));
        QVERIFY2(program.waitForExit(e2e::EndsWithinMs), "the program did not end after Yes");
        QCOMPARE(program.exitCode(), 0);
    }

    // Enter on the focused Exit asks, once the key is up: the key's repeats are no answer.
    void enterOnTheFocusedExitAsks() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        const QString window = started(program);
        QVERIFY(!window.isEmpty());
        program.press(window, FrequencyBox);
        // Tab walks from the box to Calculate, Print and Exit, in the order of the tab indexes.
        for (int i = 0; i < 3; ++i)
            program.key(QStringLiteral("Tab"));
        program.key(QStringLiteral("Return"));
        QVERIFY2(!program.window(QStringLiteral("Question...")).isEmpty(), "Enter on Exit did not ask");
        QVERIFY(program.answer(QStringLiteral("Question..."), QStringLiteral("Escape")));
        QVERIFY(program.running());
    }

    // Ctrl+P prints as Print does: with no print service, the same box says so.
    void ctrlPPrintsAsPrintDoes() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), noPrintService());
        const QString window = started(program);
        QVERIFY(!window.isEmpty());
        program.press(window, FrequencyBox);
        program.key(QStringLiteral("ctrl+p"));
        QVERIFY2(!program.window(QStringLiteral("Zeltrop")).isEmpty(), "Ctrl+P did not print");
        QVERIFY(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Escape")));
        QVERIFY(program.running());
    }
};

QTEST_GUILESS_MAIN(TestEndToEndKeys)
#include "test_e2e_keys.moc"
