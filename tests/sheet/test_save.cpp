// Saving the cutting sheet as a PDF file instead of printing it: the page that Print sends, on the
// paper of the user's locale, written whole or not at all; and the offer of it on the box of a page
// not printed, reachable from the keyboard and named for a screen reader.

#include "../calculator/calculator_fixture.h"
#include "../generated_locales.h"
#include "../mounted_folder.h"
#include "../pdf_check.h"
#include "sheet_fixture.h"
#include "toolkit/heard_news.h"

#include "sheet/form2.h"
#include "sheet/print.h"

#include "toolkit/failure.h"
#include "toolkit/pdf_file.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using sheet::Form2;

namespace {

using testing::entries;
using testing::MountedFolder;

// Reads what a screen reader hears of the offer on the open failure box, and answers it.
void answerBox(bool chosen, QString& spokenName) {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
        QTimer::singleShot(10, [chosen, &spokenName] { answerBox(chosen, spokenName); });
        return;
    }
    auto* offer = box->findChild<QPushButton*>(QStringLiteral("remedy"));
    if (offer != nullptr) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(offer);
        spokenName = spoken != nullptr ? spoken->text(QAccessible::Name) : QString();
    }
    // Through the window, as the keyboard's keys come, so that the mnemonic's shortcut is seen.
    box->activateWindow();
    if (QTest::qWaitForWindowActive(box))
        QTest::keyClick(box->windowHandle(), chosen ? Qt::Key_S : Qt::Key_Return,
                        chosen ? Qt::AltModifier : Qt::NoModifier);
    // A button pressed from the keyboard clicks once it has shown itself pressed.
    const QPointer<QWidget> open(box);
    // A key the box did not take: it is closed, so that the test ends (and fails).
    if (!QTest::qWaitFor([&] { return open.isNull() || !open->isVisible(); }, 5000))
        qobject_cast<QDialog*>(box)->reject();
}

// What a save may find at the name chosen.
enum class There {
    Nothing,
    File,
    PrivateFile,        // mode 0600
    FileOfAnotherGroup, // a group the saving user is in, not their own
    Link,               // a relative symbolic link to a file in another folder
    LongName,           // nothing, under a name of 250 bytes
    NameAtTheLimit,     // nothing, under a name as long as the file system takes
    Folder,
    NoFolder,           // the name's folder does not exist
    FileInLockedFolder, // a file the user may write, in a folder they may not
    LinkThroughDotDot,  // a link to "sublink/../real.pdf", where sublink is a link to "elsewhere/deep"
    LinkLoop,           // a link to a link back to it
    HardLink,           // a file of two names
    Fifo,               // a named pipe
    LinkToFifo,
    Device,            // a character device (as /dev/null is)
    LinkToRootsDevice, // a link to a character device in a folder of root's
    LinkIntoMissingFolder,
    LinkToNewFileInRootsFolder,
    OthersFileInStickyFolder, // another user's file of mode 0666 in a world-writable sticky folder
};

// Whether the row saves as a plain user, whose permissions are checked where root's are not.
bool asAPlainUser(There there) {
    return there == There::FileInLockedFolder || there == There::LinkToRootsDevice ||
           there == There::LinkToNewFileInRootsFolder || there == There::OthersFileInStickyFolder;
}

// Whether the row needs root to set it up: a device made, a file given to another user.
bool needsRoot(There there) {
    return there == There::Device || there == There::LinkToRootsDevice ||
           there == There::LinkToNewFileInRootsFolder || there == There::OthersFileInStickyFolder;
}

// Another user than the one who saves, and their group.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// A plain user of the test's own, made with useradd where the test runs as root and removed with
// the object, and the sheet saved as that user by the save_as helper under runuser. Where the test
// runs as a plain user already, it saves as itself.
class PlainUser {
public:
    PlainUser() {
        if (::geteuid() != 0) {
            uid_ = ::geteuid();
            gid_ = ::getegid();
            return;
        }
        const QString name = QStringLiteral("zeltrop-save-%1").arg(QCoreApplication::applicationPid());
        if (QProcess::execute(QStringLiteral("useradd"),
                              {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                               QStringLiteral("--user-group"), QStringLiteral("--shell"),
                               QStringLiteral("/usr/sbin/nologin"), name}) != 0)
            return;
        name_ = name;
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (::getpwnam_r(name.toLatin1().constData(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
            found != nullptr) {
            uid_ = entry.pw_uid;
            gid_ = entry.pw_gid;
        }
        // Its runtime folder, as a session gives one, so that Qt makes none of its own in /tmp.
        if (!runtime_.isValid() || ::chown(QFile::encodeName(runtime_.path()).constData(), uid_, gid_) != 0)
            uid_ = 0;
    }
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;
    ~PlainUser() {
        if (!name_.isEmpty())
            QProcess::execute(QStringLiteral("userdel"), {name_});
    }
    bool there() const { return uid_ != 0; }
    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }

    // The sheet saved at `path` as this user: the reason it was not, if it was not.
    std::optional<toolkit::SaveFailure> save(const QString& path) const {
        if (name_.isEmpty())
            return saveHere(path);
        QProcess helper;
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("ZELTROP_TEST_PICTURES"), qEnvironmentVariable("ZELTROP_TEST_PICTURES"));
        helper.setProcessEnvironment(env);
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QStringLiteral("runuser"),
                     {QStringLiteral("-u"), name_, QStringLiteral("--"), QStringLiteral(SAVE_AS), path});
        if (!helper.waitForFinished(120000) || helper.exitCode() != 0)
            qFatal("save_as did not run as %s", qPrintable(name_));
        const QJsonObject outcome = QJsonDocument::fromJson(helper.readAllStandardOutput()).object();
        if (outcome.value(QStringLiteral("saved")).toBool())
            return std::nullopt;
        QStringList names;
        for (const auto& name : outcome.value(QStringLiteral("names")).toArray())
            names.append(name.toString());
        return toolkit::SaveFailure(
            static_cast<toolkit::SaveReason>(outcome.value(QStringLiteral("reason")).toInt()), names);
    }

    // The sheet saved at `path` by this process, as the user it runs as.
    static std::optional<toolkit::SaveFailure> saveHere(const QString& path) {
        try {
            toolkit::SaveForm(Form2::instance(), QPageSize(QPageSize::A4), path);
        } catch (const toolkit::SaveFailure& failure) {
            return failure;
        }
        return std::nullopt;
    }

private:
    QString name_;
    QTemporaryDir runtime_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// A group the saving user may give a file that is not their own group: any, for root; else one of
// the user's other groups, if they have one.
std::optional<gid_t> anotherGroup() {
    if (::geteuid() == 0)
        return NoGroup;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        for (const gid_t group : groups)
            if (group != ::getegid())
                return group;
    return std::nullopt;
}

bool writeOld(const QString& path, const QByteArray& bytes = QByteArrayLiteral("old")) {
    QFile old(path);
    return old.open(QIODevice::WriteOnly) && old.write(bytes) == bytes.size();
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct stat statOf(const QString& path) {
    struct stat found {};
    ::lstat(QFile::encodeName(path).constData(), &found);
    return found;
}

// What the name `path` in `folder` is made to be for the rows of links, pipes, devices and
// another user's file: `written` where the page is to go, `untouched` a file it must not touch,
// `otherName` another name of the file written; `noDevice` where no device can be made here.
void layOutTheOddOnes(There there, const QString& folder, const QString& path, QString& written,
                      QString& untouched, QString& otherName, bool& noDevice) {
    const QByteArray folderName = QFile::encodeName(folder);
    switch (there) {
    case There::LinkThroughDotDot:
        // sublink/.. is elsewhere, as the system resolves it, not the folder of the link.
        QVERIFY(QDir(folder).mkpath(QStringLiteral("elsewhere/deep")));
        QCOMPARE(::symlink("elsewhere/deep", (folderName + "/sublink").constData()), 0);
        QCOMPARE(::symlink("sublink/../real.pdf", QFile::encodeName(path).constData()), 0);
        written = folder + QStringLiteral("/elsewhere/real.pdf");
        untouched = folder + QStringLiteral("/real.pdf");
        QVERIFY(writeOld(written) && writeOld(untouched));
        break;
    case There::LinkLoop:
        QCOMPARE(::symlink("loop.pdf", QFile::encodeName(path).constData()), 0);
        QCOMPARE(::symlink("sheet.pdf", (folderName + "/loop.pdf").constData()), 0);
        break;
    case There::HardLink:
        QVERIFY(writeOld(path));
        otherName = folder + QStringLiteral("/other.pdf");
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()), 0);
        break;
    case There::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case There::LinkToFifo:
        QCOMPARE(::mkfifo((folderName + "/pipe").constData(), 0644), 0);
        QCOMPARE(::symlink("pipe", QFile::encodeName(path).constData()), 0);
        break;
    case There::Device:
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            return void(noDevice = true);
        break;
    case There::LinkToRootsDevice:
        QVERIFY(QDir(folder).mkdir(QStringLiteral("roots")));
        if (::mknod((folderName + "/roots/null").constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            return void(noDevice = true);
        QCOMPARE(::symlink("roots/null", QFile::encodeName(path).constData()), 0);
        break;
    case There::LinkIntoMissingFolder:
        QCOMPARE(::symlink("missing/real.pdf", QFile::encodeName(path).constData()), 0);
        break;
    case There::LinkToNewFileInRootsFolder:
        QVERIFY(QDir(folder).mkdir(QStringLiteral("roots")));
        QCOMPARE(::symlink("roots/new.pdf", QFile::encodeName(path).constData()), 0);
        written = folder + QStringLiteral("/roots/new.pdf");
        break;
    case There::OthersFileInStickyFolder:
        QVERIFY(writeOld(path));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, NoGroup), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        QCOMPARE(::chmod(folderName.constData(), 01777), 0);
        break;
    default:
        QFAIL("a row the table does not lay out");
    }
}

// The file system a row of the save-target table asks for: none; a tmpfs with these options;
// or "ext2" or "ext4", made in an image of 4 MiB (the words after it are the row's).
void mountAsTheRowSays(const QStringList& kind, std::optional<MountedFolder>& mounted) {
    if (kind.value(0).startsWith(QStringLiteral("ext")))
        mounted.emplace(kind.value(0), qint64{4} << 20);
    else if (!kind.value(0).isEmpty())
        mounted.emplace(kind.join(u' '));
}

// What a row of the save-target table had before the save, to hold what it has after against.
struct Before {
    QString folder;
    QString path;      // the name chosen
    QString written;   // where the page is to go
    QString otherName; // another name of that file, or none
    QByteArray oldBytes;
    bool existed = false;
    struct stat file {};   // of `written`
    struct stat chosen {}; // of `path`, not followed
    QStringList entries;   // of the folder
};

// A save refused for `reason`, naming first the folder with `named` after it, and nothing changed.
void checkRefused(const Before& was, const std::optional<toolkit::SaveFailure>& failed, int reason,
                  const QString& named, There there) {
    QVERIFY2(failed, "saved");
    QCOMPARE(int(failed->kind()), reason);
    QCOMPARE(failed->names().value(0), was.folder + named);
    QCOMPARE(entries(was.folder), was.entries); // nothing left behind
    if (was.existed)
        QCOMPARE(contents(was.written), was.oldBytes);
    if (there == There::Folder)
        QVERIFY(entries(was.path).isEmpty());
    // The name chosen is what it was: the same link, pipe or device.
    const struct stat chosenAfter = statOf(was.path);
    QCOMPARE(chosenAfter.st_mode, was.chosen.st_mode);
    QCOMPARE(chosenAfter.st_ino, was.chosen.st_ino);
}

// The page saved where it was to go, keeping what the file it replaced had, nothing left behind.
void checkSaved(const Before& was, const std::optional<toolkit::SaveFailure>& failed, There there) {
    QVERIFY2(!failed, qPrintable(failed ? sheet::notSaved(*failed) : QString()));
    QCOMPARE(testing::pdfFacts(was.written).pages, 1);
    QStringList expected = was.entries;
    if (!was.existed)
        expected = QStringList(expected) << QFileInfo(was.path).fileName();
    expected.sort();
    QStringList found = entries(was.folder);
    found.sort();
    QCOMPARE(found, expected); // no hidden file left
    const struct stat after = statOf(was.written);
    if (was.existed) {
        QCOMPARE(after.st_mode & 07777, was.file.st_mode & 07777);
        QCOMPARE(after.st_gid, was.file.st_gid);
        QCOMPARE(after.st_uid, was.file.st_uid);
    } else {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QCOMPARE(after.st_mode & 07777, 0666 & ~mask);
    }
    if (there == There::Link || there == There::LinkThroughDotDot) {
        QVERIFY2(QFileInfo(was.path).isSymLink(), "the link was replaced");
        QCOMPARE(statOf(was.path).st_ino, was.chosen.st_ino);
    }
    if (there == There::Link)
        QCOMPARE(QFileInfo(was.path).symLinkTarget(), was.written);
    if (!was.otherName.isEmpty()) { // every name of the file reads the page
        QCOMPARE(statOf(was.otherName).st_ino, statOf(was.written).st_ino);
        QCOMPARE(contents(was.otherName), contents(was.written));
    }
}

} // namespace

Q_DECLARE_METATYPE(There)

// For the life of the object, LC_PAPER names a locale of the test's own whose paper is
// `width` x `height` millimetres (LC_ALL, which would stand over it, set aside).
class LocalPaper {
public:
    LocalPaper(testing::GeneratedLocales& locales, int width, int height)
        : name_(QStringLiteral("paper_%1x%2.UTF-8").arg(width).arg(height)), lcAll_(qgetenv("LC_ALL")),
          lcPaper_(qgetenv("LC_PAPER")), locpath_(qgetenv("LOCPATH")),
          made_(locales.has(name_) || locales.makeWithPaper(name_, width, height)) {
        qunsetenv("LC_ALL");
        qputenv("LC_PAPER", name_.toLatin1());
        qputenv("LOCPATH", QFile::encodeName(locales.path()));
    }
    LocalPaper(const LocalPaper&) = delete;
    LocalPaper& operator=(const LocalPaper&) = delete;
    ~LocalPaper() {
        restore("LC_ALL", lcAll_);
        restore("LC_PAPER", lcPaper_);
        restore("LOCPATH", locpath_);
    }
    bool made() const { return made_; }

private:
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QString name_;
    QByteArray lcAll_, lcPaper_, locpath_;
    bool made_;
};

class TestSave : public QObject {
    Q_OBJECT
    std::optional<testing::GeneratedLocales> locales_;
    std::optional<PlainUser> plainUser_;

private Q_SLOTS:
    void initTestCase() {
        plainUser_.emplace();
        // No session bus, so no desktop portal: Qt's own chooser asks.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        testing::installTheProgram();
        locales_.emplace(QStringList{QStringLiteral("en_US.UTF-8"), QStringLiteral("en_CA.UTF-8"),
                                     QStringLiteral("es_MX.UTF-8"), QStringLiteral("de_DE.UTF-8"),
                                     QStringLiteral("en_GB.UTF-8")});
    }
    void cleanupTestCase() { plainUser_.reset(); }
    void cleanup() { testing::dropTheSheet(); }

    // The paper of a saved sheet is the one glibc gives for LC_PAPER, the category GTK's print
    // dialogs read: not the measurement, not the language. Each row beside what glibc says.
    void paperFollowsLcPaper_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("lcPaper");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMeasurement");
        QTest::addColumn<QSizeF>("paper"); // points, portrait
        const QSizeF letter(612, 792);
        const QSizeF a4(595, 842);
        QTest::newRow("en_US: Letter") << "en_US.UTF-8"
                                       << ""
                                       << ""
                                       << "" << letter;
        QTest::newRow("en_CA: Letter") << "en_CA.UTF-8"
                                       << ""
                                       << ""
                                       << "" << letter;
        QTest::newRow("es_MX: Letter") << "es_MX.UTF-8"
                                       << ""
                                       << ""
                                       << "" << letter;
        QTest::newRow("de_DE: A4") << "de_DE.UTF-8"
                                   << ""
                                   << ""
                                   << "" << a4;
        QTest::newRow("en_GB, imperial but A4") << "en_GB.UTF-8"
                                                << ""
                                                << ""
                                                << "" << a4;
        QTest::newRow("de_DE with LC_PAPER=en_US: Letter") << "de_DE.UTF-8"
                                                           << "en_US.UTF-8"
                                                           << ""
                                                           << "" << letter;
        QTest::newRow("en_US with LC_PAPER=de_DE: A4") << "en_US.UTF-8"
                                                       << "de_DE.UTF-8"
                                                       << ""
                                                       << "" << a4;
        QTest::newRow("de_DE with LC_MEASUREMENT=en_US: A4") << "de_DE.UTF-8"
                                                             << ""
                                                             << ""
                                                             << "en_US.UTF-8" << a4;
        QTest::newRow("LC_ALL=de_DE over LC_PAPER=en_US: A4") << "en_US.UTF-8"
                                                              << "en_US.UTF-8"
                                                              << "de_DE.UTF-8"
                                                              << "" << a4;
        QTest::newRow("C: A4") << "C"
                               << ""
                               << ""
                               << "" << a4;
    }
    void paperFollowsLcPaper() {
        QFETCH(QString, lang);
        QFETCH(QString, lcPaper);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMeasurement);
        QFETCH(QSizeF, paper);
        for (const QString& name : {lang, lcPaper, lcAll, lcMeasurement})
            if (!name.isEmpty() && name != QStringLiteral("C") && !locales_->has(name))
                QSKIP(
                    qPrintable(QStringLiteral("the locale %1 could not be made (localedef, Debian's locales)")
                                   .arg(name)));
        QProcessEnvironment env;
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("LC_PAPER"), lcPaper);
        env.insert(QStringLiteral("LC_ALL"), lcAll);
        env.insert(QStringLiteral("LC_MEASUREMENT"), lcMeasurement);
        const QSizeF glibc = locales_->glibcPaper(env);
        QVERIFY2(!glibc.isEmpty(), "locale -k LC_PAPER said nothing");

        // The same environment for this process, as the program is started in it.
        const QStringList names{QStringLiteral("LANG"), QStringLiteral("LC_PAPER"), QStringLiteral("LC_ALL"),
                                QStringLiteral("LC_MEASUREMENT")};
        for (const QString& name : names)
            qputenv(name.toLatin1().constData(), env.value(name).toLatin1());
        qputenv("LOCPATH", QFile::encodeName(locales_->path()));
        const QPageSize chosen = toolkit::localPaper();
        for (const QString& name : names)
            qunsetenv(name.toLatin1().constData());
        qunsetenv("LOCPATH");

        const QSizeF millimetres = chosen.size(QPageSize::Millimeter);
        QVERIFY2(qAbs(millimetres.width() - glibc.width()) <= 1 &&
                     qAbs(millimetres.height() - glibc.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2 mm where glibc says %3 x %4")
                                .arg(millimetres.width())
                                .arg(millimetres.height())
                                .arg(glibc.width())
                                .arg(glibc.height())));
        const QString paperWrong = testing::wrongPaper(chosen.size(QPageSize::Point), paper);
        QVERIFY2(paperWrong.isEmpty(), qPrintable(paperWrong));

        // The saved page on that paper: vector text, the sheet at its real size (8.25 x 5.9 inches)
        // in the middle, nothing else left in the folder.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        testing::fillTheSheet();
        const QString path = folder.filePath(QStringLiteral("cutting-sheet.pdf"));
        toolkit::SaveForm(Form2::instance(), chosen, path);
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("cutting-sheet.pdf")});
        const testing::PdfFacts facts = testing::pdfFacts(path);
        QCOMPARE(facts.pages, 1);
        const QString savedWrong = testing::wrongPaper(facts.pagePoints, paper);
        QVERIFY2(savedWrong.isEmpty(), qPrintable(savedWrong));
        for (const char* words : {"146.52", "1.597", "1.677", "Frequency in Mhz"})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), qPrintable(facts.text));
        const QString sheetWrong = testing::wrongSheet(testing::pdfPage(path, 50), QSizeF(412.5, 295));
        QVERIFY2(sheetWrong.isEmpty(), qPrintable(sheetWrong));
    }

    // A locale's paper that cannot hold the sheet legibly gives way to A4, which glibc gives for
    // C: one onto which the sheet would shrink to less than half its size, or one with a side
    // longer than a PDF page may be (14,400 points, 5080 mm). Paper just short of either bound is
    // kept. Each paper is a locale of the test's own, made with localedef.
    void paperThatCannotHoldTheSheetGivesWayToA4_data() {
        QTest::addColumn<int>("width"); // millimetres
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("a4");
        QTest::newRow("A6: the sheet at 70 %, kept") << 105 << 148 << false;
        QTest::newRow("A7: the sheet under half its size") << 74 << 105 << true;
        QTest::newRow("1 x 1 mm") << 1 << 1 << true;
        QTest::newRow("5 x 99999 mm") << 5 << 99999 << true;
        QTest::newRow("200 x 5000 mm: within a PDF page, kept") << 200 << 5000 << false;
        QTest::newRow("200 x 5100 mm: longer than a PDF page") << 200 << 5100 << true;
    }
    void paperThatCannotHoldTheSheetGivesWayToA4() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, a4);
        const LocalPaper paper(*locales_, width, height);
        if (!paper.made())
            QSKIP("the locale could not be made (localedef, Debian's locales)");
        const toolkit::SavingPaper chosen = toolkit::paperForSaving(Form2::instance());
        const QSizeF local = chosen.local.size(QPageSize::Millimeter);
        QVERIFY2(qAbs(local.width() - width) <= 1 && qAbs(local.height() - height) <= 1,
                 qPrintable(QStringLiteral("the locale's paper read as %1 x %2 mm")
                                .arg(local.width())
                                .arg(local.height())));
        QCOMPARE(chosen.localUnfit, a4);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        testing::fillTheSheet();
        const QString path = folder.filePath(QStringLiteral("cutting-sheet.pdf"));
        toolkit::SaveForm(Form2::instance(), chosen.paper, path);
        const testing::PdfFacts facts = testing::pdfFacts(path);
        QCOMPARE(facts.pages, 1);
        const QSizeF points = a4 ? QSizeF(595, 842) : chosen.local.size(QPageSize::Point);
        const QString paperWrong = testing::wrongPaper(facts.pagePoints, points);
        QVERIFY2(paperWrong.isEmpty(), qPrintable(paperWrong));
        if (a4) { // the sheet at its real size, 8.25 x 5.9 inches, in the middle
            const QString sheetWrong = testing::wrongSheet(testing::pdfPage(path, 50), QSizeF(412.5, 295));
            QVERIFY2(sheetWrong.isEmpty(), qPrintable(sheetWrong));
        }
    }

    // What the name chosen holds: a new file is made as any other of the user's; a file replaced
    // keeps its mode, owner and group, and is replaced in one step; a link stays and its target is
    // written; every name the file system takes is saved; a failure says why and changes nothing.
    void savingOverWhatIsThere_data() {
        QTest::addColumn<QString>("mount"); // tmpfs options, or empty for a folder of the test's own
        QTest::addColumn<There>("there");
        QTest::addColumn<int>("reason");    // a toolkit::SaveReason, or -1 where the page is saved
        QTest::addColumn<QString>("named"); // what the reason names first, from the folder
        const int saved = -1;
        QTest::newRow("nothing") << "" << There::Nothing << saved << "";
        QTest::newRow("a file") << "" << There::File << saved << "";
        QTest::newRow("a file of mode 0600") << "" << There::PrivateFile << saved << "";
        QTest::newRow("a file of another group") << "" << There::FileOfAnotherGroup << saved << "";
        QTest::newRow("a symbolic link") << "" << There::Link << saved << "";
        QTest::newRow("a name of 250 bytes") << "" << There::LongName << saved << "";
        QTest::newRow("a name at the file system's limit") << "" << There::NameAtTheLimit << saved << "";
        QTest::newRow("a writable file in an unwritable folder")
            << "" << There::FileInLockedFolder << saved << "";
        QTest::newRow("a name that is a folder")
            << "" << There::Folder << int(toolkit::SaveReason::IsAFolder) << "/sheet.pdf";
        QTest::newRow("a folder that does not exist")
            << "" << There::NoFolder << int(toolkit::SaveReason::FolderMissing) << "/gone";
        QTest::newRow("a read-only folder")
            << "ro" << There::Nothing << int(toolkit::SaveReason::FolderNotWritable) << "";
        QTest::newRow("a full folder")
            << "size=4k" << There::Nothing << int(toolkit::SaveReason::FolderFull) << "";
        QTest::newRow("a file in a full folder")
            << "size=4k" << There::File << int(toolkit::SaveReason::FolderFull) << "";
        QTest::newRow("a writable file in an unwritable full folder")
            << "size=4k" << There::FileInLockedFolder << int(toolkit::SaveReason::FolderFull) << "";
        // The links the system follows, the way it follows them.
        QTest::newRow("a link whose target goes through .. of a linked folder")
            << "" << There::LinkThroughDotDot << saved << "";
        QTest::newRow("a link loop") << "" << There::LinkLoop << int(toolkit::SaveReason::LinkLoop)
                                     << "/sheet.pdf";
        QTest::newRow("a file of two names") << "" << There::HardLink << saved << "";
        QTest::newRow("a dangling link into a missing folder")
            << "" << There::LinkIntoMissingFolder << int(toolkit::SaveReason::FolderMissing) << "/missing";
        QTest::newRow("a link to a new file in root's folder, as a plain user")
            << "" << There::LinkToNewFileInRootsFolder << int(toolkit::SaveReason::FolderNotWritable)
            << "/roots";
        QTest::newRow("another user's 0666 file in a sticky folder, as a plain user")
            << "" << There::OthersFileInStickyFolder << saved << "";
        // What is not a file is left as it is.
        QTest::newRow("a named pipe")
            << "" << There::Fifo << int(toolkit::SaveReason::NotAFile) << "/sheet.pdf";
        QTest::newRow("a link to a named pipe")
            << "" << There::LinkToFifo << int(toolkit::SaveReason::NotAFile) << "/pipe";
        QTest::newRow("a character device")
            << "" << There::Device << int(toolkit::SaveReason::NotAFile) << "/sheet.pdf";
        QTest::newRow("a link to a device in root's folder, as a plain user")
            << "" << There::LinkToRootsDevice << int(toolkit::SaveReason::NotAFile) << "/roots/null";
        // Written in place: the reservation taken or not, a failure leaves the file as it was.
        QTest::newRow("a writable file in an unwritable nearly full ext4 folder")
            << "ext4 nearly full" << There::FileInLockedFolder << int(toolkit::SaveReason::FolderFull) << "";
        QTest::newRow("a writable file in an unwritable ext2 folder (no fallocate)")
            << "ext2" << There::FileInLockedFolder << saved << "";
        QTest::newRow("a writable file in an unwritable nearly full ext2 folder")
            << "ext2 nearly full" << There::FileInLockedFolder << int(toolkit::SaveReason::FolderFull) << "";
    }
    void savingOverWhatIsThere() {
        QFETCH(QString, mount);
        QFETCH(There, there);
        QFETCH(int, reason);
        QFETCH(QString, named);
        if (needsRoot(there) && ::geteuid() != 0)
            QSKIP("making a device or giving a file to another user needs root (tools/test.sh runs as root)");
        const bool plain = asAPlainUser(there);
        if (plain && !plainUser_->there())
            QSKIP("no plain user could be made for the test (useradd)");
        std::optional<MountedFolder> mounted;
        QTemporaryDir own;
        QVERIFY(own.isValid());
        QString folder = own.path();
        const QStringList kind = mount.split(u' ');
        mountAsTheRowSays(kind, mounted);
        if (mounted) {
            if (!mounted->mounted())
                QSKIP(
                    "mounting a file system needs root, mkfs and a loop device (tools/test.sh runs as root)");
            folder = mounted->path();
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755); // reachable by the other user
        const QByteArray folderName = QFile::encodeName(folder);
        QString untouched; // a file of the same name elsewhere, which must keep its old bytes
        // What a file there holds: on a file system of blocks, more than one block of them, which
        // a reservation made by hand would read back.
        const QByteArray oldBytes = kind.value(0).startsWith(QStringLiteral("ext"))
                                        ? QByteArray(20000, 'o')
                                        : QByteArrayLiteral("old");
        QString otherName; // another name of the file written
        bool noDevice = false;

        QString path = folder + QStringLiteral("/sheet.pdf");
        QString written = path; // where the page goes
        const auto nameOf = [](qsizetype bytes) { return QString(bytes - 4, u's') + QStringLiteral(".pdf"); };
        switch (there) {
        case There::Nothing:
            break;
        case There::File:
        case There::FileInLockedFolder:
            QVERIFY(writeOld(path, oldBytes));
            break;
        case There::PrivateFile:
            QVERIFY(writeOld(path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            break;
        case There::FileOfAnotherGroup: {
            const std::optional<gid_t> group = anotherGroup();
            if (!group)
                QSKIP("the user belongs to no group but their own");
            QVERIFY(writeOld(path));
            QCOMPARE(::chown(QFile::encodeName(path).constData(), static_cast<uid_t>(-1), *group), 0);
            break;
        }
        case There::Link:
            QVERIFY(QDir(folder).mkdir(QStringLiteral("kept")));
            written = folder + QStringLiteral("/kept/real.pdf");
            QVERIFY(writeOld(written));
            QCOMPARE(::symlink("kept/real.pdf", QFile::encodeName(path).constData()), 0);
            break;
        case There::LongName:
            path = written = folder + u'/' + nameOf(250);
            break;
        case There::NameAtTheLimit: {
            const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
            path = written = folder + u'/' + nameOf(longest > 0 ? longest : NAME_MAX);
            break;
        }
        case There::Folder:
            QVERIFY(QDir(folder).mkdir(QStringLiteral("sheet.pdf")));
            break;
        case There::NoFolder:
            path = written = folder + QStringLiteral("/gone/sheet.pdf");
            break;
        default: // the links, the pipes and devices, another user's file
            layOutTheOddOnes(there, folder, path, written, untouched, otherName, noDevice);
            if (QTest::currentTestFailed())
                return;
            if (noDevice)
                QSKIP("no device can be made here (mknod)");
            break;
        }
        const bool locked = there == There::FileInLockedFolder;
        if (locked && ::geteuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(path).constData(), plainUser_->uid(), plainUser_->gid()), 0);
            QCOMPARE(::chown(folderName.constData(), plainUser_->uid(), plainUser_->gid()), 0);
        }
        if (locked)
            QCOMPARE(::chmod(folderName.constData(), 0555), 0);
        if (kind.contains(QStringLiteral("nearly")))
            QVERIFY2(mounted->fillLeaving(qint64{16} * 1024), "the file system could not be filled");
        const bool existed = QFileInfo(written).isFile();
        const struct stat before = statOf(written);
        const struct stat chosenBefore = statOf(path);
        const QStringList entriesBefore = entries(folder);

        testing::fillTheSheet();
        const std::optional<toolkit::SaveFailure> failed =
            plain ? plainUser_->save(path) : PlainUser::saveHere(path);
        ::chmod(folderName.constData(), 0755);
        if (!untouched.isEmpty())
            QCOMPARE(contents(untouched), QByteArray("old"));

        const Before was{folder,  path,   written,      otherName,    oldBytes,
                         existed, before, chosenBefore, entriesBefore};
        if (reason >= 0)
            return checkRefused(was, failed, reason, named, there);
        checkSaved(was, failed, there);
    }

    // The portal's answer is a file of this computer only as a file:// URI with no host, or
    // localhost, and an absolute path, its escapes the bytes of the name whatever their encoding;
    // anything else gets a box that names the answer as it came.
    void thePortalsAnswerIsTakenAsTheUriItIs_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QByteArray>("path"); // the file system's bytes, or empty for a box
        QTest::addColumn<int>("reason");      // a toolkit::ChooserReason, or -1 where it is taken
        const int taken = -1;
        const int elsewhere = int(toolkit::ChooserReason::NotOnThisComputer);
        const int notAName = int(toolkit::ChooserReason::NotAFileName);
        const QByteArray sheet("/home/ham/sheet.pdf");
        QTest::newRow("no host") << "file:///home/ham/sheet.pdf" << sheet << taken;
        QTest::newRow("localhost") << "file://localhost/home/ham/sheet.pdf" << sheet << taken;
        QTest::newRow("FILE and LocalHost") << "FILE://LocalHost/home/ham/sheet.pdf" << sheet << taken;
        QTest::newRow("an escaped space")
            << "file:///home/ham/my%20sheet.pdf" << QByteArray("/home/ham/my sheet.pdf") << taken;
        QTest::newRow("ISO 8859-1 escapes, as bytes")
            << "file:///home/ham/r%E9sum%e9.pdf" << QByteArray("/home/ham/r\xe9sum\xe9.pdf") << taken;
        QTest::newRow("UTF-8 escapes, as bytes") << "file:///home/ham/r%C3%A9sum%C3%A9.pdf"
                                                 << QByteArray("/home/ham/r\xc3\xa9sum\xc3\xa9.pdf") << taken;
        QTest::newRow("another computer") << "file://somehost/out/host.pdf" << QByteArray() << elsewhere;
        QTest::newRow("sftp") << "sftp://example.org/home/ham/sheet.pdf" << QByteArray() << elsewhere;
        QTest::newRow("a relative path") << "file:relative.pdf" << QByteArray() << notAName;
        QTest::newRow("file: with no //") << "file:/home/ham/sheet.pdf" << QByteArray() << notAName;
        QTest::newRow("a host and no path") << "file://localhost" << QByteArray() << notAName;
        QTest::newRow("an escaped /../")
            << "file:///home/ham/Documents/%2F..%2Fsheet.pdf" << QByteArray() << notAName;
        QTest::newRow("a .. in the path")
            << "file:///home/ham/Documents/../sheet.pdf" << QByteArray() << notAName;
        QTest::newRow("an escaped NUL") << "file:///home/ham/sheet.pdf%00.txt" << QByteArray() << notAName;
        QTest::newRow("a broken escape") << "file:///home/ham/sheet%G1.pdf" << QByteArray() << notAName;
        QTest::newRow("a cut-off escape") << "file:///home/ham/sheet.pdf%4" << QByteArray() << notAName;
        QTest::newRow("a query") << "file:///home/ham/sheet.pdf?page=1" << QByteArray() << notAName;
        QTest::newRow("a bare name") << "sheet.pdf" << QByteArray() << notAName;
        QTest::newRow("not a URI at all") << "::[not a uri" << QByteArray() << notAName;
        QTest::newRow("a space for a scheme") << " :///home/ham/sheet.pdf" << QByteArray() << notAName;
    }
    void thePortalsAnswerIsTakenAsTheUriItIs() {
        QFETCH(QString, uri);
        QFETCH(QByteArray, path);
        QFETCH(int, reason);
        try {
            const QByteArray taken = toolkit::localFileOf(uri);
            QVERIFY2(reason < 0, taken.constData());
            QCOMPARE(taken, path);
        } catch (const toolkit::ChooserFailure& failure) {
            QVERIFY2(reason >= 0, qPrintable(sheet::notSaved(failure)));
            QCOMPARE(int(failure.kind()), reason);
            QCOMPARE(failure.names(), QStringList{uri});
            QVERIFY2(sheet::notSaved(failure).contains(uri), qPrintable(sheet::notSaved(failure)));
        }
    }

    // Where no portal runs, Qt's own chooser asks, over the calculator window, suggesting the
    // PDF kind of file; once it is saved, a screen reader is told where the sheet went, and that
    // it went on A4 where the paper of the locale could not hold it.
    void aSavedSheetIsToldWhereItWent_data() {
        QTest::addColumn<bool>("unfit"); // on paper of 1 x 1 mm
        QTest::newRow("on the locale's paper") << false;
        QTest::newRow("on A4, for paper of 1 x 1 mm") << true;
    }
    void aSavedSheetIsToldWhereItWent() {
        QFETCH(bool, unfit);
        std::optional<LocalPaper> paper;
        if (unfit) {
            paper.emplace(*locales_, 1, 1);
            if (!paper->made())
                QSKIP("the locale could not be made (localedef, Debian's locales)");
        }
        testing::Calculator c;
        toolkit::HeardNews heard;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        sheet::saveCuttingSheet(); // returns with the chooser open
        QFileDialog* chooser = nullptr;
        QTRY_VERIFY((chooser = c.form().findChild<QFileDialog*>()) != nullptr && chooser->isVisible());
        QCOMPARE(chooser->parentWidget(), &c.form());
        // The window takes no input while the chooser is open; the chooser does.
        QVERIFY(!c.form().isEnabled());
        QVERIFY(chooser->isEnabled());
        QVERIFY2(chooser->nameFilters().value(0).endsWith(QStringLiteral("(*.pdf)")),
                 qPrintable(chooser->nameFilters().join(u';')));
        QVERIFY(heard.take().isEmpty());
        chooser->selectFile(path);
        static_cast<QDialog*>(chooser)->accept(); // as its Save button does
        QTRY_COMPARE(testing::pdfFacts(path).pages, 1);
        QVERIFY(c.form().isEnabled());
        const QString news =
            unfit ? QCoreApplication::translate("sheet",
                                                "The cutting sheet was saved as %1 on A4 paper, since the "
                                                "paper of this computer's settings, %2 by %3 mm, cannot "
                                                "hold it legibly")
                        .arg(path)
                        .arg(1)
                        .arg(1)
                  : QCoreApplication::translate("sheet", "The cutting sheet was saved as %1").arg(path);
        QCOMPARE(heard.take(), QStringList{news});
    }

    // Every reason a save gives is worded by the program as one whole sentence of its own, every
    // placeholder filled with the names the reason gives.
    void everyReasonASheetWasNotSavedIsAWholeSentence() {
        const QStringList names{QStringLiteral("‹first›"), QStringLiteral("‹second›")};
        QStringList sentences;
        for (int kind = 0; kind < toolkit::SaveReasonCount; ++kind)
            sentences.append(
                sheet::notSaved(toolkit::SaveFailure(static_cast<toolkit::SaveReason>(kind), names)));
        for (int kind = 0; kind < toolkit::ChooserReasonCount; ++kind)
            sentences.append(
                sheet::notSaved(toolkit::ChooserFailure(static_cast<toolkit::ChooserReason>(kind), names)));
        for (const auto kind : {toolkit::PageReason::NotStarted, toolkit::PageReason::NotFinished})
            sentences.append(sheet::notSaved(toolkit::PageFailure(kind)));
        const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
        for (const QString& sentence : sentences) {
            QVERIFY2(sentence.startsWith(QStringLiteral("The cutting sheet was not saved: ")),
                     qPrintable(sentence));
            QVERIFY2(sentence.endsWith(u'.') && !sentence.endsWith(QStringLiteral("..")),
                     qPrintable(sentence));
            QVERIFY2(!sentence.contains(placeholder), qPrintable(sentence));
            QCOMPARE(sentences.count(sentence), 1);
        }
        // Each names what it was given.
        QVERIFY(
            sheet::notSaved(toolkit::SaveFailure(toolkit::SaveReason::FolderFull, names)).contains(names[1]));
    }

    // A page not printed offers to save it instead; the offer is a button of the failure's box,
    // reached with its mnemonic, named for a screen reader, and runs as a command of its own.
    void aPageNotPrintedOffersToSaveIt() {
        try {
            sheet::printCuttingSheet(); // no print server in the unit tests
            QFAIL("the page was printed");
        } catch (const toolkit::Failure& failure) {
            QVERIFY2(failure.message().startsWith(QStringLiteral("The cutting sheet was not printed: ")),
                     qPrintable(failure.message()));
            QCOMPARE(failure.remedy().button, QStringLiteral("&Save as PDF…"));
            QCOMPARE(failure.remedy().accessibleName, QStringLiteral("Save as PDF"));
            QVERIFY(static_cast<bool>(failure.remedy().action));
        }
    }

    void theOfferIsAButtonOfTheBox_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen with Alt+S") << true;
        QTest::newRow("the box closed with Enter") << false;
    }
    void theOfferIsAButtonOfTheBox() {
        QFETCH(bool, chosen);
        int remedies = 0;
        bool ranAfterTheBox = false;
        QString spokenName;
        QTimer::singleShot(0, [&] { answerBox(chosen, spokenName); });
        toolkit::runHandler(QStringLiteral("Print"), [&] {
            throw toolkit::Failure(
                QStringLiteral("No printer."),
                toolkit::Remedy{QStringLiteral("&Save as PDF…"), QStringLiteral("Save as PDF"),
                                QStringLiteral("Save as PDF"), [&] {
                                    ++remedies;
                                    ranAfterTheBox = QApplication::activeModalWidget() == nullptr;
                                }});
        });
        QCOMPARE(spokenName, QStringLiteral("Save as PDF"));
        QCOMPARE(remedies, chosen ? 1 : 0);
        QCOMPARE(ranAfterTheBox, chosen); // the remedy runs once the box is gone
    }
};

QTEST_MAIN(TestSave)
#include "test_save.moc"
