// Saving the cutting sheet as a PDF file instead of printing it: the page that Print sends, on the
// paper of the user's locale, written whole or not at all; and the offer of it on the box of a page
// not printed, reachable from the keyboard and named for a screen reader.

#include "../mounted_folder.h"
#include "../pdf_check.h"

#include "app/program.h"
#include "calculator/form1.h"
#include "sheet/form2.h"
#include "sheet/print.h"

#include "toolkit/failure.h"
#include "toolkit/pdf_file.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using sheet::Form2;

namespace {

using testing::entries;
using testing::MountedFolder;

// The sheet as a calculation for 146.52 MHz in feet leaves it.
void fillSheet() {
    Form2& sheet = Form2::instance();
    sheet::Fields.frequency.in(sheet).setText(QStringLiteral("146.52"));
    sheet::Fields.lengthA.in(sheet).setCaption(QStringLiteral("1.597"));
    sheet::Fields.lengthBD.in(sheet).setCaption(QStringLiteral("1.677"));
}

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

} // namespace

class TestSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { app::installProgram(*qApp); }
    void cleanup() {
        if (Form2::exists())
            delete &Form2::instance();
    }

    void paperFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSizeF>("paper"); // points, portrait
        QTest::newRow("US measurement: Letter") << "en_US" << QSizeF(612, 792);
        QTest::newRow("metric: A4") << "de_DE" << QSizeF(595, 842);
        QTest::newRow("imperial but not US: A4") << "en_GB" << QSizeF(595, 842);
    }
    void paperFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QSizeF, paper);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        fillSheet();
        const QString path = folder.filePath(QStringLiteral("cutting-sheet.pdf"));
        toolkit::SaveForm(Form2::instance(), toolkit::paperForLocale(QLocale(locale)), path);
        QCOMPARE(entries(folder.path()),
                 QStringList{QStringLiteral("cutting-sheet.pdf")}); // nothing else left

        const testing::PdfFacts facts = testing::pdfFacts(path);
        QCOMPARE(facts.pages, 1);
        const QSizeF page = facts.pagePoints.width() < facts.pagePoints.height()
                                ? facts.pagePoints
                                : facts.pagePoints.transposed();
        QVERIFY2(qAbs(page.width() - paper.width()) <= 1 && qAbs(page.height() - paper.height()) <= 1,
                 qPrintable(QStringLiteral("page %1 x %2 pts").arg(page.width()).arg(page.height())));
        // Vector text, the figures among it.
        for (const char* words : {"146.52", "1.597", "1.677", "Frequency in Mhz"})
            QVERIFY2(facts.text.contains(QString::fromLatin1(words)), qPrintable(facts.text));
        // The sheet at its real size, 8.25 x 5.9 inches, in the middle of the page.
        const QImage picture = testing::pdfPage(path, 50);
        const QRect sheet = testing::boundsOf(picture, QColor(240, 122, 66), 16);
        const QSize size = sheet.width() > sheet.height() ? sheet.size() : sheet.size().transposed();
        QVERIFY2(qAbs(size.width() - 412) <= 3 && qAbs(size.height() - 295) <= 3,
                 qPrintable(QStringLiteral("sheet %1 x %2 px").arg(size.width()).arg(size.height())));
        QVERIFY(qAbs(sheet.center().x() - picture.width() / 2) <= 3 &&
                qAbs(sheet.center().y() - picture.height() / 2) <= 3);
        // As readable as any other new file of the user's.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther),
                 (mask & S_IROTH) ? QFile::Permissions() : QFile::Permissions(QFile::ReadOther));
    }

    // The page replaces a file of that name in one step: the old one stays whole until then.
    void replacesAFileOfThatName() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        toolkit::SaveForm(Form2::instance(), QPageSize(QPageSize::A4), path);
        QCOMPARE(testing::pdfFacts(path).pages, 1);
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("sheet.pdf")});
    }

    void failuresSayWhyAndLeaveNothing_data() {
        QTest::addColumn<QString>("mount"); // tmpfs options, or empty for a folder of the test's own
        QTest::addColumn<QString>("name");  // relative to the folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("a name that is a folder") << ""
                                                 << "taken"
                                                 << "%1/taken is a folder; choose a name";
        QTest::newRow("a folder that does not exist") << ""
                                                      << "gone/sheet.pdf"
                                                      << "the folder %1/gone does not exist";
        QTest::newRow("a read-only folder") << "ro"
                                            << "sheet.pdf"
                                            << "the folder %1 cannot be written to";
        QTest::newRow("a full folder") << "size=4k"
                                       << "sheet.pdf"
                                       << "there is no room left in the folder %1";
    }
    void failuresSayWhyAndLeaveNothing() {
        QFETCH(QString, mount);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        std::optional<MountedFolder> mounted;
        QTemporaryDir own;
        QString folder = own.path();
        if (!mount.isEmpty()) {
            mounted.emplace(mount);
            if (!mounted->mounted())
                QSKIP("mounting a tmpfs needs root (tools/test.sh runs as root)");
            folder = mounted->path();
        } else {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("taken")));
        }
        const QStringList before = entries(folder);
        fillSheet();
        try {
            toolkit::SaveForm(Form2::instance(), QPageSize(QPageSize::A4), folder + u'/' + name);
            QFAIL("the page was saved");
        } catch (const toolkit::Failure& failure) {
            QVERIFY2(failure.message().startsWith(reason.arg(folder)), qPrintable(failure.message()));
        }
        QCOMPARE(entries(folder), before);
        if (QFileInfo(folder + QStringLiteral("/taken")).isDir())
            QVERIFY(entries(folder + QStringLiteral("/taken")).isEmpty());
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
