// Printing as the user's own machine has it set up: their default destination and its paper,
// a temporary folder that is full or read-only, and print servers that cannot take the job. The
// real zeltrop binary on Xvfb, and a CUPS scheduler of the test's own with its PDF printer
// "ZeltropPDF" (tools/print-service.sh).

#include "../fake_print_server.h"
#include "../mounted_folder.h"
#include "../pdf_check.h"
#include "desktop.h"
#include "toolkit/print_reasons.h"
#include "toolkit/print_wait.h"

#include <QElapsedTimer>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using e2e::Binary;
const QString Printer = QStringLiteral("ZeltropPDF");

// A home folder of the test's own whose .cups/lpoptions holds the given lines, as
// `lpoptions -d` and `lpoptions -p ... -o` write them for a user.
class UserHome {
public:
    explicit UserHome(const QByteArray& lpoptions) {
        QVERIFY(home_.isValid());
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral(".cups")));
        QFile file(home_.filePath(QStringLiteral(".cups/lpoptions")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(lpoptions), lpoptions.size());
    }
    QString path() const { return home_.path(); }

private:
    QTemporaryDir home_;
};

// The jobs the print server has ever had from this user for the test's printer: another user
// printing on the same machine is none of the test's business. (lpstat answers each of its
// options on its own, so the printer is picked out here.)
qsizetype jobsOnRecord() {
    const QString user = e2e::run(QStringLiteral("id"), {QStringLiteral("-un")});
    const QStringList jobs = e2e::run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                                 QStringLiteral("-u"), user})
                                 .split(u'\n', Qt::SkipEmptyParts);
    return std::count_if(jobs.begin(), jobs.end(),
                         [](const QString& job) { return job.startsWith(Printer + u'-'); });
}

// What the failure box says when the program's printing code runs in the given environment
// (print_once writes it out), the reason the print code gave for it (its kind and names), and
// how that run ended: exit status 1 for a failure it reported, anything else (a crash, a
// sanitizer's report, a page printed) is not what the tests expect.
struct Reason {
    QString text;
    int kind = -1;
    bool sent = false; // a reason of a page sent (toolkit::SentReason), not one of a page not printed
    QStringList names;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;

    bool is(toolkit::PrintReason reason) const { return !sent && kind == static_cast<int>(reason); }
    bool is(toolkit::SentReason reason) const { return sent && kind == static_cast<int>(reason); }
    // Whether the reason's names begin with these, "%1" in them standing for `place`.
    bool namesBeginWith(const QStringList& expected, const QString& place = QString()) const {
        if (names.size() < expected.size())
            return false;
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (names[i] != QString(expected[i]).replace(QStringLiteral("%1"), place))
                return false;
        return true;
    }
    QString told() const { return QStringLiteral("%1 [%2: %3]").arg(text).arg(kind).arg(names.join(u'|')); }
};

// Run in a session of its own, with no terminal, its standard input a pipe the test holds open
// and its standard error kept in `errors` where one is given (else passed on).
Reason reasonGiven(const QProcessEnvironment& extra, QByteArray* errors = nullptr) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(errors != nullptr ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(QStringLiteral(PRINT_ONCE), QStringList());
    process.waitForFinished(60000);
    if (errors != nullptr)
        *errors = process.readAllStandardError();
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    const bool sent = lines.value(1) == QStringLiteral("sent");
    if (sent)
        lines.removeAt(1);
    bool known = false;
    const int kind = lines.value(1).toInt(&known);
    return {lines.value(0),          known ? kind : -1, sent, known ? lines.mid(2, lines.size() - 3) : QStringList(),
            process.exitStatus(), process.exitCode()};
}

// The threads of the process `pid`, as the system counts them.
qsizetype threadsOf(const QString& pid) {
    return QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// A printer of its own on the test's print service, paused or turning jobs away with a reason,
// as `cupsdisable -r` and `cupsreject -r` leave one; gone with the object. Its jobs would go
// where the PDF printer's go.
class HeldPrinter {
public:
    static inline const QString Name = QStringLiteral("ZeltropHeld");
    HeldPrinter(const QString& command, const QString& reason) {
        static const QRegularExpression device(QStringLiteral("^device for [^:]+: (\\S+)$"));
        const QString uri =
            device.match(e2e::run(QStringLiteral("lpstat"), {QStringLiteral("-v"), Printer})).captured(1);
        made_ =
            !uri.isEmpty() &&
            QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Name, QStringLiteral("-E"),
                                                          QStringLiteral("-v"), uri}) == 0 &&
            QProcess::execute(command, {QStringLiteral("-r"), reason, Name}) == 0;
    }
    HeldPrinter(const HeldPrinter&) = delete;
    HeldPrinter& operator=(const HeldPrinter&) = delete;
    ~HeldPrinter() { QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Name}); }
    bool made() const { return made_; }

private:
    bool made_ = false;
};

// A name server that never answers, for a program in network and mount namespaces of its own:
// the program's /etc/resolv.conf names it, on the loopback interface of its own network, where
// a socket of the program's own (bound before it starts, left open) takes every question and
// answers none. The program starts as it would, as the same user; where the system lets no
// user make namespaces, it ends at once with status 77.
class SilentNameServer {
public:
    static constexpr int NoNamespaces = 77;
    static inline const QString Name = QStringLiteral("print.zeltrop-test.example");

    SilentNameServer() {
        QFile file(folder_.filePath(QStringLiteral("resolv.conf")));
        // Long waits, so that a program that waits for the name server waits longer than any
        // limit here: the wait is the program's to bound.
        const QByteArray conf = QByteArrayLiteral("nameserver 127.0.0.1\noptions timeout:30 attempts:3\n");
        ready_ = file.open(QIODevice::WriteOnly) && file.write(conf) == conf.size();
        conf_ = QFile::encodeName(file.fileName());
    }
    bool ready() const { return ready_; }

    // Runs in the new process before it becomes the program.
    std::function<void()> inChild() const {
        const QByteArray conf = conf_;
        return [conf] {
            if (!enterNamespaces(conf.constData()))
                ::_exit(NoNamespaces);
        };
    }

    // Whether the program `pid` has asked the name server: its socket holds a question.
    static bool asked(const QString& pid, int timeoutMs) {
        if (pid.isEmpty())
            return false;
        return e2e::waitFor(
            [&] {
                QFile udp(QStringLiteral("/proc/%1/net/udp").arg(pid));
                if (!udp.open(QIODevice::ReadOnly))
                    return false;
                // "sl local_address rem_address st tx_queue:rx_queue ...", in hexadecimal
                const QList<QByteArray> rows = udp.readAll().split('\n');
                return std::ranges::any_of(rows, [](const QByteArray& row) {
                    const QList<QByteArray> fields = row.simplified().split(' ');
                    return fields.size() > 4 && fields[1] == "0100007F:0035" &&
                           fields[4].split(':').value(1).toInt(nullptr, 16) > 0;
                });
            },
            timeoutMs);
    }

private:
    static bool writeFile(const char* path, const std::string& text) {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
        if (fd >= 0)
            ::close(fd);
        return written;
    }
    static bool enterNamespaces(const char* conf) {
        // A user other than root makes a user namespace of its own first, as the same user.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0 &&
            (::unshare(CLONE_NEWUSER) != 0 || !writeFile("/proc/self/setgroups", "deny") ||
             !writeFile("/proc/self/uid_map", std::to_string(uid) + ' ' + std::to_string(uid) + " 1") ||
             !writeFile("/proc/self/gid_map", std::to_string(gid) + ' ' + std::to_string(gid) + " 1")))
            return false;
        if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(conf, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
            return false;
        const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq loopback{};
        std::strcpy(loopback.ifr_name, "lo");
        const bool up = control >= 0 && ::ioctl(control, SIOCGIFFLAGS, &loopback) == 0 &&
                        (loopback.ifr_flags |= IFF_UP, ::ioctl(control, SIOCSIFFLAGS, &loopback) == 0);
        if (control >= 0)
            ::close(control);
        if (!up)
            return false;
        // Left open for the program's life, and answering nothing.
        const int server = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return server >= 0 && ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    QTemporaryDir folder_;
    QByteArray conf_;
    bool ready_ = false;
};

} // namespace

class TestEndToEndPrinting : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;

    // The failure box appears, and the user closes it.
    static bool failureBoxAnswered(e2e::Program& program) {
        return !program.window(QStringLiteral("Zeltrop")).isEmpty() &&
               program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return"));
    }

    QString pressPrint(e2e::Program& program) {
        QString window = program.window(QStringLiteral("Velcario"));
        if (!window.isEmpty())
            program.press(window, e2e::control::Print);
        return window;
    }

private Q_SLOTS:
    void initTestCase() {
        e2e::startDesktop(xvfb_, folder_);
        QVERIFY2(e2e::printServiceReady(), e2e::NoPrintService);
        QVERIFY2(e2e::run(QStringLiteral("lpstat"), {QStringLiteral("-p"), Printer}).contains(Printer),
                 "the print service has no printer ZeltropPDF");
        // The user's destination is whatever each test gives the program, never the caller's.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    void printsOnTheUsersDefaultDestinationAndItsPaper_data() {
        QTest::addColumn<QByteArray>("lpoptions");
        QTest::addColumn<QSizeF>("paper"); // points, portrait
        QTest::addColumn<QSizeF>("sheet"); // pixels at 50 dpi, landscape
        // The sheet at its real size, 8.25 x 5.9 inches.
        const QSizeF real(412, 295);
        QTest::newRow("instance with Letter")
            << QByteArray("Dest ZeltropPDF/letter media=Letter\nDefault ZeltropPDF/letter\n")
            << QSizeF(612, 792) << real;
        QTest::newRow("instance with A4")
            << QByteArray("Dest ZeltropPDF/a4 media=A4\nDefault ZeltropPDF/a4\n") << QSizeF(595, 842) << real;
        QTest::newRow("instance with Letter by its PWG name")
            << QByteArray("Dest ZeltropPDF/na media=na_letter_8.5x11in\nDefault ZeltropPDF/na\n")
            << QSizeF(612, 792) << real;
        QTest::newRow("the printer itself with Letter")
            << QByteArray("Default ZeltropPDF media=Letter\n") << QSizeF(612, 792) << real;
        // Options set for the printer and one of its instances, no default named (a hand-written
        // file, or an older CUPS's): `lp` prints on the server's default, with the options the
        // user set for it, and so does Print. The test's print service has ZeltropPDF as its
        // default.
        QTest::newRow("the server's default, with options but no default named")
            << QByteArray("Dest ZeltropPDF media=Letter\nDest ZeltropPDF/a4 media=A4\n") << QSizeF(612, 792)
            << real;
        // Paper smaller than the sheet (the printer prints to its edges): shrunk to the paper's
        // height, 5.83 and 4 inches, proportions kept.
        QTest::newRow("instance with A5")
            << QByteArray("Dest ZeltropPDF/a5 media=A5\nDefault ZeltropPDF/a5\n") << QSizeF(420, 595)
            << QSizeF(408, 292);
        QTest::newRow("instance with 4 x 6 in")
            << QByteArray("Dest ZeltropPDF/postcard media=Custom.4x6in\nDefault ZeltropPDF/postcard\n")
            << QSizeF(288, 432) << QSizeF(280, 200);
        // The printer's own default paper, as its PPD marks it (A4 as tools/print-service.sh sets
        // it up; Letter where a CUPS built for Letter chose that).
        const QString sizes =
            e2e::run(QStringLiteral("lpoptions"), {QStringLiteral("-p"), Printer, QStringLiteral("-l")});
        const QString own = QRegularExpression(QStringLiteral("^PageSize/[^:]*:.* \\*(\\S+)"),
                                               QRegularExpression::MultilineOption)
                                .match(sizes)
                                .captured(1);
        QVERIFY2(
            own == QStringLiteral("A4") || own == QStringLiteral("Letter"),
            qPrintable(QStringLiteral("the printer's own paper is neither A4 nor Letter: \"%1\", from:\n%2")
                           .arg(own, sizes)));
        QTest::newRow("the printer itself, its own paper")
            << QByteArray("Default ZeltropPDF\n")
            << (own == QStringLiteral("A4") ? QSizeF(595, 842) : QSizeF(612, 792)) << real;
    }

    void printsOnTheUsersDefaultDestinationAndItsPaper() {
        QFETCH(QByteArray, lpoptions);
        QFETCH(QSizeF, paper);
        QFETCH(QSizeF, sheet);
        const UserHome home(lpoptions);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        const auto before = e2e::pdfFiles();
        QVERIFY2(!pressPrint(program).isEmpty(), "the calculator window did not appear");
        const QString pdf = e2e::newPdf(before);
        QVERIFY2(!pdf.isEmpty(), "no PDF arrived from the printer");
        QVERIFY2(program.windows(QStringLiteral("Zeltrop")).isEmpty(), "Print reported a failure");

        const testing::PdfFacts facts = testing::pdfFacts(pdf);
        QCOMPARE(facts.pages, 1);
        const QString paperWrong = testing::wrongPaper(facts.pagePoints, paper);
        QVERIFY2(paperWrong.isEmpty(), qPrintable(paperWrong));
        // The orange sheet, at its size on this paper (at 50 dpi), in the middle of the page.
        const QString sheetWrong = testing::wrongSheet(testing::pdfPage(pdf, 50), sheet);
        QVERIFY2(sheetWrong.isEmpty(), qPrintable(sheetWrong));
        // Every note on the paper, the comment line at the bottom included.
        QVERIFY2(facts.text.contains(QStringLiteral("Comments please E-Mail")), qPrintable(facts.text));
        QVERIFY(program.running());
    }

    void unwritablePrintFileIsReportedAndNothingIsPrinted_data() {
        QTest::addColumn<QString>("mountOptions");
        QTest::addColumn<qint64>("room"); // bytes left free, -1: leave it as mounted
        QTest::addColumn<toolkit::PrintReason>("reason");
        QTest::addColumn<QStringList>("names"); // %1 is the temporary folder
        const QStringList full{QStringLiteral("%1"), QStringLiteral("No space left on device")};
        QTest::newRow("full") << "size=256k" << qint64(0) << toolkit::PrintReason::TemporaryFolderFull
                              << full;
        // The file is made and the page begun, then the room runs out part-way.
        QTest::newRow("room for a part of the page")
            << "size=256k" << qint64(8192) << toolkit::PrintReason::TemporaryFolderFull << full;
        QTest::newRow("read-only") << "ro" << qint64(-1) << toolkit::PrintReason::TemporaryFolderNotWritable
                                   << QStringList{QStringLiteral("%1"),
                                                  QStringLiteral("Read-only file system"),
                                                  QStringLiteral("Zeltrop")};
    }

    void unwritablePrintFileIsReportedAndNothingIsPrinted() {
        QFETCH(QString, mountOptions);
        QFETCH(qint64, room);
        QFETCH(toolkit::PrintReason, reason);
        QFETCH(QStringList, names);
        const testing::MountedFolder tmp(mountOptions);
        if (!tmp.mounted())
            QSKIP("mounting a small tmpfs for the temporary folder needs root (or CAP_SYS_ADMIN)");
        QStringList theirs; // what others keep in the temporary folder
        if (room >= 0) {
            // Someone else's file takes all the room but `room` bytes.
            QFile others(tmp.path() + QStringLiteral("/others.bin"));
            QVERIFY(others.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (QStorageInfo(tmp.path()).bytesAvailable() > room && others.write(block) == block.size())
                QVERIFY(others.flush() || QStorageInfo(tmp.path()).bytesAvailable() == 0);
            others.close();
            QVERIFY2(QStorageInfo(tmp.path()).bytesAvailable() <= room,
                     qPrintable(QString::number(QStorageInfo(tmp.path()).bytesAvailable())));
            theirs.append(QStringLiteral("others.bin"));
        }
        QProcessEnvironment env;
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        // Qt keeps its runtime folder under TMPDIR when none is given; it is no part of the page.
        const QTemporaryDir runtime;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("PRINTER"), Printer);
        env.insert(QStringLiteral("LPDEST"), Printer);
        const auto before = e2e::pdfFiles();
        const qsizetype jobs = jobsOnRecord();
        {
            e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
            QVERIFY2(!pressPrint(program).isEmpty(), "the calculator window did not appear");
            QVERIFY2(failureBoxAnswered(program), "no failure box");
            QVERIFY(program.running());
            QVERIFY(!program.window(QStringLiteral("Velcario")).isEmpty());
        }
        const Reason given = reasonGiven(env);
        QCOMPARE(given.status, QProcess::NormalExit);
        QCOMPARE(given.exitCode, 1);
        QVERIFY2(given.text.startsWith(QStringLiteral("The cutting sheet was not printed: ")),
                 qPrintable(given.told()));
        QVERIFY2(given.is(reason) &&
                     given.names == QStringList(names).replaceInStrings(QStringLiteral("%1"), tmp.path()),
                 qPrintable(given.told()));
        QCOMPARE(jobsOnRecord(), jobs); // no short page went to the print server
        QVERIFY(e2e::newPdf(before, 3000).isEmpty());
        QCOMPARE(testing::entries(tmp.path()), theirs); // and nothing of it was left behind
    }

    void printServerFaultsSayWhatToDo_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("lpoptions");
        QTest::addColumn<toolkit::PrintReason>("reason");
        QTest::addColumn<QStringList>("names"); // the first names the reason gives; %1 is the home folder
        using R = toolkit::PrintReason;
        const QString program = QStringLiteral("Zeltrop");
        QTest::newRow("no print server") << "CUPS_SERVER"
                                         << "/nonexistent/cups.sock" << QByteArray() << R::ServiceNotRunning
                                         << QStringList{program, QStringLiteral("/nonexistent/cups.sock")};
        QTest::newRow("no print server on this computer's port")
            << "CUPS_SERVER"
            << "localhost:1" << QByteArray() << R::ServiceNotRunning << QStringList{program};
        QTest::newRow("PRINTER names no printer")
            << "PRINTER"
            << "NoSuchPrinter" << QByteArray() << R::EnvironmentPrinterMissing
            << QStringList{QStringLiteral("NoSuchPrinter"), QStringLiteral("PRINTER"), program};
        QTest::newRow("the user's default is a printer that is gone")
            << ""
            << "" << QByteArray("Default GoneAway/letter\n") << R::LpoptionsPrinterMissing
            << QStringList{QStringLiteral("%1/.cups/lpoptions"), QStringLiteral("GoneAway/letter")};
        QTest::newRow("the user's options are refused")
            << ""
            << "" << QByteArray("Dest ZeltropPDF/broken copies=0\nDefault ZeltropPDF/broken\n")
            << R::OptionNotTaken << QStringList{QStringLiteral("ZeltropPDF/broken")};
    }

    void printServerFaultsSayWhatToDo() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QByteArray, lpoptions);
        QFETCH(toolkit::PrintReason, reason);
        QFETCH(QStringList, names);
        const UserHome home(lpoptions);
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        if (!variable.isEmpty())
            env.insert(variable, value);
        const auto before = e2e::pdfFiles();
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        QVERIFY2(!pressPrint(program).isEmpty(), "the calculator window did not appear");
        QVERIFY2(failureBoxAnswered(program), "no failure box");
        const Reason given = reasonGiven(env);
        QCOMPARE(given.status, QProcess::NormalExit);
        QCOMPARE(given.exitCode, 1);
        const QString& text = given.text;
        QVERIFY2(text.startsWith(QStringLiteral("The cutting sheet was not printed: ")),
                 qPrintable(given.told()));
        QVERIFY2(given.is(reason) && given.namesBeginWith(names, home.path()), qPrintable(given.told()));
        QVERIFY2(!text.contains(QStringLiteral("Bad file descriptor")), qPrintable(text));
        QVERIFY(program.running());
        QVERIFY(e2e::newPdf(before, 2000).isEmpty());
    }

    // A paused or rejecting printer's own reason reaches the box, and nothing is printed.
    void aHeldPrintersOwnReasonIsGiven_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<toolkit::PrintReason>("reason");
        QTest::newRow("paused") << "cupsdisable" << toolkit::PrintReason::Paused;
        QTest::newRow("not accepting jobs") << "cupsreject" << toolkit::PrintReason::NotAcceptingJobs;
    }
    void aHeldPrintersOwnReasonIsGiven() {
        QFETCH(QString, command);
        QFETCH(toolkit::PrintReason, reason);
        const HeldPrinter held(command, QStringLiteral("toner low, back at noon"));
        QVERIFY2(held.made(), "the print service did not add a printer, paused or turning jobs away");
        QProcessEnvironment env;
        env.insert(QStringLiteral("PRINTER"), HeldPrinter::Name);
        const Reason given = reasonGiven(env);
        QCOMPARE(given.status, QProcess::NormalExit);
        QCOMPARE(given.exitCode, 1);
        QVERIFY2(given.text.startsWith(QStringLiteral("The cutting sheet was not printed: ")),
                 qPrintable(given.told()));
        // The printer, and its own reason in the server's words.
        QVERIFY2(given.is(reason) &&
                     given.names ==
                         QStringList({HeldPrinter::Name, QStringLiteral(" (toner low, back at noon)")}),
                 qPrintable(given.told()));
    }

    // Whatever the print server does, Print's wait ends within its bound, counted from the
    // press: the box says so and the program goes on. Told to end while it waits, the program
    // ends at once, whatever the exchange with the server is doing.
    // The exchange the wait called off ends too, and its thread with it, except where it waits for
    // the name server: the system's look-up of a name cannot be called off.
    void printsWaitIsBoundedWhateverTheServerDoes_data() {
        QTest::addColumn<QString>("behaviour"); // as fake_print_server.cpp names it
        QTest::addColumn<QString>("encryption"); // CUPS_ENCRYPTION, or none
        QTest::addColumn<bool>("byName");       // the server named by a name never resolved
        QTest::newRow("silent") << "silent" << QString() << false;
        QTest::newRow("a byte every 50 ms") << "trickle" << QString() << false;
        QTest::newRow("half an answer, then closed") << "half" << QString() << false;
        QTest::newRow("a header that never ends") << "endless-header" << QString() << false;
        QTest::newRow("encryption required, a server that never reads") << "never-reads" << "Required" << false;
        QTest::newRow("a name never resolved") << "silent" << QString() << true;
    }
    void printsWaitIsBoundedWhateverTheServerDoes() {
        QFETCH(QString, behaviour);
        QFETCH(QString, encryption);
        QFETCH(bool, byName);
        // The box may come a little after the bound: the test looks for it every so often.
        const int boxWithinMs = (toolkit::PrintWaitSeconds + 3) * 1000;
        testing::FakePrintServer server(behaviour);
        QVERIFY(server.listening());
        const SilentNameServer nameServer;
        QVERIFY(nameServer.ready());
        QProcessEnvironment env;
        env.insert(QStringLiteral("CUPS_SERVER"),
                   byName ? SilentNameServer::Name + QStringLiteral(":631") : server.name());
        if (!encryption.isEmpty())
            env.insert(QStringLiteral("CUPS_ENCRYPTION"), encryption);
        const std::function<void()> inChild = byName ? nameServer.inChild() : nullptr;
        // Whether the program has asked its server (or the name server) and waits for it.
        const auto asked = [&](const QString& window) {
            if (!byName)
                return server.asked(15000);
            const QString pid = e2e::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window},
                                         xvfb_.display());
            return SilentNameServer::asked(pid, 15000);
        };
        {
            e2e::Program program(xvfb_.display(), Binary, folder_.path(), env, inChild);
            const QString window = program.window(QStringLiteral("Velcario"));
            if (window.isEmpty() && byName && !program.running() &&
                program.exitCode() == SilentNameServer::NoNamespaces)
                QSKIP("this system lets no user make network and mount namespaces");
            QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
            const QString pid = e2e::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window},
                                         xvfb_.display());
            const qsizetype threadsBefore = threadsOf(pid);
            QElapsedTimer sincePress;
            sincePress.start();
            program.press(window, e2e::control::Print);
            QVERIFY2(asked(window), "the program did not ask the print server");
            const bool box =
                e2e::waitFor([&] { return !program.windows(QStringLiteral("Zeltrop")).isEmpty(); },
                             boxWithinMs - int(sincePress.elapsed()));
            QVERIFY2(box,
                     qPrintable(
                         QStringLiteral("no failure box within %1 s of the press").arg(boxWithinMs / 1000)));
            QVERIFY2(failureBoxAnswered(program), "the failure box did not close");
            QVERIFY(program.running());
            QVERIFY(!program.window(QStringLiteral("Velcario")).isEmpty());
            if (!byName)
                QVERIFY2(e2e::waitFor([&] { return threadsOf(pid) <= threadsBefore; }, 10000),
                         qPrintable(QStringLiteral("%1 threads, %2 before the press")
                                        .arg(threadsOf(pid))
                                        .arg(threadsBefore)));
        }
        {
            e2e::Program program(xvfb_.display(), Binary, folder_.path(), env, inChild);
            const QString window = program.window(QStringLiteral("Velcario"));
            QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
            program.press(window, e2e::control::Print);
            QVERIFY2(asked(window), "the program did not ask the print server");
            program.terminate();
            // Within less than the wait itself: the signal, not the wait's end, ends it.
            QVERIFY2(program.waitForExit(toolkit::PrintWaitSeconds * 1000),
                     "SIGTERM did not end the program at once while Print waited");
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        }
    }

    // A print server that answers, but wrongly, gets a reason naming it, with its port, and what it
    // did. One that asks for a password is told none, and nothing asks for one on a terminal.
    void aPrintServersWrongAnswerIsNamedForWhatItIs_data() {
        QTest::addColumn<QString>("behaviour"); // as fake_print_server.cpp names it
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QStringList>("names"); // the first names the reason gives; %1 is the server
        using R = toolkit::PrintReason;
        const auto kind = [](auto reason) { return static_cast<int>(reason); };
        QTest::newRow("asks for a password") << "password" << kind(R::PasswordWanted) << false
                                             << QStringList{QStringLiteral("%1"), QStringLiteral("Zeltrop")};
        QTest::newRow("HTTP 500") << "error" << kind(R::ServerListedNoPrinters) << false
                                  << QStringList{QStringLiteral("%1")};
        QTest::newRow("an answer that is no HTTP") << "garbage" << kind(R::ServerAnswerGarbled) << false
                                                   << QStringList{QStringLiteral("%1")};
        // Then the system's words for how it broke: a reset, or a pipe broken by one, as the
        // reset finds libcups reading or writing.
        QTest::newRow("a reset at Create-Job") << "reset-at-create" << kind(R::ConnectionBroken) << false
                                               << QStringList{QStringLiteral("%1")};
        QTest::newRow("no printers at all") << "no-printers" << kind(R::NoPrinterSetUp) << false << QStringList();
        QTest::newRow("silent once it has the page")
            << "stall-after-send" << kind(toolkit::SentReason::NotConfirmed) << true
            << QStringList{QStringLiteral("FakePrinter"), QStringLiteral("%1")};
    }
    void aPrintServersWrongAnswerIsNamedForWhatItIs() {
        QFETCH(QString, behaviour);
        QFETCH(int, kind);
        QFETCH(bool, sent);
        QFETCH(QStringList, names);
        testing::FakePrintServer server(behaviour);
        QVERIFY(server.listening());
        const UserHome home(QByteArray{});
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("CUPS_SERVER"), server.name());
        QByteArray errors;
        const Reason given = reasonGiven(env, &errors);
        QVERIFY2(server.asked(0), "the print server was never asked");
        QCOMPARE(given.status, QProcess::NormalExit);
        QCOMPARE(given.exitCode, 1);
        QVERIFY2(given.kind == kind && given.sent == sent && given.namesBeginWith(names, server.name()),
                 qPrintable(given.told()));
        QVERIFY2(!errors.contains("Password"), errors.constData());
    }

    // Through a queue left at Debian's defaults, where the page becomes level-2 PostScript on its
    // way (pdftops, Ghostscript's ps2write), the sheet stays text and lines with its fonts: no
    // picture of the whole page.
    void staysVectorThroughTheDefaultFilters() {
        const QString queue = QStringLiteral("ZeltropPDFDefaults");
        QVERIFY2(e2e::run(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue}).contains(queue),
                 "the print service has no printer ZeltropPDFDefaults");
        QProcessEnvironment env;
        env.insert(QStringLiteral("PRINTER"), queue);
        const auto before = e2e::pdfFiles();
        const Reason given = reasonGiven(env);
        QCOMPARE(given.status, QProcess::NormalExit);
        QVERIFY2(given.exitCode == 0, qPrintable(given.text));
        const QString pdf = e2e::newPdf(before);
        QVERIFY2(!pdf.isEmpty(), "no PDF arrived from the printer");
        // The pictures on the page are the sheet's own two, at their own sizes.
        const QString images = testing::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+\\S+\\s+(\\d+)\\s+(\\d+)"),
                                            QRegularExpression::MultilineOption);
        int pictures = 0;
        for (auto it = row.globalMatch(images); it.hasNext(); ++pictures) {
            const auto match = it.next();
            QVERIFY2(match.captured(1).toInt() < 1000 && match.captured(2).toInt() < 1000,
                     qPrintable(images));
        }
        QVERIFY2(pictures <= 3, qPrintable(images));
        // Its fonts are embedded, and its glyphs are text: Ghostscript names the glyphs of the
        // fonts it rewrites by number, so their letters read as symbols, but every one is there.
        const QString fonts = testing::runTool(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.split(u'\n', Qt::SkipEmptyParts).size() > 2, qPrintable(fonts));
        const QString text = testing::pdfFacts(pdf).text;
        qsizetype glyphs = 0;
        for (const QChar c : text)
            glyphs += c.isSpace() ? 0 : 1;
        // The notes alone hold more than 250 letters.
        QVERIFY2(glyphs > 250, qPrintable(QString::number(glyphs)));
    }
};

QTEST_GUILESS_MAIN(TestEndToEndPrinting)
#include "test_e2e_printing.moc"
