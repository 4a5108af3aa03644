// Qt's own options reach Qt through the program's command line: -display opens the X display it
// names where DISPLAY names none, and -platform offscreen (or --platform=offscreen) starts the
// program with no display at all. The real zeltrop binary.

#include "desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// Whether the process has a handler of its own for the signal, as /proc shows it: the program
// installs its SIGTERM handler once the application object, and with it the display, is up.
bool catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1U) != 0;
    return false;
}

// The program started with the arguments in the folder, with no display in its environment.
class Started {
public:
    Started(const QStringList& arguments, const QString& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(e2e::Binary, arguments);
        process_.waitForStarted();
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

} // namespace

class TestEndToEndCommandLine : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;

private Q_SLOTS:
    void initTestCase() { e2e::startDesktop(xvfb_, folder_); }

    void displayOptionOpensThatDisplay() {
        Started program({QStringLiteral("-display"), xvfb_.display()}, folder_.path());
        const QString pid = QString::number(program.process().processId());
        const bool shown = e2e::waitFor(
            [&] {
                return !e2e::run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), pid, QStringLiteral("--name"),
                                  QStringLiteral("^Velcario$")},
                                 xvfb_.display())
                            .isEmpty() ||
                       program.process().state() == QProcess::NotRunning;
            },
            15000);
        QVERIFY2(shown && program.process().state() == QProcess::Running,
                 "no window on the display that -display names");
        program.process().terminate();
        QVERIFY(program.process().waitForFinished(10000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
    }

    // With the X11 plugin asked for and no display, only -platform offscreen lets the program
    // start; without it the program ends for want of a display. Qt itself reads a value after "="
    // for -style and -stylesheet alone: the program hands it the value as a word of its own.
    void platformOptionIsHonoured_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-platform offscreen")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
        QTest::newRow("--platform offscreen")
            << QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen")};
        QTest::newRow("-platform=offscreen") << QStringList{QStringLiteral("-platform=offscreen")};
        QTest::newRow("--platform=offscreen") << QStringList{QStringLiteral("--platform=offscreen")};
    }
    void platformOptionIsHonoured() {
        QFETCH(QStringList, arguments);
        Started program(arguments, folder_.path());
        const qint64 pid = program.process().processId();
        QVERIFY2(e2e::waitFor([&] { return catches(pid, SIGTERM) || program.process().waitForFinished(0); },
                              15000),
                 "the program neither started nor ended");
        QVERIFY2(program.process().state() == QProcess::Running,
                 "the program ended: -platform was not honoured");
        program.process().terminate();
        QVERIFY(program.process().waitForFinished(10000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEndCommandLine)
#include "test_e2e_command_line.moc"
