// Print against a print server that takes the connection and never answers: the wait is
// bounded, the windows go on repainting meanwhile, and the program's end calls it off at once.
// The server is the test's own, on the loopback interface or a socket file, for the test's life.

#include "toolkit/failure.h"
#include "toolkit/print_reasons.h"
#include "toolkit/print_wait.h"
#include "toolkit/printing.h"
#include "toolkit/process.h"

#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include <sys/socket.h>
#include <unistd.h>

namespace {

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
    void cleanup() { qputenv("CUPS_SERVER", server_); }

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
