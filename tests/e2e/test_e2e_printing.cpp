// Printing as the user's own machine has it set up: their default destination and its paper,
// a temporary folder that is full or read-only, and print servers that cannot take the job. The
// real zeltrop binary on Xvfb, a real CUPS scheduler and Debian's cups-pdf printer "ZeltropPDF".

#include "../mounted_folder.h"
#include "../pdf_check.h"
#include "desktop.h"

#include <QStorageInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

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
// (print_once writes it out), and how that run ended: exit status 1 for a failure it reported,
// anything else (a crash, a sanitizer's report, a page printed) is not what the tests expect.
struct Reason {
    QString text;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
};

Reason reasonGiven(const QProcessEnvironment& extra) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(PRINT_ONCE), QStringList());
    process.waitForFinished(60000);
    return {QString::fromUtf8(process.readAllStandardOutput()), process.exitStatus(), process.exitCode()};
}

// A printer of the test's own, paused or turning jobs away with a reason, as `cupsdisable -r`
// and `cupsreject -r` leave one; gone with the object.
class HeldPrinter {
public:
    static inline const QString Name = QStringLiteral("ZeltropHeld");
    HeldPrinter(const QString& command, const QString& reason) {
        made_ = QProcess::execute(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-p"), Name, QStringLiteral("-E"), QStringLiteral("-v"),
                                   QStringLiteral("cups-pdf:/zeltrop"), QStringLiteral("-m"),
                                   QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")}) == 0 &&
                QProcess::execute(command, {QStringLiteral("-r"), reason, Name}) == 0;
    }
    HeldPrinter(const HeldPrinter&) = delete;
    HeldPrinter& operator=(const HeldPrinter&) = delete;
    ~HeldPrinter() { QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Name}); }
    bool made() const { return made_; }

private:
    bool made_ = false;
};

// A print server on the loopback interface that takes every connection and never answers,
// for the life of the object. The system takes the connections; the test keeps them.
class SilentServer {
public:
    SilentServer() { server_.listen(QHostAddress::LocalHost); }
    QString name() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    bool listening() const { return server_.isListening(); }
    // Whether a client has connected and sent its question.
    bool asked(int timeoutMs) {
        return e2e::waitFor(
            [&] {
                if (server_.waitForNewConnection(0))
                    clients_.emplace_back(server_.nextPendingConnection());
                for (const auto& client : clients_)
                    if (client->bytesAvailable() > 0 || client->waitForReadyRead(0))
                        return true;
                return false;
            },
            timeoutMs);
    }

private:
    QTcpServer server_;
    std::vector<std::unique_ptr<QTcpSocket>> clients_;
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
        QVERIFY2(e2e::pdfFolderReady(), "tools/setup-printer.sh sets up the PDF printer");
        QVERIFY2(e2e::run(QStringLiteral("lpstat"), {QStringLiteral("-p"), Printer}).contains(Printer),
                 "tools/setup-printer.sh sets up the printer ZeltropPDF");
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
        // Paper smaller than the sheet (the printer prints to its edges): shrunk to the paper's
        // height, 5.83 and 4 inches, proportions kept.
        QTest::newRow("instance with A5")
            << QByteArray("Dest ZeltropPDF/a5 media=A5\nDefault ZeltropPDF/a5\n") << QSizeF(420, 595)
            << QSizeF(408, 292);
        QTest::newRow("instance with 4 x 6 in")
            << QByteArray("Dest ZeltropPDF/postcard media=Custom.4x6in\nDefault ZeltropPDF/postcard\n")
            << QSizeF(288, 432) << QSizeF(280, 200);
        // The printer's own default paper, as its PPD marks it (A4 as tools/setup-printer.sh sets
        // it up; Letter where the machine's CUPS chose that).
        const QString sizes =
            e2e::run(QStringLiteral("lpoptions"), {QStringLiteral("-p"), Printer, QStringLiteral("-l")});
        const QString own = QRegularExpression(QStringLiteral("^PageSize/[^:]*:.* \\*(\\S+)"),
                                               QRegularExpression::MultilineOption)
                                .match(sizes)
                                .captured(1);
        if (own == QStringLiteral("A4") || own == QStringLiteral("Letter"))
            QTest::newRow("the printer itself, its own paper")
                << QByteArray("Default ZeltropPDF\n")
                << (own == QStringLiteral("A4") ? QSizeF(595, 842) : QSizeF(612, 792)) << real;
        else
            qWarning("the printer's own paper %s is neither A4 nor Letter: its row is left out",
                     qPrintable(own));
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
        QTest::addColumn<qint64>("room");    // bytes left free, -1: leave it as mounted
        QTest::addColumn<QString>("reason"); // %1 is the temporary folder
        QTest::newRow("full") << "size=256k" << qint64(0)
                              << "there is no room left in the temporary folder %1";
        // The file is made and the page begun, then the room runs out part-way.
        QTest::newRow("room for a part of the page")
            << "size=256k" << qint64(8192) << "there is no room left in the temporary folder %1";
        QTest::newRow("read-only") << "ro" << qint64(-1) << "the temporary folder %1 cannot be written to";
    }

    void unwritablePrintFileIsReportedAndNothingIsPrinted() {
        QFETCH(QString, mountOptions);
        QFETCH(qint64, room);
        QFETCH(QString, reason);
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
        const QString& text = given.text;
        QVERIFY2(
            text.startsWith(QStringLiteral("The cutting sheet was not printed: ") + reason.arg(tmp.path())),
            qPrintable(text));
        QCOMPARE(jobsOnRecord(), jobs); // no short page went to the print server
        QVERIFY(e2e::newPdf(before, 3000).isEmpty());
        QCOMPARE(testing::entries(tmp.path()), theirs); // and nothing of it was left behind
    }

    void printServerFaultsSayWhatToDo_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("lpoptions");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no print server")
            << "CUPS_SERVER"
            << "/nonexistent/cups.sock" << QByteArray()
            << "the print service (CUPS) is not running on this computer (Zeltrop looked for it at "
               "/nonexistent/cups.sock); start it and press Print again";
        QTest::newRow("no print server on this computer's port")
            << "CUPS_SERVER"
            << "localhost:1" << QByteArray() << "the print service (CUPS) is not running on this computer";
        QTest::newRow("PRINTER names no printer")
            << "PRINTER"
            << "NoSuchPrinter" << QByteArray()
            << "there is no printer \"NoSuchPrinter\", the one that PRINTER names";
        QTest::newRow("the user's default is a printer that is gone")
            << ""
            << "" << QByteArray("Default GoneAway/letter\n")
            << "/.cups/lpoptions names, \"GoneAway/letter\", does not exist; choose one of this computer's";
        QTest::newRow("the user's options are refused")
            << ""
            << "" << QByteArray("Dest ZeltropPDF/broken copies=0\nDefault ZeltropPDF/broken\n")
            << "the printer \"ZeltropPDF/broken\" does not take one of the options set for it";
    }

    void printServerFaultsSayWhatToDo() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QByteArray, lpoptions);
        QFETCH(QString, reason);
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
        QVERIFY2(text.startsWith(QStringLiteral("The cutting sheet was not printed: ")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Bad file descriptor")), qPrintable(text));
        QVERIFY(program.running());
        QVERIFY(e2e::newPdf(before, 2000).isEmpty());
    }

    // A paused or rejecting printer's own reason reaches the box, and nothing is printed.
    void aHeldPrintersOwnReasonIsGiven_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("reason");
        QTest::newRow("paused")
            << "cupsdisable"
            << "the printer \"ZeltropHeld\" is paused (toner low, back at noon); resume it";
        QTest::newRow("not accepting jobs")
            << "cupsreject"
            << "the printer \"ZeltropHeld\" is not accepting jobs (toner low, back at noon)";
    }
    void aHeldPrintersOwnReasonIsGiven() {
        QFETCH(QString, command);
        QFETCH(QString, reason);
        const HeldPrinter held(command, QStringLiteral("toner low, back at noon"));
        if (!held.made())
            QSKIP("adding a printer needs the right to administer CUPS (root or lpadmin)");
        QProcessEnvironment env;
        env.insert(QStringLiteral("PRINTER"), HeldPrinter::Name);
        const Reason given = reasonGiven(env);
        QCOMPARE(given.status, QProcess::NormalExit);
        QCOMPARE(given.exitCode, 1);
        QVERIFY2(given.text.startsWith(QStringLiteral("The cutting sheet was not printed: ") + reason),
                 qPrintable(given.text));
    }

    // A print server that takes the connection and never answers: the box says so once the
    // program's wait is over and the program goes on; told to end while it waits, it ends.
    void aSilentPrintServerIsReported() {
        SilentServer server;
        QVERIFY(server.listening());
        QProcessEnvironment env;
        env.insert(QStringLiteral("CUPS_SERVER"), server.name());
        {
            e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
            QVERIFY2(!pressPrint(program).isEmpty(), "the calculator window did not appear");
            QVERIFY2(server.asked(15000), "the program did not ask the print server");
            QVERIFY2(!program.window(QStringLiteral("Zeltrop"), 30000).isEmpty(), "no failure box");
            QVERIFY2(failureBoxAnswered(program), "the failure box did not close");
            QVERIFY(program.running());
            QVERIFY(!program.window(QStringLiteral("Velcario")).isEmpty());
        }
        {
            e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
            QVERIFY2(!pressPrint(program).isEmpty(), "the calculator window did not appear");
            QVERIFY2(server.asked(15000), "the program did not ask the print server");
            program.terminate();
            QVERIFY2(program.waitForExit(10000), "SIGTERM did not end the program while Print waited");
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        }
    }

    // Through a queue left at Debian's defaults, where the page becomes level-2 PostScript on its
    // way (pdftops, Ghostscript's ps2write), the sheet stays text and lines with its fonts: no
    // picture of the whole page.
    void staysVectorThroughTheDefaultFilters() {
        const QString queue = QStringLiteral("ZeltropPDFDefaults");
        QVERIFY2(e2e::run(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue}).contains(queue),
                 "tools/setup-printer.sh sets up the printer ZeltropPDFDefaults");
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
