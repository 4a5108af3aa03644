// Print against a print server that takes the connection and never answers: the wait is
// bounded, the windows go on repainting meanwhile, and the program's end calls it off at once.
// An exchange called off ends soon whatever the server does, and leaves nothing behind. The
// servers are the test's own, on the loopback interface or a socket file, for the test's life.

#include "../fake_print_server.h"
#include "toolkit/cups_client.h"
#include "toolkit/failure.h"
#include "toolkit/print_reasons.h"
#include "toolkit/print_wait.h"
#include "toolkit/printing.h"
#include "toolkit/process.h"

#include <QIcon>
#include <QLocalServer>
#include <QDir>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What this process has open, as the system counts it: its threads and its file descriptors.
struct Held {
    qsizetype threads = 0;
    qsizetype descriptors = 0;

    static Held now() {
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
        };
        return {entries(QStringLiteral("/proc/self/task")), entries(QStringLiteral("/proc/self/fd"))};
    }
    bool noMoreThan(const Held& other) const {
        return threads <= other.threads && descriptors <= other.descriptors;
    }
    QString told() const { return QStringLiteral("%1 threads, %2 descriptors").arg(threads).arg(descriptors); }
};

// When an exchange ended, written on its own thread.
struct Ending {
    std::atomic<bool> ended = false;
    std::atomic<Clock::rep> at = 0;
};

// Takes every connection and keeps it, reading nothing and answering nothing.
class SilentServer {
public:
    explicit SilentServer(bool socketFile) {
        if (socketFile) {
            local_ = std::make_unique<QLocalServer>();
            local_->setSocketOptions(QLocalServer::WorldAccessOption);
            const QString path = dir_.filePath(QStringLiteral("cups.sock"));
            if (local_->listen(path))
                name_ = path;
        } else {
            tcp_ = std::make_unique<QTcpServer>();
            if (tcp_->listen(QHostAddress::LocalHost))
                name_ = QStringLiteral("127.0.0.1:%1").arg(tcp_->serverPort());
        }
    }
    // As CUPS_SERVER names it, and as the reasons do; empty if it could not listen.
    const QString& name() const { return name_; }
    // Whether a client has connected and sent something it waits to have answered.
    bool asked() {
        if (tcp_) {
            while (tcp_->hasPendingConnections())
                tcpClients_.emplace_back(tcp_->nextPendingConnection());
            for (const auto& client : tcpClients_)
                if (client->bytesAvailable() > 0 || client->waitForReadyRead(0))
                    return true;
        } else {
            while (local_->hasPendingConnections())
                localClients_.emplace_back(local_->nextPendingConnection());
            for (const auto& client : localClients_)
                if (client->bytesAvailable() > 0 || client->waitForReadyRead(0))
                    return true;
        }
        return false;
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QTcpServer> tcp_;
    std::unique_ptr<QLocalServer> local_;
    std::vector<std::unique_ptr<QTcpSocket>> tcpClients_;
    std::vector<std::unique_ptr<QLocalSocket>> localClients_;
    QString name_;
};

// A window that counts the times it is painted.
class Counted : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Why Print gave up, and what it named; nothing for a page printed.
std::optional<toolkit::PrintFailure> printedReason() {
    QWidget sheet;
    sheet.resize(792, 566);
    try {
        toolkit::PrintForm(sheet, QStringLiteral("sheet.pdf"));
    } catch (const toolkit::PrintFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

} // namespace

class TestPrintServer : public QObject {
    Q_OBJECT
    QByteArray server_ = qgetenv("CUPS_SERVER");

private Q_SLOTS:
    void initTestCase() { toolkit::installToolkit(*qApp, QStringLiteral("Zeltrop"), QIcon()); }
    void cleanup() {
        qputenv("CUPS_SERVER", server_);
        qunsetenv("CUPS_ENCRYPTION");
    }

    // Twenty presses of Print against a server that keeps the exchange busy, each called off at
    // its deadline: each exchange ends soon after, whatever the server goes on sending and
    // whether or not the connection was to be encrypted, and the threads and descriptors they
    // used are all given back.
    void calledOffExchangesEndAndLeaveNothingBehind_data() {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QByteArray>("encryption"); // CUPS_ENCRYPTION, or none
        QTest::newRow("silent") << "silent" << QByteArray();
        QTest::newRow("a header that never ends") << "endless-header" << QByteArray();
        QTest::newRow("a byte every 50 ms") << "trickle" << QByteArray();
        QTest::newRow("encryption required, a server that never reads") << "never-reads" << QByteArray("Required");
    }
    void calledOffExchangesEndAndLeaveNothingBehind() {
        QFETCH(QString, behaviour);
        QFETCH(QByteArray, encryption);
        testing::FakePrintServer server(behaviour);
        QVERIFY(server.listening());
        qputenv("CUPS_SERVER", server.name().toUtf8());
        if (!encryption.isEmpty())
            qputenv("CUPS_ENCRYPTION", encryption);
        const Held before = Held::now();
        constexpr int Presses = 20;
        std::vector<std::shared_ptr<Ending>> endings;
        std::vector<Clock::time_point> calledOff;
        for (int press = 0; press < Presses; ++press) {
            const auto waiting = toolkit::Waiting::fromNow(QStringLiteral("Zeltrop"));
            waiting->deadline = Clock::now() + std::chrono::milliseconds(300);
            const auto ending = std::make_shared<Ending>();
            try {
                toolkit::onPrintServer(
                    waiting,
                    [waiting, ending] {
                        const auto ended = qScopeGuard([&] {
                            ending->at = Clock::now().time_since_epoch().count();
                            ending->ended = true;
                        });
                        toolkit::PrintServer connection(*waiting);
                        connection.defaultDestination();
                    },
                    [] { return QString(); });
                QFAIL("the print server answered");
            } catch (const toolkit::PrintFailure& failure) {
                QVERIFY2(failure.kind() == toolkit::PrintReason::ServerSilent, qPrintable(failure.message()));
                QCOMPARE(failure.names(), QStringList{server.name()});
            }
            calledOff.push_back(Clock::now());
            endings.push_back(ending);
        }
        QVERIFY2(server.asked(0), "the print server was never asked");
        const auto allEnded = [&] {
            return std::ranges::all_of(endings, [](const auto& ending) { return ending->ended.load(); });
        };
        const bool ended = QTest::qWaitFor(allEnded, 10000);
        const auto left = std::ranges::count_if(endings, [](const auto& ending) { return !ending->ended.load(); });
        QVERIFY2(ended, qPrintable(QStringLiteral("%1 of %2 exchanges called off have not ended; %3 now, %4 before")
                                       .arg(left)
                                       .arg(Presses)
                                       .arg(Held::now().told(), before.told())));
        Clock::duration longest{};
        for (std::size_t i = 0; i < endings.size(); ++i)
            longest = std::max(longest, Clock::time_point(Clock::duration(endings[i]->at.load())) - calledOff[i]);
        qInfo("the longest an exchange went on once called off: %lld ms",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
        // The threads end a moment after their exchanges.
        QVERIFY2(QTest::qWaitFor([&] { return Held::now().noMoreThan(before); }, 10000),
                 qPrintable(QStringLiteral("%1 now, %2 before").arg(Held::now().told(), before.told())));
    }

    // The wait never gives up before its deadline, however its timer is rounded: a deadline a
    // little past a whole second, which a coarse timer would round down to the second.
    void theWaitIsNeverCalledOffEarly() {
        const auto waiting = toolkit::Waiting::fromNow(QStringLiteral("Zeltrop"));
        waiting->useServer(QStringLiteral("printhost:631"));
        const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(Clock::now());
        const auto inTwoSeconds = now + std::chrono::milliseconds(2000);
        waiting->deadline = inTwoSeconds -
                            std::chrono::milliseconds(inTwoSeconds.time_since_epoch().count() % 1000) +
                            std::chrono::milliseconds(40);
        const auto ended = std::make_shared<std::atomic<bool>>(false);
        try {
            toolkit::onPrintServer(
                waiting,
                [waiting, ended] {
                    while (!waiting->cancelled.load() && !ended->load())
                        std::this_thread::yield();
                },
                [] { return QString(); });
            QFAIL("the exchange ended");
        } catch (const toolkit::PrintFailure& failure) {
            const auto gaveUp = Clock::now();
            *ended = true;
            QCOMPARE(failure.kind(), toolkit::PrintReason::ServerSilent);
            QVERIFY2(gaveUp >= waiting->deadline,
                     qPrintable(QStringLiteral("gave up %1 ms before the deadline")
                                    .arg(std::chrono::duration_cast<std::chrono::milliseconds>(waiting->deadline - gaveUp)
                                             .count())));
        }
    }

    void aSilentServerIsReportedWhileTheWindowsRepaint_data() {
        QTest::addColumn<bool>("socketFile");
        QTest::newRow("on the loopback interface") << false;
        QTest::newRow("on a socket file") << true;
    }
    void aSilentServerIsReportedWhileTheWindowsRepaint() {
        QFETCH(bool, socketFile);
        SilentServer server(socketFile);
        QVERIFY(!server.name().isEmpty());
        qputenv("CUPS_SERVER", server.name().toUtf8());
        Counted window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // While Print waits, the window is asked to repaint each time the server is found
        // waiting on the question; each paint must reach it before Print returns.
        bool asked = false;
        int paintsWhileWaiting = -1;
        QTimer poke;
        QObject::connect(&poke, &QTimer::timeout, &window, [&] {
            if (server.asked()) {
                if (!asked)
                    paintsWhileWaiting = window.paints;
                asked = true;
                window.update();
            }
        });
        poke.start(20);
        const std::optional<toolkit::PrintFailure> reason = printedReason();
        poke.stop();
        QVERIFY2(asked, "the print server was never asked");
        QVERIFY2(window.paints > paintsWhileWaiting, "the window did not repaint while Print waited");
        QVERIFY(reason.has_value());
        QCOMPARE(reason->kind(), toolkit::PrintReason::ServerSilent);
        QCOMPARE(reason->names(), QStringList{server.name()});
        QCOMPARE(reason->count(), toolkit::PrintWaitSeconds);
    }

    // An exchange that reads from a server which never lets it go (a read that never returns)
    // does not hold the wait: at the deadline the wait names the server and ends, the exchange
    // is left with all it holds, and its read ends then, since the wait shuts its connection.
    void aStuckExchangeIsCalledOffAndLeftBehind() {
        std::array<int, 2> pair{};
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()), 0);
        const auto closePair = qScopeGuard([&] {
            for (const int fd : pair)
                ::close(fd);
        });
        const auto waiting = toolkit::Waiting::fromNow(QStringLiteral("Zeltrop"));
        waiting->useServer(QStringLiteral("printhost:631"));
        const auto ended = std::make_shared<std::atomic<bool>>(false); // the exchange's own
        const int socket = pair[0];
        try {
            toolkit::onPrintServer(
                waiting,
                [waiting, ended, socket] {
                    waiting->useSocket(socket);
                    char byte = 0;
                    while (::read(socket, &byte, 1) > 0) {
                    }
                    waiting->useSocket(-1);
                    *ended = true;
                },
                [] { return QStringLiteral("not this one"); });
            QFAIL("the exchange ended");
        } catch (const toolkit::PrintFailure& failure) {
            QCOMPARE(failure.kind(), toolkit::PrintReason::ServerSilent);
            QCOMPARE(failure.names(), QStringList{QStringLiteral("printhost:631")});
            QCOMPARE(failure.count(), toolkit::PrintWaitSeconds);
        }
        QVERIFY(waiting->cancelled.load());
        QVERIFY(QTest::qWaitFor([&] { return ended->load(); }));
    }

    // Last: the program is told to end while Print waits, and stays ending. Print gives up at
    // once rather than when the server's time is up.
    void theProgramsEndCallsTheWaitOff() {
        SilentServer server(false);
        QVERIFY(!server.name().isEmpty());
        qputenv("CUPS_SERVER", server.name().toUtf8());
        QTimer poke;
        QObject::connect(&poke, &QTimer::timeout, &poke, [&] {
            if (server.asked()) {
                poke.stop();
                toolkit::endAtOnce();
            }
        });
        poke.start(20);
        const std::optional<toolkit::PrintFailure> reason = printedReason();
        QVERIFY(reason.has_value());
        QCOMPARE(reason->kind(), toolkit::PrintReason::ProgramEnding);
        QCOMPARE(reason->names(), QStringList{QStringLiteral("Zeltrop")});
        QVERIFY(toolkit::terminationRequested());
    }
};

QTEST_MAIN(TestPrintServer)
#include "test_print_server.moc"
