// The real zeltrop binary on a real X server (Xvfb), printing through a CUPS scheduler of the
// test's own to its PDF printer (tools/print-service.sh), driven with mouse and keyboard as a user
// would.

#include "../pdf_check.h"
#include "desktop.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using e2e::Binary;
using namespace e2e::control;

// The test's printer, whatever the machine's default is.
QProcessEnvironment printerEnvironment() {
    QProcessEnvironment env;
    // Program lays these over the system environment. Both are set because CUPS looks at LPDEST
    // before PRINTER, and an inherited LPDEST would otherwise win.
    env.insert(QStringLiteral("PRINTER"), QStringLiteral("ZeltropPDF"));
    env.insert(QStringLiteral("LPDEST"), QStringLiteral("ZeltropPDF"));
    return env;
}

} // namespace

// The tests share one X server and one working folder, but each starts its own Program as a local.
// QVERIFY returns from the test when it fails, and the destructor then kills a program still
// running, so its windows do not stay on the screen for the next test.
class TestEndToEnd : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;

private Q_SLOTS:
    // (The print service is checked where a test prints: the installed program's check runs
    // this test without one.)
    void initTestCase() { e2e::startDesktop(xvfb_, folder_); }

    // The tests' X server does not start over when its last client leaves: a program or xdotool
    // that connected in those moments would be turned away, and its window never appear.
    void theServerOutlivesItsClients() {
        // Each xprop is a client that has left by the time run() returns, and no program is
        // connected here. A server that started over between the two calls would have lost the
        // property on its root window.
        e2e::run(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("ZELTROP_KEPT"),
                  QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("ZELTROP_KEPT"),
                  QStringLiteral("still-here")},
                 xvfb_.display());
        const QString kept =
            e2e::run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("ZELTROP_KEPT")},
                     xvfb_.display());
        QVERIFY2(kept.contains(QStringLiteral("still-here")), qPrintable(kept));
    }

    void printAtStartGivesOnePageWithTheSheet() {
        QVERIFY2(e2e::printServiceReady(), e2e::NoPrintService);
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), printerEnvironment());
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
        // Taken before the press, so that newPdf can tell this job's file from those of earlier
        // tests.
        const auto before = e2e::pdfFiles();
        program.press(window, Print);
        const QString pdf = e2e::newPdf(before);
        QVERIFY2(!pdf.isEmpty(), "no PDF arrived from the printer");
        const testing::PdfFacts facts = testing::pdfFacts(pdf);
        QCOMPARE(facts.pages, 1);
        for (const char* words : {"Frequency in Mhz", "Program By Quorvin", "a foot not 12 inches",
                                  "Please cut antenna slightly longer", "Comments please E-Mail"})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), words);
        // The orange sheet at its real size, 8.25 x 5.9 inches, whichever way the page is turned.
        const QImage page = testing::pdfPage(pdf, 50);
        // At 50 dots per inch the sheet should measure 8.25 x 50 = 412 by 5.9 x 50 = 295 pixels.
        // The longer side is put first, so a turned page compares the same, and 3 pixels of slack
        // allow 0.06 inch.
        const QRect sheet = testing::boundsOf(page, QColor(240, 122, 66), 16);
        const QSize size = sheet.width() > sheet.height() ? sheet.size() : sheet.size().transposed();
        QVERIFY2(qAbs(size.width() - 412) <= 3 && qAbs(size.height() - 295) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QVERIFY(program.running());
    }

    void calculateThenPrintShowsTheFigures() {
        QVERIFY2(e2e::printServiceReady(), e2e::NoPrintService);
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), printerEnvironment());
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        program.press(window, FrequencyBox);
        program.type(QStringLiteral("146.52"));
        program.key(QStringLiteral("Return")); // Enter presses Calculate
        // The first calculation went through Enter; the unit is now changed and the second goes
        // through the button, so the figures expected below are those in inches.
        program.press(window, Inches);
        program.press(window, FrequencyBox);
        program.key(QStringLiteral("End"));
        program.press(window, Calculate);
        const auto before = e2e::pdfFiles();
        program.press(window, Print);
        const QString pdf = e2e::newPdf(before);
        QVERIFY(!pdf.isEmpty());
        const testing::PdfFacts facts = testing::pdfFacts(pdf);
        QCOMPARE(facts.pages, 1);
        for (const char* words : {"146.52", "19.165", "20.123", "Inches", "an inch Not 1/32 of an inch."})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), qPrintable(facts.text));
    }

    void noPrinterSaysSoAndTheProgramGoesOn() {
        QProcessEnvironment env;
        // This replaces any CUPS_SERVER inherited from the print service, so the program finds no
        // scheduler wherever the test runs. That is why it does not ask for printServiceReady().
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        program.press(window, Print);
        // The message box is told from the calculator by its exact title: "Zeltrop" for the box,
        // "Velcario" for the main window.
        const QString box = program.window(QStringLiteral("Zeltrop"));
        QVERIFY2(!box.isEmpty(), "no message about the missing printer");
        QVERIFY(program.running());
        QVERIFY(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return")));
        QVERIFY(program.running());
        QVERIFY(!program.window(QStringLiteral("Velcario")).isEmpty());
    }

    // Each row names the CUPS command that brings the fault about and the one that undoes it.
    void printerFaultsAreReportedAndALaterPrintWorks_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("mend");
        QTest::newRow("rejecting jobs") << "cupsreject"
                                        << "cupsaccept";
        // Unlike a rejecting printer, a paused one still accepts jobs and holds them. The program
        // has to notice the state itself, or the page would come out later, once the printer is
        // enabled.
        QTest::newRow("paused") << "cupsdisable"
                                << "cupsenable";
    }

    void printerFaultsAreReportedAndALaterPrintWorks() {
        QVERIFY2(e2e::printServiceReady(), e2e::NoPrintService);
        QFETCH(QString, fault);
        QFETCH(QString, mend);
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), printerEnvironment());
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        QVERIFY2(QProcess::execute(fault, {QStringLiteral("ZeltropPDF")}) == 0,
                 "the print service did not take the printer's new state");
        const auto before = e2e::pdfFiles();
        program.press(window, Print);
        // The outcome is kept in variables and checked only after the printer is mended. A QVERIFY
        // failing here would return at once and leave the printer broken for the tests that
        // follow.
        const bool reported = !program.window(QStringLiteral("Zeltrop")).isEmpty();
        const bool answered = reported && program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return"));
        QProcess::execute(mend, {QStringLiteral("ZeltropPDF")});
        QVERIFY2(reported, "the printer's fault was not reported");
        QVERIFY(answered);
        QVERIFY(program.running());
        // This must come after the mending, since a job held by the paused printer would be
        // printed only now. A passing run waits the full 3 seconds.
        QVERIFY(e2e::newPdf(before, 3000).isEmpty()); // nothing was queued behind the user's back

        program.press(window, Print);
        // The earlier set of files still serves, as the check above showed that none was added.
        QVERIFY2(!e2e::newPdf(before).isEmpty(), "Print did not work once the printer was ready again");
        QVERIFY(program.windows(QStringLiteral("Zeltrop")).isEmpty());
    }

    void missingDiagramAtStartIsReported() {
        QTemporaryDir empty;
        e2e::Program program(xvfb_.display(), Binary, empty.path());
        // The message comes before the calculator's window, which is expected only once the box
        // has been answered.
        const QString box = program.window(QStringLiteral("Zeltrop"));
        QVERIFY2(!box.isEmpty(), "no message about the missing 2m.jpg");
        QVERIFY(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return")));
        QVERIFY2(!program.window(QStringLiteral("Velcario")).isEmpty(),
                 "the window did not appear after the message");
        QVERIFY(program.running());
    }

    void exitAnsweredNoKeepsRunningAndYesEnds() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        program.press(window, Exit);
        QString box = program.window(QStringLiteral("Question..."));
        QVERIFY2(!box.isEmpty(), "Exit did not ask");
        // answer() returns true only once the box has gone, so the next press on Exit does not
        // meet the old one.
        QVERIFY(program.answer(QStringLiteral("Question..."), QStringLiteral("Escape"))); // No
        QVERIFY(program.running());

        program.press(window, Exit);
        box = program.window(QStringLiteral("Question..."));
        QVERIFY(!box.isEmpty());
        // The result is not checked, because the box goes away together with the program; the exit
        // below is what counts.
        program.answer(QStringLiteral("Question..."), QStringLiteral("Return")); // Yes is the default
        QVERIFY2(program.waitForExit(e2e::EndsWithinMs), "the program did not end after Yes");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void terminationFromTheSessionEndsAtOnce() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        // Waiting for the window makes sure the signal reaches a program that is fully up.
        QVERIFY(!program.window(QStringLiteral("Velcario")).isEmpty());
        program.terminate();
        QVERIFY2(program.waitForExit(e2e::EndsWithinMs), "SIGTERM did not end the program");
        // A program killed by an unhandled SIGTERM would give CrashExit, so a normal exit with 0
        // shows that it caught the signal and ended in order.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The installed program, started as the desktop's menu starts it: the entry's Exec=, in its
    // Path= if it has one, else in a folder without diagrams, so that the installed ones are found.
    // Runs when ZELTROP_MENU_ENTRY names the installed entry (tools/check-package.sh).
    void startsFromItsMenuEntry() {
        const QString entry = qEnvironmentVariable("ZELTROP_MENU_ENTRY");
        if (entry.isEmpty())
            QSKIP("ZELTROP_MENU_ENTRY is not set: tools/check-package.sh runs this against the installed "
                  "package");
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QString exec;
        QString path;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // Only the start of the line is matched, so a TryExec= line is not taken for this one.
            // Both keys are five characters long with their equals sign, hence mid(5).
            if (line.startsWith(QStringLiteral("Exec=")))
                exec = line.mid(5).trimmed();
            if (line.startsWith(QStringLiteral("Path=")))
                path = line.mid(5).trimmed();
        }
        QVERIFY2(!exec.isEmpty(), "the menu entry lacks Exec=");
        const QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // The Exec= value is used whole as the program's name, so the entry must hold a bare
        // command without arguments.
        e2e::Program program(xvfb_.display(), exec, path.isEmpty() ? empty.path() : path);
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY2(!window.isEmpty(), "the installed program's window did not appear");
        // A passing run waits the whole 1.5 seconds, so the limit is kept short.
        QVERIFY2(program.window(QStringLiteral("Zeltrop"), 1500).isEmpty(),
                 "the installed program reported a failure");
        // Its diagram box shows the quarter-wave diagram: white paper with the dark radiator, once
        // the window has been painted.
        const QRect box(toolkit::twipsToPixels(4920) + 2, toolkit::twipsToPixels(2040) + 2, 380, 370);
        // Declared outside the lambdas because both use it, and because the last picture taken
        // must remain for the checks after the wait.
        QImage diagram;
        // Counts the dark pixels in column 192 over the 140 rows from 60 to 199. More than 100 of
        // them must be dark, which leaves room for some lighter ones.
        const auto radiator = [&] {
            int dark = 0;
            for (int y = 60; y < 200; ++y)
                dark += diagram.pixelColor(192, y).lightness() < 100 ? 1 : 0;
            return dark;
        };
        e2e::waitFor(
            [&] {
                // windowPixels gives a null image when the read fails, so isNull() has to be
                // tested before any pixel is looked at.
                diagram = e2e::windowPixels(xvfb_.display(), window, box);
                return !diagram.isNull() && diagram.pixelColor(40, 200) == QColor(Qt::white) && radiator() > 100;
            },
            15000);
        // The wait's own result is dropped. Its conditions are checked again one by one, so that a
        // failure tells which of them did not hold.
        QVERIFY(!diagram.isNull());
        QCOMPARE(diagram.pixelColor(40, 200), QColor(Qt::white));
        QVERIFY2(radiator() > 100, "no radiator in the diagram box");
    }

    void closeBoxEndsWithoutAsking() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path());
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        // The close box ends the program at once, without asking first.
        QVERIFY(e2e::closeBox(xvfb_.display(), window));
        // A true closeBox() means only that the server took the message, so the program's end has
        // to be waited for separately.
        const bool ended = program.waitForExit(e2e::EndsWithinMs);
        // Checked before the plain verdict on the exit, so that a program held up by its quit
        // question fails with the more telling message.
        QVERIFY2(program.windows(QStringLiteral("Question...")).isEmpty() || ended,
                 "the close box asked first");
        QVERIFY2(ended, "the program did not end when its window was closed");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

// The test opens no window itself, so it needs no GUI application and can start without a display;
// initTestCase brings up the server for the programs it runs.
QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_e2e.moc"
