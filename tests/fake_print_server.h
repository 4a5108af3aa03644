#pragma once
// A print server of the test's own that misbehaves as told (fake_print_server.cpp lists how),
// in a process of its own on a free port of the loopback interface for the life of the object.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <algorithm>

namespace testing {

class FakePrintServer {
public:
    // `behaviour` as fake_print_server.cpp names it: "silent", "endless-header", "password", …
    explicit FakePrintServer(const QString& behaviour) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(FAKE_PRINT_SERVER), {behaviour});
        if (!process_.waitForStarted())
            return;
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        bool ok = false;
        const int port = process_.readLine().trimmed().toInt(&ok);
        if (ok && port > 0)
            port_ = port;
    }
    FakePrintServer(const FakePrintServer&) = delete;
    FakePrintServer& operator=(const FakePrintServer&) = delete;
    ~FakePrintServer() {
        // Its standard input closed, it ends.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool listening() const { return port_ != 0; }
    int port() const { return port_; }
    // As CUPS_SERVER names it, and as the reasons do.
    QString name() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // Whether a client has sent it a question by now, waiting up to `timeoutMs` for one.
    bool asked(int timeoutMs) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            while (process_.canReadLine())
                if (process_.readLine().trimmed() == "asked")
                    ++questions_;
            if (questions_ > 0)
                return true;
            // What it has written by now is read even when the time is up.
            const qint64 left = std::max<qint64>(timeoutMs - waited.elapsed(), 0);
            if (!process_.waitForReadyRead(int(left)) && (left == 0 || process_.state() != QProcess::Running))
                return false;
        }
    }

private:
    QProcess process_;
    int port_ = 0;
    int questions_ = 0;
};

} // namespace testing
