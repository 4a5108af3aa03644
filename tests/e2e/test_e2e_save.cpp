// Saving the cutting sheet when it cannot be printed, as a user does it: Print, the failure box's
// Save as PDF, the file chooser driven from the keyboard, and the file that arrives. The real
// zeltrop binary on Xvfb, with no print service, with a print service that has no printer, and
// with a printer named that does not exist.

#include "../generated_locales.h"
#include "../mounted_folder.h"
#include "../pdf_check.h"
#include "desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <optional>

#include <dirent.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using testing::entries;
using testing::MountedFolder;

using e2e::Binary;
const QString Chooser = QStringLiteral("Save the cutting sheet as PDF");

// A print service of the test's own with no printer at all: a CUPS scheduler on a private socket,
// its configuration, spool and logs in a temporary folder. Only root may start one.
class EmptyPrintService {
public:
    EmptyPrintService() {
        if (::geteuid() != 0 || !dir_.isValid())
            return;
        const QString root = dir_.path();
        for (const char* sub : {"spool", "cache", "state", "log", "tmp"})
            QDir(root).mkdir(QString::fromLatin1(sub));
        write(QStringLiteral("cupsd.conf"), QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\n"
                                                           "<Location />\n  Order allow,deny\n  Allow all\n"
                                                           "</Location>\n")
                                                .arg(socket()));
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\n")
                  .arg(root));
        scheduler_.setProcessChannelMode(QProcess::ForwardedChannels);
        scheduler_.start(QStringLiteral("cupsd"),
                         {QStringLiteral("-f"), QStringLiteral("-c"),
                          dir_.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                          dir_.filePath(QStringLiteral("cups-files.conf"))});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        running_ = scheduler_.waitForStarted() &&
                   e2e::waitFor(
                       [&] {
                           QProcess lpstat;
                           lpstat.setProcessEnvironment(env);
                           lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
                           lpstat.waitForFinished();
                           return lpstat.readAllStandardOutput().startsWith("scheduler is running");
                       },
                       20000);
    }
    EmptyPrintService(const EmptyPrintService&) = delete;
    EmptyPrintService& operator=(const EmptyPrintService&) = delete;
    ~EmptyPrintService() {
        scheduler_.terminate();
        scheduler_.waitForFinished(10000);
    }
    bool running() const { return running_; }
    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }

private:
    void write(const QString& name, const QString& text) {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    QTemporaryDir dir_;
    QProcess scheduler_;
    bool running_ = false;
};

// A session bus of the test's own, with the stand-in for the desktop portal's file chooser on it
// (fake_portal.py), which answers SaveFile as `behaviour` says (with `chosen`, the path picked,
// where it picks one) and writes down what it was asked.
class PortalSession {
public:
    PortalSession(const QString& behaviour, const QString& chosen) {
        bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        if (!bus_.waitForStarted() ||
            !e2e::waitFor(
                [&] { return bus_.canReadLine() || (bus_.waitForReadyRead(100) && bus_.canReadLine()); },
                10000))
            return;
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
        portal_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        portal_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(FAKE_PORTAL), address_, record(), behaviour, chosen});
        ready_ =
            portal_.waitForStarted() &&
            e2e::waitFor(
                [&] {
                    return portal_.canReadLine() || (portal_.waitForReadyRead(100) && portal_.canReadLine());
                },
                10000) &&
            portal_.readLine().trimmed() == "ready";
    }
    PortalSession(const PortalSession&) = delete;
    PortalSession& operator=(const PortalSession&) = delete;
    ~PortalSession() {
        for (QProcess* process : {&portal_, &bus_}) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }
    bool ready() const { return ready_; }
    QString address() const { return address_; }
    QString record() const { return dir_.filePath(QStringLiteral("asked.json")); }
    // What SaveFile was asked, once it has been.
    QJsonObject asked() const {
        QJsonObject found;
        e2e::waitFor(
            [&] {
                QFile file(record());
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                found = QJsonDocument::fromJson(file.readAll()).object();
                return !found.isEmpty();
            },
            15000);
        return found;
    }
    // A held answer let go.
    void release() const {
        QFile file(record() + QStringLiteral(".release"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Whether the program withdrew its question.
    bool closed() const { return QFileInfo::exists(record() + QStringLiteral(".closed")); }

private:
    QTemporaryDir dir_;
    QProcess bus_;
    QProcess portal_;
    QString address_;
    bool ready_ = false;
};

// A home folder of the test's own with a Documents folder in it.
class UserHome {
public:
    UserHome() { QVERIFY(home_.isValid() && QDir(home_.path()).mkdir(QStringLiteral("Documents"))); }
    QString path() const { return home_.path(); }
    QString documents() const { return home_.filePath(QStringLiteral("Documents")); }
    QProcessEnvironment environment() const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral(".config")));
        return env;
    }

private:
    QTemporaryDir home_;
};

} // namespace

class TestEndToEndSave : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;
    std::optional<EmptyPrintService> emptyService_;
    std::optional<testing::GeneratedLocales> locales_;

    // Works out 146.52 MHz in feet, presses Print and, on the failure box, Save as PDF with its
    // key (Alt+S); true when the file chooser has opened.
    static bool printThenSave(e2e::Program& program) {
        const QString window = program.window(QStringLiteral("Velcario"));
        if (window.isEmpty())
            return false;
        program.press(window, e2e::control::FrequencyBox);
        program.type(QStringLiteral("146.52"));
        program.key(QStringLiteral("Return"));
        program.press(window, e2e::control::Print);
        return program.answer(QStringLiteral("Zeltrop"), QStringLiteral("alt+s")) &&
               !program.window(Chooser).isEmpty();
    }

    // Types a name into the chooser's name box, which has the focus, and presses Enter.
    static bool chooseName(e2e::Program& program, const QString& path) {
        const QString chooser = program.window(Chooser);
        if (chooser.isEmpty())
            return false;
        if (!path.isEmpty()) {
            program.key(QStringLiteral("ctrl+a"));
            program.type(path);
        }
        return program.answer(Chooser, QStringLiteral("Return"));
    }

    // What the file of these bytes' name holds, read by that name as it is.
    static QByteArray bytesOf(const QByteArray& path) {
        QFile file;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            return {};
        }
        return file.readAll();
    }

    // What a folder holds, each name as the file system's own bytes (QDir leaves out a name that
    // is not in the locale's encoding).
    static QByteArrayList rawEntries(const QString& folder) {
        QByteArrayList names;
        if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
            while (const dirent* entry = ::readdir(dir)) // NOLINT(concurrency-mt-unsafe): a folder of its own
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names.append(QByteArray(entry->d_name));
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static QString completePdf(const QString& path) {
        QString found;
        e2e::waitFor(
            [&] {
                if (!QFileInfo::exists(path) ||
                    !e2e::run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("Pages:")))
                    return false;
                found = path;
                return true;
            },
            30000);
        return found;
    }

private Q_SLOTS:
    void initTestCase() {
        e2e::startDesktop(xvfb_, folder_);
        emptyService_.emplace();
        locales_.emplace(QStringList{QStringLiteral("en_CA.UTF-8"), QStringLiteral("de_DE.UTF-8"),
                                     QStringLiteral("en_US.UTF-8")});
    }

    void savesThePageThatCouldNotBePrinted_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lang");    // LANG, with LC_ALL empty
        QTest::addColumn<QString>("lcPaper"); // LC_PAPER
        QTest::addColumn<QSizeF>("paper");    // points, portrait
        QTest::newRow("no print service, en_CA's paper") << "CUPS_SERVER"
                                                         << "/nonexistent/cups.sock"
                                                         << "en_CA.UTF-8"
                                                         << "" << QSizeF(612, 792);
        QTest::newRow("no printer, de_DE with LC_PAPER=en_US") << "CUPS_SERVER"
                                                               << "empty"
                                                               << "de_DE.UTF-8"
                                                               << "en_US.UTF-8" << QSizeF(612, 792);
        QTest::newRow("a printer that does not exist, de_DE") << "PRINTER"
                                                              << "NoSuchPrinter"
                                                              << "de_DE.UTF-8"
                                                              << "" << QSizeF(595, 842);
    }
    void savesThePageThatCouldNotBePrinted() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, lang);
        QFETCH(QString, lcPaper);
        QFETCH(QSizeF, paper);
        if (value == QStringLiteral("empty")) {
            if (!emptyService_->running())
                QSKIP("a print service of the test's own needs root and cupsd (tools/test.sh)");
            value = emptyService_->socket();
        }
        for (const QString& name : {lang, lcPaper})
            if (!name.isEmpty() && !locales_->has(name))
                QSKIP(
                    qPrintable(QStringLiteral("the locale %1 could not be made (localedef, Debian's locales)")
                                   .arg(name)));
        const UserHome home;
        QProcessEnvironment env = home.environment();
        env.insert(variable, value);
        env.insert(QStringLiteral("LC_ALL"), QString()); // so that the paper's own is read
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("LC_PAPER"), lcPaper);
        // The words in English and "146.52" typed as the number it is, whatever the paper's locale.
        env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_NUMERIC"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LOCPATH"), locales_->path());
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        QVERIFY2(printThenSave(program), "no Save as PDF on the failure box, or no chooser after it");
        QVERIFY2(chooseName(program, QString()), "the chooser did not take its suggestion"); // Enter
        const QString pdf = completePdf(home.documents() + QStringLiteral("/cutting-sheet.pdf"));
        QVERIFY2(!pdf.isEmpty(), qPrintable(entries(home.documents()).join(u' ')));
        QCOMPARE(entries(home.documents()), QStringList{QStringLiteral("cutting-sheet.pdf")});
        QVERIFY2(program.windows(QStringLiteral("Zeltrop")).isEmpty(), "saving reported a failure");
        QVERIFY(program.running());

        const testing::PdfFacts facts = testing::pdfFacts(pdf);
        QCOMPARE(facts.pages, 1);
        const QString paperWrong = testing::wrongPaper(facts.pagePoints, paper);
        QVERIFY2(paperWrong.isEmpty(), qPrintable(paperWrong));
        for (const char* words : {"146.52", "1.597", "1.677", "Frequency in Mhz"})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), qPrintable(facts.text));
        // The sheet at its real size, 8.25 x 5.9 inches (at 50 dpi), in the middle of the page.
        const QString sheetWrong = testing::wrongSheet(testing::pdfPage(pdf, 50), QSizeF(412.5, 295));
        QVERIFY2(sheetWrong.isEmpty(), qPrintable(sheetWrong));
        // Vector: no picture in the file is anywhere near the page's size.
        for (const QImage& embedded : testing::pdfPictures(pdf))
            QVERIFY2(
                embedded.width() < 1000 && embedded.height() < 1000,
                qPrintable(QStringLiteral("a %1 x %2 picture").arg(embedded.width()).arg(embedded.height())));
    }

    void aFolderThatTakesNoFileSaysSoAndKeepsNothing_data() {
        QTest::addColumn<QString>("mount");
        QTest::newRow("read-only") << "ro";
        QTest::newRow("full") << "size=4k";
    }
    void aFolderThatTakesNoFileSaysSoAndKeepsNothing() {
        QFETCH(QString, mount);
        const MountedFolder target(mount);
        if (!target.mounted())
            QSKIP("mounting a tmpfs needs root (tools/test.sh runs as root)");
        const UserHome home;
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        QVERIFY2(printThenSave(program), "no Save as PDF on the failure box, or no chooser after it");
        QVERIFY(chooseName(program, target.path() + QStringLiteral("/sheet.pdf")));
        // The box of a page not saved, and nothing of it left in the folder.
        QVERIFY2(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return")), "no failure box");
        QVERIFY(entries(target.path()).isEmpty());
        QVERIFY(entries(home.documents()).isEmpty());
        QVERIFY(program.running());
    }

    // Where a desktop portal runs, its chooser is the one asked, with the same suggestion and the
    // kind of file, over the calculator window, which goes on repainting while the portal thinks
    // and can be closed whatever the portal does; Qt's own chooser never opens beside it. An
    // answer that names no file of this computer gets a box; Cancel writes nothing.
    void theDesktopPortalsChooserWhereOneRuns_data() {
        QTest::addColumn<QString>("behaviour"); // fake_portal.py's
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("uri"); // the answer itself, for "uri": %1 the home folder, escaped
        QTest::newRow("a name chosen") << "choose" << true << false << "";
        QTest::newRow("cancelled") << "cancel" << false << false << "";
        QTest::newRow("a portal that thinks") << "hold" << true << false << "";
        QTest::newRow("a portal that never answers") << "silent" << false << false << "";
        QTest::newRow("an sftp:// place") << "sftp" << false << true << "";
        QTest::newRow("ended some other way") << "other" << false << true << "";
        // The answer taken as the URI it is, and nothing else.
        QTest::newRow("file://localhost") << "uri" << true << false << "file://localhost%1/picked.pdf";
        QTest::newRow("a file:// URI of another computer")
            << "uri" << false << true << "file://somehost%1/picked.pdf";
        QTest::newRow("a relative file: URI") << "uri" << false << true << "file:picked.pdf";
        QTest::newRow("an escaped /../ out of the folder chosen")
            << "uri" << false << true << "file://%1/Documents/%2F..%2Fpicked.pdf";
        QTest::newRow("an escaped NUL") << "uri" << false << true << "file://%1/picked.pdf%00.txt";
        QTest::newRow("not a URI at all") << "uri" << false << true << "::[not a uri";
        QTest::newRow("an existing file whose name is not UTF-8")
            << "uri" << true << false << "file://%1/r%E9sum%E9.pdf";
    }
    void theDesktopPortalsChooserWhereOneRuns() {
        QFETCH(QString, behaviour);
        QFETCH(bool, saved);
        QFETCH(bool, box);
        QFETCH(QString, uri);
        const UserHome home;
        // Where the page goes (the file system's own bytes): the answer's file, else picked.pdf.
        QByteArray written = QFile::encodeName(home.path()) + "/picked.pdf";
        QString chosen = QFile::decodeName(written);
        const bool latin1 = uri.contains(QStringLiteral("%E9"));
        if (latin1) { // there before, under a name in ISO 8859-1
            written = QFile::encodeName(home.path()) + "/r\xe9sum\xe9.pdf";
            QFile old;
            QVERIFY(old.open(::open(written.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644),
                             QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
                    old.write("old") == 3);
        }
        // What the row leaves goes with it: the name not in the locale's encoding, which
        // QTemporaryDir cannot see, and a page put into the working folder.
        const auto removed = qScopeGuard([&] {
            if (latin1)
                ::unlink(written.constData());
            QFile::remove(folder_.filePath(QStringLiteral("picked.pdf")));
        });
        if (behaviour == QStringLiteral("uri"))
            chosen = QString(uri).replace(QStringLiteral("%1"),
                                          QString::fromLatin1(QUrl::toPercentEncoding(home.path(), "/")));
        const PortalSession session(behaviour, chosen);
        QVERIFY2(session.ready(),
                 "no private session bus with the portal's stand-in (dbus-daemon, python3-gi)");
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session.address());
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        program.press(window, e2e::control::Print);
        // Save as PDF on the box of the page not printed; the portal's answer may bring a box of
        // the same title at once, so the first is taken as gone once the portal has been asked.
        const QString printBox = program.window(QStringLiteral("Zeltrop"));
        QVERIFY2(!printBox.isEmpty(), "no failure box");
        e2e::run(QStringLiteral("xdotool"),
                 {QStringLiteral("windowfocus"), QStringLiteral("--sync"), printBox}, xvfb_.display());
        e2e::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+s")},
                 xvfb_.display());
        const QJsonObject asked = session.asked();
        QVERIFY2(!asked.isEmpty(), "the portal was not asked");
        QCOMPARE(asked.value(QStringLiteral("title")).toString(), Chooser);
        QCOMPARE(asked.value(QStringLiteral("name")).toString(), QStringLiteral("cutting-sheet.pdf"));
        QCOMPARE(asked.value(QStringLiteral("folder")).toString(), home.documents());
        QCOMPARE(asked.value(QStringLiteral("modal")).toBool(), true);
        QCOMPARE(asked.value(QStringLiteral("parent")).toString(),
                 QStringLiteral("x11:%1").arg(window.toULongLong(), 0, 16));
        // The kind of file offered, and chosen first: PDF documents, *.pdf.
        const QJsonArray pdf{QStringLiteral("PDF document"),
                             QJsonArray{QJsonArray{0, QStringLiteral("*.pdf")}}};
        QCOMPARE(asked.value(QStringLiteral("filters")).toArray(), QJsonArray{pdf});
        QCOMPARE(asked.value(QStringLiteral("current_filter")).toArray(), pdf);

        if (behaviour == QStringLiteral("hold")) {
            // While the portal keeps its answer, the window is drawn anew when it comes back on
            // screen: the program is not waiting on the portal.
            const QRect area(0, 0, 200, 100);
            const QImage shown = e2e::windowPixels(xvfb_.display(), window, area);
            e2e::run(QStringLiteral("xdotool"),
                     {QStringLiteral("windowunmap"), QStringLiteral("--sync"), window}, xvfb_.display());
            e2e::run(QStringLiteral("xdotool"),
                     {QStringLiteral("windowmap"), QStringLiteral("--sync"), window}, xvfb_.display());
            QVERIFY2(e2e::waitFor([&] { return e2e::windowPixels(xvfb_.display(), window, area) == shown; },
                                  15000),
                     "the window was not drawn again while the portal thought");
            QVERIFY(!session.closed());
            session.release();
        }
        if (behaviour == QStringLiteral("silent")) {
            // No time limit on the user's choice, and the window's close box ends the wait, and
            // withdraws the question.
            QVERIFY(program.windows(Chooser).isEmpty());
            QVERIFY(e2e::closeBox(xvfb_.display(), window));
            QVERIFY2(program.waitForExit(e2e::EndsWithinMs),
                     "the window did not close while the portal was asked");
            QVERIFY(e2e::waitFor([&] { return session.closed(); }, 15000));
            QVERIFY(entries(home.path()) == QStringList{QStringLiteral("Documents")});
            return;
        }
        // Nothing where a URI taken as text would have put it: the working folder, the folder
        // above the one chosen.
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("picked.pdf"))));
        const QByteArray writtenName = written.mid(written.lastIndexOf('/') + 1);
        QByteArrayList before{QByteArrayLiteral("Documents")};
        if (latin1)
            before.append(writtenName);
        std::sort(before.begin(), before.end());
        if (saved) {
            QVERIFY2(e2e::waitFor([&] { return bytesOf(written).startsWith("%PDF-"); }, 30000),
                     "no file where the portal's chooser said");
            QVERIFY(bytesOf(written).trimmed().endsWith("%%EOF"));
            QByteArrayList expected = before;
            if (!latin1)
                expected.append(writtenName);
            std::sort(expected.begin(), expected.end());
            QCOMPARE(rawEntries(home.path()), expected); // the one file, and no other made beside it
        }
        if (box) {
            QVERIFY2(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return")),
                     "no box saying the answer could not be used");
            QCOMPARE(rawEntries(home.path()), before);
        } else
            QVERIFY2(program.windows(QStringLiteral("Zeltrop")).isEmpty(),
                     "a box after the portal's chooser");
        QVERIFY(program.windows(Chooser).isEmpty()); // Qt's own chooser never opened
        // The window takes input again: Print answers.
        program.press(window, e2e::control::Print);
        QVERIFY2(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return")),
                 "the window took no input after the portal's chooser");
        QVERIFY(program.running());
    }

    // Qt's own chooser keeps no window from closing: the calculator window's close box ends the
    // program at once, and the chooser goes with it, having saved nothing.
    void theWindowClosesUnderQtsOwnChooser() {
        const UserHome home;
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        QVERIFY2(printThenSave(program), "no Save as PDF on the failure box, or no chooser after it");
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        QVERIFY(e2e::closeBox(xvfb_.display(), window));
        QVERIFY2(program.waitForExit(e2e::EndsWithinMs),
                 "the window did not close while Qt's chooser was open");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(entries(home.documents()).isEmpty());
    }

    void cancellingTheChooserChangesNothing() {
        const UserHome home;
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), env);
        QVERIFY2(printThenSave(program), "no Save as PDF on the failure box, or no chooser after it");
        QVERIFY2(program.answer(Chooser, QStringLiteral("Escape")), "Escape did not close the chooser");
        QVERIFY(program.windows(QStringLiteral("Zeltrop")).isEmpty());
        QVERIFY(entries(home.documents()).isEmpty());
        QVERIFY(program.running());
    }
};

QTEST_GUILESS_MAIN(TestEndToEndSave)
#include "test_e2e_save.moc"
