// Where a picture is looked for: the working folder first, whatever it holds there, then the
// folders the program names, in their order; and the words of a picture found in none.

#include "../support.h"

#include "toolkit/failure.h"
#include "toolkit/picture.h"

#include <QtTest>

namespace {

// What a folder holds of "2m.jpg": nothing, the shipped diagram, the dipole's GIF under that name
// (a picture that tells which folder it came from), or the diagram cut in half.
enum class Holds { Nothing, Diagram, Other, Damaged };

// Returns whether `folder` now holds what was asked for. The file is named 2m.jpg whatever its
// bytes are, and the folder must not have one yet: QFile::copy() does not overwrite, so a second
// call on the same folder returns false.
bool put(const QString& folder, Holds holds) {
    const QString path = folder + QStringLiteral("/2m.jpg");
    const QString shipped = testing::shippedPicturesFolder();
    switch (holds) {
    case Holds::Nothing:
        return true;
    case Holds::Diagram:
        return QFile::copy(shipped + QStringLiteral("/2m.jpg"), path);
    // GIF bytes under a .jpg name, so a row that expects this picture passes only if the reader
    // goes by the contents and not by the extension.
    case Holds::Other:
        return QFile::copy(shipped + QStringLiteral("/veedipl2.gif"), path);
    case Holds::Damaged:
        return testing::spoilPicture(path, QStringLiteral("2m.jpg"), QStringLiteral("cut to half"));
    }
    // Reached only by a value outside the enumerators, as each of the four returns above.
    return false;
}

} // namespace

// The tests share the toolkit's list of picture folders: each sets it with setPictureFolders(),
// then reads "2m.jpg" by its bare name, so the search alone decides which file is found.
class TestPictureFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { toolkit::installToolkit(*qApp, QStringLiteral("Zeltrop"), QIcon()); }
    // Runs after each test function and each data row, also a failed one, so the next does not
    // search temporary folders that are already deleted.
    void cleanup() { toolkit::setPictureFolders({}); }

    void theWorkingFolderFirstThenTheOthers_data() {
        QTest::addColumn<Holds>("working");
        QTest::addColumn<Holds>("first");
        QTest::addColumn<Holds>("second");
        QTest::addColumn<QString>("readFrom"); // "working", "first", "second", or the failure's folder
        QTest::addColumn<QString>("reason");
        // The second folder holds a different picture, so searching in the wrong order shows up as
        // wrong pixels.
        QTest::newRow("only where installed") << Holds::Nothing << Holds::Diagram << Holds::Other << "first"
                                              << "";
        QTest::newRow("the second folder when the first lacks it")
            << Holds::Nothing << Holds::Nothing << Holds::Diagram << "second"
            << "";
        QTest::newRow("the user's own in the working folder wins")
            << Holds::Other << Holds::Diagram << Holds::Diagram << "working"
            << "";
        // Both other folders hold a good diagram: a search that went on past the damaged file
        // would load one, and the row would fail.
        QTest::newRow("a damaged one in the working folder is reported, not skipped")
            << Holds::Damaged << Holds::Diagram << Holds::Diagram << "working"
            << "the picture is damaged";
        QTest::newRow("a damaged one where installed is reported with its folder")
            << Holds::Nothing << Holds::Damaged << Holds::Diagram << "first"
            << "the picture is damaged";
    }
    void theWorkingFolderFirstThenTheOthers() {
        QFETCH(Holds, working);
        QFETCH(Holds, first);
        QFETCH(Holds, second);
        QFETCH(QString, readFrom);
        QFETCH(QString, reason);
        // Starts empty, so that put() alone decides what the working folder holds.
        testing::WorkingFolder here(false);
        QTemporaryDir one;
        QTemporaryDir two;
        QVERIFY(put(here.path(), working) && put(one.path(), first) && put(two.path(), second));
        // The order of this list is the order of the search. The working folder is not in it, as
        // the reader has to look there unasked.
        toolkit::setPictureFolders({one.path(), two.path()});
        const QString folder = readFrom == QStringLiteral("working") ? here.path()
                               : readFrom == QStringLiteral("first") ? one.path()
                                                                     : two.path();
        const Holds found = readFrom == QStringLiteral("working") ? working
                            : readFrom == QStringLiteral("first") ? first
                                                                  : second;
        // A reason means the read must fail; an empty one means it must give the picture of the
        // folder named.
        if (!reason.isEmpty()) {
            try {
                toolkit::readPicture(QStringLiteral("2m.jpg"));
                QFAIL("a damaged picture loaded");
            } catch (const toolkit::Failure& failure) {
                // Only the start is compared, so the message may go on after the reason. Both
                // texts go into one arg() call, so a percent sign in the folder's path is not
                // taken for a marker.
                QVERIFY2(failure.message().startsWith(
                             QStringLiteral("The picture \"2m.jpg\" could not be read from the folder %1: %2")
                                 .arg(folder, reason)),
                         qPrintable(failure.message()));
            }
            return;
        }
        const QString shipped =
            found == Holds::Other ? QStringLiteral("veedipl2.gif") : QStringLiteral("2m.jpg");
        // QImage's comparison also looks at the pixel format, so both sides are brought to the
        // same one first. The expected picture is decoded from the source tree, not from the
        // folders under test.
        QCOMPARE(toolkit::readPicture(QStringLiteral("2m.jpg")).convertToFormat(QImage::Format_RGB32),
                 QImage::fromData(testing::shippedPicture(shipped)).convertToFormat(QImage::Format_RGB32));
    }

    // A picture found nowhere names every folder looked in; with no other folder (the program
    // started from its build folder, and every test) the words are the working folder's alone.
    void foundNowhereNamesEveryFolder_data() {
        QTest::addColumn<int>("others");
        QTest::addColumn<QString>("message"); // %1 the working folder, %2 and %3 the others
        QTest::newRow("no other folder")
            << 0 << "The picture \"2m.jpg\" could not be read from the folder %1: there is no such file.";
        QTest::newRow("one other") << 1
                                   << "The picture \"2m.jpg\" could not be read from the folder %1, nor from "
                                      "%2: there is no such file.";
        QTest::newRow("two others")
            << 2
            << "The picture \"2m.jpg\" could not be read from the folder %1, nor from %2 "
               "or %3: there is no such file.";
    }
    void foundNowhereNamesEveryFolder() {
        QFETCH(int, others);
        QFETCH(QString, message);
        testing::WorkingFolder here(false);
        // Takes the first `others` paths: 0 gives an empty list, 1 only /nonexistent/a, 2 both.
        const QStringList folders =
            QStringList{QStringLiteral("/nonexistent/a"), QStringLiteral("/nonexistent/b")}.mid(0, others);
        toolkit::setPictureFolders(folders);
        try {
            toolkit::readPicture(QStringLiteral("2m.jpg"));
            QFAIL("a missing picture loaded");
        } catch (const toolkit::Failure& failure) {
            // The whole message is compared, to its full stop. All three folders are passed for
            // each row, and a row uses those its markers name: with one other folder, %1 and %2.
            QCOMPARE(failure.message(), message.arg(here.path(), QStringLiteral("/nonexistent/a"),
                                                    QStringLiteral("/nonexistent/b")));
        }
    }

    // The installed folder relative to the program, then the XDG data folders, in their order.
    void installedDataFoldersFollowTheProgramAndXdg() {
        // Fixed values keep the result independent of the user's own settings. The colon separates
        // two folders, so these variables give three in all, the home one first.
        qputenv("XDG_DATA_HOME", "/home/someone/.local/share");
        qputenv("XDG_DATA_DIRS", "/opt/share:/usr/share");
        const QStringList folders = toolkit::installedDataFolders(QStringLiteral("../share/zeltrop/pictures"),
                                                                  QStringLiteral("zeltrop/pictures"));
        const QString program = QCoreApplication::applicationDirPath();
        // Compared as text: the ".." after the program's folder must stay unresolved, and folders
        // that nothing here creates are still expected in the list.
        QCOMPARE(folders, (QStringList{program + QStringLiteral("/../share/zeltrop/pictures"),
                                       QStringLiteral("/home/someone/.local/share/zeltrop/pictures"),
                                       QStringLiteral("/opt/share/zeltrop/pictures"),
                                       QStringLiteral("/usr/share/zeltrop/pictures")}));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }
};

// Creates the application object before the tests run; initTestCase() needs it for qApp.
QTEST_MAIN(TestPictureFolders)
#include "test_picture_folders.moc"
