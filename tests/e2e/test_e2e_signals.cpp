// The real zeltrop binary on its own Xvfb, told to end by a signal at each moment a user can
// meet it (start-up's failure box, a question, a message, nothing open), started with signals
// ignored as nohup and background jobs start it or blocked, with its standard streams closed or
// broken, and given a named pipe or a picture that takes minutes to decode for a diagram.

#include "../crafted_jpeg.h"
#include "desktop.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using e2e::Binary;
using e2e::Pictures;
using namespace e2e::control;
const QString Calculator = QStringLiteral("Velcario");
const QString MessageTitle = QStringLiteral("Zeltrop");

// Counts the windows the X server maps from the moment it is made: with no window manager on
// the test's server every top-level window is a child of the root window.
class MapWatcher {
public:
    explicit MapWatcher(const QString& display)
        : connection_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask));
        ok_ = error == nullptr;
        std::free(error);
    }
    ~MapWatcher() { xcb_disconnect(connection_); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    bool ok() const { return ok_; }
    // Windows mapped so far. A round trip first, so that every event the server made before
    // this call has arrived.
    int mapped() {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                ++mapped_;
            std::free(event);
        }
        return mapped_;
    }

private:
    xcb_connection_t* connection_;
    bool ok_ = false;
    int mapped_ = 0;
};

// How a test leaves the program its standard streams.
enum class Streams { ErrorClosed, AllClosed, ReaderGone };

QString signalName(int number) {
    return QString::fromLatin1(sigabbrev_np(number));
}

} // namespace

class TestEndToEndSignals : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir pictures_; // both diagrams
    QTemporaryDir noDipole_; // the quarter-wave diagram only

    // Ends the program with a signal and checks that it ended cleanly, at once and without
    // showing anything more.
    void endWith(e2e::Program& program, int number) {
        MapWatcher watcher(xvfb_.display());
        QVERIFY(watcher.ok());
        QElapsedTimer timer;
        timer.start();
        program.signal(number);
        QVERIFY2(program.waitForExit(e2e::EndsWithinMs),
                 qPrintable(signalName(number) + QStringLiteral(" did not end it")));
        qInfo("ended %lld ms after SIG%s", static_cast<long long>(timer.elapsed()),
              qPrintable(signalName(number)));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no crash
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(watcher.mapped(), 0);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(xvfb_.start(), "Xvfb did not start: tools/install-deps.sh test installs it");
        QVERIFY(pictures_.isValid() && noDipole_.isValid());
        QVERIFY(e2e::copyDiagrams(Pictures, pictures_.path()));
        QVERIFY(e2e::copyDiagrams(Pictures, noDipole_.path(), {QStringLiteral("2m.jpg")}));
    }

    // SIGINT, SIGTERM and SIGHUP each end the program at every moment: status 0, no crash, every
    // window closed, none shown afterwards.
    void aSignalEndsItAtAnyMoment_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("signal");
        for (const char* moment : {"start-up failure box", "failure box at a type switch", "Exit question",
                                   "rejection message", "nothing open"})
            for (int number : {SIGINT, SIGTERM, SIGHUP})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, SIG%2").arg(QString::fromLatin1(moment), signalName(number))))
                    << QString::fromLatin1(moment) << number;
    }
    void aSignalEndsItAtAnyMoment() {
        QFETCH(QString, moment);
        QFETCH(int, signal);
        QTemporaryDir empty;
        const bool atStart = moment == QStringLiteral("start-up failure box");
        const QString folder = atStart                                                    ? empty.path()
                               : moment == QStringLiteral("failure box at a type switch") ? noDipole_.path()
                                                                                          : pictures_.path();
        e2e::Program program(xvfb_.display(), Binary, folder);
        QString box;
        if (atStart) {
            box = program.window(MessageTitle); // the missing 2m.jpg, before any window
            QVERIFY2(!box.isEmpty(), "no failure box at start");
            QVERIFY(program.windows(Calculator).isEmpty());
        } else {
            const QString window = program.window(Calculator);
            QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
            if (moment == QStringLiteral("failure box at a type switch")) {
                program.press(window, Dipole);
                box = program.window(MessageTitle);
            } else if (moment == QStringLiteral("Exit question")) {
                program.press(window, Exit);
                box = program.window(QStringLiteral("Question..."));
            } else if (moment == QStringLiteral("rejection message")) {
                program.press(window, Calculate); // nothing typed
                box = program.window(MessageTitle);
            }
            QVERIFY2(moment == QStringLiteral("nothing open") || !box.isEmpty(), "the box did not open");
        }
        endWith(program, signal);
    }

    // A signal ignored when the program starts (nohup, a background job of a shell) stays
    // ignored; the others still end it.
    void signalsIgnoredAtStartStayIgnored_data() {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("ending");
        QTest::newRow("SIGHUP ignored (nohup), SIGTERM ends") << int(SIGHUP) << int(SIGTERM);
        QTest::newRow("SIGINT ignored (background job), SIGTERM ends") << int(SIGINT) << int(SIGTERM);
        QTest::newRow("SIGTERM ignored, SIGHUP ends") << int(SIGTERM) << int(SIGHUP);
    }
    void signalsIgnoredAtStartStayIgnored() {
        QFETCH(int, ignored);
        QFETCH(int, ending);
        // A launcher that ignores the signal and then becomes the program, as nohup does.
        QTemporaryDir launcherFolder;
        const QString launcher = launcherFolder.filePath(QStringLiteral("launch"));
        {
            QFile script(launcher);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\ntrap '' %1\nexec '%2'\n")
                             .arg(signalName(ignored), Binary)
                             .toUtf8());
        }
        QVERIFY(QFile::setPermissions(launcher, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner));
        e2e::Program program(xvfb_.display(), launcher, pictures_.path());
        const QString window = program.window(Calculator);
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear");

        program.signal(ignored);
        // The program goes on: it still answers a click (Calculate on nothing brings its message)
        // after the signal reached it.
        program.press(window, Calculate);
        QVERIFY2(!program.window(MessageTitle).isEmpty(), "no message: the ignored signal ended the program");
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        QVERIFY(program.running());
        QVERIFY(!program.windows(Calculator).isEmpty());

        endWith(program, ending);
    }

    // A signal the parent blocked is still taken: one already waiting when the program starts
    // ends it before any window shows (none is mapped, not even for a moment), and one sent later
    // ends it as at any other moment.
    void aBlockedSignalStillEndsIt_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("waiting"); // sent before the program started
        for (int number : {SIGTERM, SIGHUP, SIGINT})
            QTest::newRow(
                qPrintable(QStringLiteral("SIG%1 blocked and waiting at start").arg(signalName(number))))
                << number << true;
        QTest::newRow("SIGTERM blocked, sent once the window is up") << int(SIGTERM) << false;
    }
    void aBlockedSignalStillEndsIt() {
        QFETCH(int, signal);
        QFETCH(bool, waiting);
        MapWatcher watcher(xvfb_.display());
        QVERIFY(watcher.ok());
        // As a launcher that blocked the signal (and got it, for a waiting one) and then became
        // the program: a blocked signal stays blocked, and waiting, across exec.
        e2e::Program program(xvfb_.display(), Binary, pictures_.path(), {}, [signal, waiting] {
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, signal);
            ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
            if (waiting)
                ::kill(::getpid(), signal);
        });
        if (!waiting) {
            QVERIFY2(!program.window(Calculator).isEmpty(), "the calculator window did not appear");
            endWith(program, signal);
            return;
        }
        QVERIFY2(program.waitForExit(10000), "the signal waiting at start did not end it");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(watcher.mapped(), 0);
    }

    // Started with standard error closed (`zeltrop 2>&-`, as some launchers and cron do), with
    // all three standard streams closed, or with output and error on a pipe whose reader has gone
    // (`zeltrop 2>&1 | true`), the program starts as ever although Qt writes to standard error
    // (its X debug lines, asked for here, come right after the display connection opens): the
    // window appears, answers a click, and a signal ends it.
    void closedOrBrokenStandardStreams_data() {
        QTest::addColumn<int>("streams");
        QTest::newRow("standard error closed (2>&-)") << int(Streams::ErrorClosed);
        QTest::newRow("standard input, output and error closed") << int(Streams::AllClosed);
        QTest::newRow("output and error to a reader that has gone (2>&1 | true)") << int(Streams::ReaderGone);
    }
    void closedOrBrokenStandardStreams() {
        QFETCH(int, streams);
        QProcessEnvironment chatty;
        chatty.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.xcb=true"));
        e2e::Program program(xvfb_.display(), Binary, pictures_.path(), chatty, [streams] {
            switch (static_cast<Streams>(streams)) {
            case Streams::AllClosed:
                ::close(STDIN_FILENO);
                ::close(STDOUT_FILENO);
                ::close(STDERR_FILENO);
                break;
            case Streams::ErrorClosed:
                ::close(STDERR_FILENO);
                break;
            case Streams::ReaderGone: {
                int ends[2];
                if (::pipe(ends) == 0) {
                    ::dup2(ends[1], STDOUT_FILENO);
                    ::dup2(ends[1], STDERR_FILENO);
                    ::close(ends[0]);
                    ::close(ends[1]);
                }
                break;
            }
            }
        });
        const QString window = program.window(Calculator);
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
        program.press(window, Calculate); // nothing typed: its message
        QVERIFY2(!program.window(MessageTitle).isEmpty(), "no message: the program does not answer");
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        QVERIFY(program.running());
        endWith(program, SIGTERM);
    }

    // A named pipe in place of a diagram is refused at once, at start and at a type switch: the
    // failure box comes, answering it leaves the program usable, and SIGTERM still ends it.
    void aPipeForADiagramIsRefused() {
        QTemporaryDir folder;
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("2m.jpg"))).constData(), 0600) ==
                0);
        QVERIFY(e2e::copyDiagrams(Pictures, folder.path(), {QStringLiteral("veedipl2.gif")}));
        e2e::Program program(xvfb_.display(), Binary, folder.path());
        QVERIFY2(!program.window(MessageTitle).isEmpty(), "no failure box for the pipe at start");
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        const QString window = program.window(Calculator);
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear after the failure box");

        program.press(window, Dipole); // a regular diagram loads without a word
        MapWatcher watcher(xvfb_.display());
        QVERIFY(watcher.ok());
        program.press(window, Quarter); // the pipe again
        QVERIFY2(!program.window(MessageTitle).isEmpty(), "no failure box for the pipe at a type switch");
        QVERIFY(watcher.mapped() >= 1); // the box, as the watcher that ending is checked with sees it
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        QVERIFY(program.windows(MessageTitle).isEmpty());
        program.press(window, Calculate); // still answering clicks
        QVERIFY(!program.window(MessageTitle).isEmpty());
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        QVERIFY(program.running());

        endWith(program, SIGTERM);
    }

    // A valid 4000 x 4000 progressive JPEG of 4 MB whose empty scan is repeated: a decoder goes
    // through all of its blocks once for each repeat, for minutes. It is refused before it is
    // decoded, at start and at a type switch, as a damaged picture is: the failure box comes, the
    // window comes after it, and a signal, even one waiting when the program starts, ends it.
    void aPictureSlowToDecodeIsRefusedAtOnce_data() {
        QTest::addColumn<bool>("signalWaiting");
        QTest::newRow("the failure box, then the window") << false;
        QTest::newRow("SIGTERM waiting at start") << true;
    }
    void aPictureSlowToDecodeIsRefusedAtOnce() {
        QFETCH(bool, signalWaiting);
        QTemporaryDir folder;
        const qsizetype scan =
            testing::repeatedScanJpeg(4000, 4000, 1).size() - testing::repeatedScanJpeg(4000, 4000, 0).size();
        const qsizetype size = qsizetype{4} * 1024 * 1024;
        const QByteArray slow = testing::repeatedScanJpeg(4000, 4000, int(size / scan));
        QVERIFY(slow.size() >= size);
        {
            QFile file(folder.filePath(QStringLiteral("2m.jpg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(slow), slow.size());
        }
        QVERIFY(e2e::copyDiagrams(Pictures, folder.path(), {QStringLiteral("veedipl2.gif")}));
        if (signalWaiting) {
            MapWatcher watcher(xvfb_.display());
            QVERIFY(watcher.ok());
            e2e::Program program(xvfb_.display(), Binary, folder.path(), {}, [] {
                sigset_t blocked;
                sigemptyset(&blocked);
                sigaddset(&blocked, SIGTERM);
                ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
                ::kill(::getpid(), SIGTERM);
            });
            QVERIFY2(program.waitForExit(e2e::EndsWithinMs),
                     "the signal did not end it while the diagram loaded");
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QCOMPARE(watcher.mapped(), 0);
            return;
        }
        e2e::Program program(xvfb_.display(), Binary, folder.path());
        QVERIFY2(!program.window(MessageTitle).isEmpty(), "no failure box for the picture at start");
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        const QString window = program.window(Calculator);
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear after the failure box");
        program.press(window, Dipole);
        program.press(window, Quarter);
        QVERIFY2(!program.window(MessageTitle).isEmpty(), "no failure box for the picture at a type switch");
        QVERIFY(program.answer(MessageTitle, QStringLiteral("Return")));
        QVERIFY(program.running());
        endWith(program, SIGTERM);
    }
};

QTEST_GUILESS_MAIN(TestEndToEndSignals)
#include "test_e2e_signals.moc"
