// Printing as the user's own machine has it set up: their default destination and its paper,
// a temporary folder that is full or read-only, and print servers that cannot take the job. The
// real zeltrop binary on Xvfb, a real CUPS scheduler and Debian's cups-pdf printer "ZeltropPDF".

#include "../pdf_check.h"
#include "desktop.h"

#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using e2e::Binary;
const QString Printer = QStringLiteral("ZeltropPDF");

// A tmpfs of its own for the life of the object, mounted with the given options ("size=64k",
// "ro"): a temporary folder that fills up or cannot be written to, whatever the machine's is.
class MountedFolder {
public:
    explicit MountedFolder(const QString& options) {
        mounted_ = dir_.isValid() &&
                   QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      options, QStringLiteral("zeltrop-test"), dir_.path()}) == 0;
    }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;
    ~MountedFolder() {
        if (mounted_ && QProcess::execute(QStringLiteral("umount"), {dir_.path()}) != 0)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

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

// The jobs the print server has ever had for the test's printer.
qsizetype jobsOnRecord() {
    return e2e::run(QStringLiteral("lpstat"),
                    {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), Printer})
        .split(u'\n', Qt::SkipEmptyParts)
        .size();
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
        QTest::newRow("instance with Letter")
            << QByteArray("Dest ZeltropPDF/letter media=Letter\nDefault ZeltropPDF/letter\n")
            << QSizeF(612, 792);
        QTest::newRow("instance with A4")
            << QByteArray("Dest ZeltropPDF/a4 media=A4\nDefault ZeltropPDF/a4\n") << QSizeF(595, 842);
        QTest::newRow("instance with Letter by its PWG name")
            << QByteArray("Dest ZeltropPDF/na media=na_letter_8.5x11in\nDefault ZeltropPDF/na\n")
            << QSizeF(612, 792);
        QTest::newRow("the printer itself with Letter")
            << QByteArray("Default ZeltropPDF media=Letter\n") << QSizeF(612, 792);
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
                << (own == QStringLiteral("A4") ? QSizeF(595, 842) : QSizeF(612, 792));
        else
            qWarning("the printer's own paper %s is neither A4 nor Letter: its row is left out",
                     qPrintable(own));
    }

    void printsOnTheUsersDefaultDestinationAndItsPaper() {
        QFETCH(QByteArray, lpoptions);
        QFETCH(QSizeF, paper);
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
        const QSizeF page = facts.pagePoints.width() < facts.pagePoints.height()
                                ? facts.pagePoints
                                : facts.pagePoints.transposed();
        QVERIFY2(qAbs(page.width() - paper.width()) <= 1 && qAbs(page.height() - paper.height()) <= 1,
                 qPrintable(QStringLiteral("page %1 x %2 pts").arg(page.width()).arg(page.height())));
        // The orange sheet at its real size, 8.25 x 5.9 inches, in the middle of the page.
        const QImage picture = testing::pdfPage(pdf, 50);
        QVERIFY(!picture.isNull());
        const QRect sheet = testing::boundsOf(picture, QColor(240, 122, 66), 16);
        const QSize size = sheet.width() > sheet.height() ? sheet.size() : sheet.size().transposed();
        QVERIFY2(
            qAbs(size.width() - 412) <= 3 && qAbs(size.height() - 295) <= 3,
            qPrintable(QStringLiteral("sheet %1 x %2 px at 50 dpi").arg(size.width()).arg(size.height())));
        QVERIFY2(qAbs(sheet.center().x() - picture.width() / 2) <= 3 &&
                     qAbs(sheet.center().y() - picture.height() / 2) <= 3,
                 qPrintable(QStringLiteral("sheet centred at %1,%2 on a page of %3 x %4 px")
                                .arg(sheet.center().x())
                                .arg(sheet.center().y())
                                .arg(picture.width())
                                .arg(picture.height())));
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
        const MountedFolder tmp(mountOptions);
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
        QCOMPARE(tmp.entries(), theirs); // and nothing of it was left behind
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
            << "no default printer is set up on this computer";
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
};

QTEST_GUILESS_MAIN(TestEndToEndPrinting)
#include "test_e2e_printing.moc"
