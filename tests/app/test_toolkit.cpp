// The toolkit layer: colour values, twips, message boxes, picture loading, the open windows.

#include "../pdf_check.h"
#include "../support.h"

#include "app/colour.h"
#include "app/failure.h"
#include "app/forms.h"
#include "app/msgbox.h"
#include "app/picture.h"
#include "app/printing.h"
#include "app/twips.h"

#include <QPdfWriter>
#include <QSysInfo>
#include <QtTest>

// Checks the toolkit layer through its public functions, largely by table: a slot ending in _data
// fills the rows, and Qt Test runs the slot of the same name once for each row, which fetches its
// columns by name. initTestCase runs first, so the other slots find the toolkit installed. Where a
// message box is due, a MessageBoxAnswerer is set up before the call that opens it, since nobody
// is there to press a button. Tests of failures catch tk::Failure and read its message. Picture
// names are looked up in a WorkingFolder, and the print file tests point TMPDIR at a folder of
// their own for the time they run.
class TestToolkit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTEST_MAIN has built the application before Qt Test calls this slot, so qApp can be
    // dereferenced.
    void initTestCase() { tk::installToolkit(*qApp); }

    // A plain value holds red in its lowest byte, then green, then blue: 0x00427AF0 gives red F0 =
    // 240, green 7A = 122 and blue 42 = 66. QColor takes them in the opposite order of
    // significance.
    void colourValues_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("colour");
        const QPalette palette = QApplication::palette();
        QTest::newRow("window orange") << quint32(0x00427AF0) << QColor(240, 122, 66);
        QTest::newRow("selected green") << quint32(65280) << QColor(0, 255, 0);
        QTest::newRow("unselected grey") << quint32(14737632) << QColor(224, 224, 224);
        QTest::newRow("white") << quint32(16777215) << QColor(255, 255, 255);
        QTest::newRow("blue byte high") << quint32(0x00FF0000) << QColor(0, 0, 255);
        // With the top bit set the value is no colour but the number of a system colour, looked up
        // in the palette. The expected colour is read from the same palette, so the row holds
        // under whatever style the test runs with.
        QTest::newRow("button face") << quint32(0x8000000F) << palette.color(QPalette::Button);
        QTest::newRow("button text") << quint32(0x80000012) << palette.color(QPalette::ButtonText);
    }
    void colourValues() {
        QFETCH(quint32, value);
        QFETCH(QColor, colour);
        QCOMPARE(tk::toQColor(value, QApplication::palette()), colour);
    }

    // At 96 pixels and 1440 twips to the inch a pixel is 15 twips, so 10815 / 15 = 721. A point is
    // 96 / 72 of a pixel, so 13.5 points make 18 pixels. The inputs divide evenly, which leaves
    // the rounding of other values unchecked.
    void twips() {
        QCOMPARE(tk::twipsToPixels(15), 1);
        QCOMPARE(tk::twipsToPixels(10815), 721);
        QCOMPARE(tk::twipsToPixels(7995), 533);
        QCOMPARE(tk::twipsToPixels(0), 0);
        QCOMPARE(tk::pointsToPixels(13.5), 18);
        QCOMPARE(tk::pointsToPixels(24), 32);
    }

    // Style 36 is 32, the question icon, plus 4, the Yes and No buttons. The results are the
    // numbers MsgBox hands back: 1 for OK, 6 for Yes, 7 for No. Buttons and icons travel through
    // the table as int.
    void messageBoxStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        // With no title passed, the box must bear the program's name.
        QTest::newRow("style 0, no title") << 0 << QString() << int(QMessageBox::Ok) << 1 << "Zeltrop"
                                           << int(QMessageBox::NoIcon) << int(QMessageBox::Ok);
        QTest::newRow("style 36, Yes")
            << 36 << "Question..." << int(QMessageBox::Yes) << 6 << "Question..."
            << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("style 36, No")
            << 36 << "Question..." << int(QMessageBox::No) << 7 << "Question..." << int(QMessageBox::Question)
            << int(QMessageBox::Yes | QMessageBox::No);
        // NoButton leaves the choice to the Enter key, so the result 6 shows that Yes is the
        // default button.
        QTest::newRow("style 36, Enter is Yes")
            << 36 << "Question..." << int(QMessageBox::NoButton) << 6 << "Question..."
            << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No);
    }
    void messageBoxStyles() {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(int, press);
        QFETCH(int, result);
        QFETCH(QString, shownTitle);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        // It has to exist before MsgBox is called, because that call comes back only when the box
        // has been answered. What the box looked like is read from the answerer afterwards.
        testing::MessageBoxAnswerer answerer{QMessageBox::StandardButton(press)};
        QCOMPARE(tk::MsgBox(QStringLiteral("prompt text"), style, title), result);
        QCOMPARE(answerer.seen().text, QStringLiteral("prompt text"));
        QCOMPARE(answerer.seen().title, shownTitle);
        QCOMPARE(int(answerer.seen().icon), icon);
        QCOMPARE(int(answerer.seen().buttons), buttons);
    }

    void picturesAreRecognisedByContent() {
        testing::WorkingFolder folder;
        // A GIF under a .jpg name still reads: the content decides, not the name.
        QVERIFY(QFile::rename(folder.filePath(QStringLiteral("veedipl2.gif")),
                              folder.filePath(QStringLiteral("x.jpg"))));
        // Both diagrams measure 384 x 376, so the size shows that a picture was decoded but not
        // which of the two it was.
        QCOMPARE(tk::LoadPicture(QStringLiteral("x.jpg")).size(), QSize(384, 376));
        QCOMPARE(tk::LoadPicture(QStringLiteral("2m.jpg")).size(), QSize(384, 376));
    }

    // Loading the same file again right away skips the decode, but never hands back a picture
    // the file no longer holds, and a file that went bad in between is still reported.
    void eachLoadReadsTheFileAsItIsNow() {
        testing::WorkingFolder folder;
        const QString jpg = folder.filePath(QStringLiteral("2m.jpg"));
        const QString gif = folder.filePath(QStringLiteral("veedipl2.gif"));
        // This lambda returns a value, so QVERIFY, which expands to a bare return, cannot be used
        // in it. A file that does not open gives empty bytes instead.
        auto bytesOf = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // The QFile closes as the lambda ends, so the new bytes are on the disk before the next
        // readPicture looks at the file.
        auto write = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(bytes), bytes.size());
        };
        const QByteArray diagram = bytesOf(jpg);
        const QImage quarter = tk::readPicture(QStringLiteral("2m.jpg"));
        const QImage dipole = tk::readPicture(QStringLiteral("veedipl2.gif"));
        // The exchange of contents below proves something only if the two diagrams differ.
        QVERIFY(quarter != dipole);

        QCOMPARE(tk::readPicture(QStringLiteral("2m.jpg")), quarter);
        write(jpg, bytesOf(gif));
        QCOMPARE(tk::readPicture(QStringLiteral("2m.jpg")), dipole);
        // The first half keeps the header, so the file still decodes, while the zero bytes in
        // place of the second half change the pixels. A picture remembered from the good file
        // would be equal to quarter and fail the check.
        write(jpg, diagram.left(diagram.size() / 2) + QByteArray(diagram.size() / 2, '\0'));
        QVERIFY(tk::readPicture(QStringLiteral("2m.jpg")) != quarter); // same size, other pixels
        write(jpg, QByteArray("plain words"));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, tk::readPicture(QStringLiteral("2m.jpg")));
        // Putting the good bytes back must bring the picture back: the failure just before may not
        // stick to the name.
        write(jpg, diagram);
        QCOMPARE(tk::readPicture(QStringLiteral("2m.jpg")), quarter);
        QVERIFY(QFile::remove(jpg));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, tk::readPicture(QStringLiteral("2m.jpg")));

        // A file too big to be read whole is decoded straight from the disk.
        write(gif, bytesOf(gif) + QByteArray(tk::RememberedPictureBytes, '\0'));
        // The padding alone is RememberedPictureBytes long, so the file exceeds that size whatever
        // the GIF's own length. The GIF decoder stops at the end of the picture and ignores the
        // zeros after it.
        QCOMPARE(tk::readPicture(QStringLiteral("veedipl2.gif")), dipole);
    }

    void pictureFailuresSayWhat_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a picture") << QByteArray("plain words") << "it is not a JPEG or GIF picture";
        // A PNG is a real picture that Qt can read, yet it must be refused for its kind, with the
        // same reason as plain words.
        QTest::newRow("a PNG is not accepted")
            << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << "it is not a JPEG or GIF picture";
        // fromHex skips the spaces, which merely set the fields apart. These ten bytes stop after
        // the width and height, 16 x 16 with the low byte first. In the next row 60 ea is read the
        // same way, as 0xEA60 = 60000; at four bytes a pixel such a picture would need over 14 GB.
        QTest::newRow("truncated GIF")
            << QByteArray::fromHex("474946383961100010 00") << "the picture is damaged";
        // A GIF whose header claims a picture of 60000 x 60000 pixels.
        QTest::newRow("claims a huge picture")
            << QByteArray::fromHex(
                   "474946383961 60ea 60ea 800000 000000 ffffff 2c 00000000 60ea 60ea 00 02 02 4401 00 3b")
            << "the picture is damaged or too large";
    }

    void pictureFailuresSayWhat() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        testing::WorkingFolder folder(false);
        QFile file(folder.filePath(QStringLiteral("bad.gif")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out what QFile still buffers, so that the load sees the whole content.
        file.close();
        try {
            tk::LoadPicture(QStringLiteral("bad.gif"));
            QFAIL("a bad picture loaded");
        } catch (const tk::Failure& failure) {
            // The reason is looked for inside the message, as the message also names the file, in
            // quotes.
            QVERIFY2(failure.message().contains(reason), qPrintable(failure.message()));
            QVERIFY(failure.message().contains(QStringLiteral("\"bad.gif\"")));
        }
    }

    // The unit tests run with CUPS_SERVER naming a socket that is not there: the reason says
    // what is wrong and what to do, not libcups' bare error.
    void printWithoutAPrintServerSaysWhatToDo() {
        QWidget sheet;
        sheet.resize(792, 566);
        try {
            tk::PrintForm(sheet);
            QFAIL("printed without a print server");
        } catch (const tk::Failure& failure) {
            // The whole message is compared, with the socket's path in it. The test therefore
            // depends on the CUPS_SERVER value it is run with.
            QCOMPARE(failure.message(),
                     QStringLiteral("The cutting sheet was not printed: the print server cannot be reached, "
                                    "because the print service (CUPS) is not running on this computer "
                                    "(Zeltrop looked for it at /nonexistent/cups.sock); start it and press "
                                    "Print again."));
        }
    }

    // The first four rows name this computer in different ways, by socket path, by localhost, by
    // loopback address and by its own host name, and must give one and the same reason. A foreign
    // host is named in the text instead.
    void unreachablePrintServerReasons_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("reason");
        const QString here = QStringLiteral("the print service (CUPS) is not running on this computer");
        QTest::newRow("its socket") << "/run/cups/cups.sock" << here;
        QTest::newRow("localhost") << "localhost" << here;
        QTest::newRow("loopback address") << "127.0.0.1" << here;
        // Asked for at run time, so the row holds on whatever machine runs the test.
        QTest::newRow("this computer by name") << QSysInfo::machineHostName() << here;
        QTest::newRow("another computer") << "printhost.example.org"
                                          << "the print server printhost.example.org does not answer";
    }
    void unreachablePrintServerReasons() {
        QFETCH(QString, server);
        QFETCH(QString, reason);
        const QString text = tk::unreachableServerReason(server);
        QVERIFY2(text.startsWith(QStringLiteral("the print server cannot be reached")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        // The text carries no closing full stop; the complete message in
        // printWithoutAPrintServerSaysWhatToDo has one after these words.
        QVERIFY2(text.endsWith(QStringLiteral("press Print again")), qPrintable(text));
    }

    // The rows for 0x506, 0x40B and 0x500 expect the server's own words in brackets. The other
    // rows ask just for the reason chosen from the status.
    void refusedJobReasons_data() {
        QTest::addColumn<int>("status"); // IPP status codes
        QTest::addColumn<QString>("reason");
        QTest::newRow("not accepting jobs")
            << 0x506 << "the printer \"Shack/letter\" is not accepting jobs (said the server)";
        QTest::newRow("forbidden") << 0x401 << "the print server does not let you print on \"Shack/letter\"";
        QTest::newRow("not authorized")
            << 0x403 << "the print server does not let you print on \"Shack/letter\"";
        QTest::newRow("gone") << 0x406 << "the printer \"Shack/letter\" is no longer on the print server";
        QTest::newRow("bad option")
            << 0x40B
            << "the printer \"Shack/letter\" does not take one of the options set for it "
               "(said the server); check its options (lpoptions -p Shack/letter)";
        QTest::newRow("server went away") << 0x502 << "the print server went away while it took the job";
        // 0x500 stands for the statuses that have no reason of their own.
        QTest::newRow("anything else")
            << 0x500 << "the printer \"Shack/letter\" refused the job (said the server)";
    }
    void refusedJobReasons() {
        QFETCH(int, status);
        QFETCH(QString, reason);
        const QString text =
            tk::refusedJobReason(QStringLiteral("Shack/letter"), status, QStringLiteral("said the server"));
        QVERIFY2(text.startsWith(reason), qPrintable(text));
    }

    void mediaNamesGiveTheirPaper_data() {
        QTest::addColumn<QString>("media");
        QTest::addColumn<int>("paper"); // QPageSize::PageSizeId, -1 for none
        QTest::newRow("PPD Letter") << "Letter" << int(QPageSize::Letter);
        QTest::newRow("PWG Letter") << "na_letter_8.5x11in" << int(QPageSize::Letter);
        QTest::newRow("PPD A4") << "A4" << int(QPageSize::A4);
        QTest::newRow("PWG A4") << "iso_a4_210x297mm" << int(QPageSize::A4);
        QTest::newRow("IPP 1.1 A4") << "iso-a4" << int(QPageSize::A4);
        QTest::newRow("IPP 1.1 Letter") << "na-letter" << int(QPageSize::Letter);
        QTest::newRow("PPD Legal") << "Legal" << int(QPageSize::Legal);
        // A media value may be a list parted by commas, with the size in either place, so these
        // two rows put the tray last and then first.
        QTest::newRow("size then tray") << "A4,Tray1" << int(QPageSize::A4);
        QTest::newRow("tray then size") << "Tray1,Letter" << int(QPageSize::Letter);
        QTest::newRow("none") << "" << -1;
        QTest::newRow("no size") << "Tray1" << -1;
    }
    void mediaNamesGiveTheirPaper() {
        QFETCH(QString, media);
        QFETCH(int, paper);
        const QPageSize size = tk::paperForMedia(media);
        // No size in the name must give an invalid QPageSize, not some default paper. There is
        // then no id to compare, hence the early return.
        if (paper < 0) {
            QVERIFY(!size.isValid());
            return;
        }
        QVERIFY(size.isValid());
        QCOMPARE(int(size.id()), paper);
        // The id alone could be right on a size with other measures, so the points are compared
        // too.
        QCOMPARE(size.sizePoints(), QPageSize(QPageSize::PageSizeId(paper)).sizePoints());
    }

    // A page written whole: a complete PDF of one page on the paper asked for, gone with the object.
    void printFileIsACompletePage_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("points"); // landscape
        // A4 is 297 x 210 mm, which is 841.9 x 595.3 points; Letter is 11 x 8.5 inches at 72
        // points, 792 x 612. The long side comes first because the sheet is printed landscape.
        QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(842, 595);
        QTest::newRow("Letter") << int(QPageSize::Letter) << QSizeF(792, 612);
    }
    void printFileIsACompletePage() {
        QFETCH(int, paper);
        QFETCH(QSizeF, points);
        QTemporaryDir tmp;
        const QByteArray before = qgetenv("TMPDIR");
        // Set before the PrintFile is made, since its constructor writes the page and so has to
        // know the folder by then.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QWidget sheet;
        sheet.resize(792, 566);
        QString path;
        {
            const tk::PrintFile file(sheet, QPageSize(QPageSize::PageSizeId(paper)));
            // Copied out of the inner block, because the path is needed once more after the
            // object, and the file with it, has gone.
            path = file.path();
            QVERIFY2(path.startsWith(tmp.path() + u'/'), qPrintable(path));
            QFile pdf(path);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            // The end marker shows that the page was written to its end before the constructor
            // returned. A line break may follow it, hence trimmed.
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
            const testing::PdfFacts facts = testing::pdfFacts(path);
            QCOMPARE(facts.pages, 1);
            QVERIFY2(
                qAbs(facts.pagePoints.width() - points.width()) <= 1 &&
                    qAbs(facts.pagePoints.height() - points.height()) <= 1,
                qPrintable(
                    QStringLiteral("%1 x %2").arg(facts.pagePoints.width()).arg(facts.pagePoints.height())));
        }
        QVERIFY(!QFileInfo::exists(path));
        // The folder must be empty, so that no helper file stays behind next to the page either.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        qputenv("TMPDIR", before);
    }

    // A temporary folder that cannot take the page: the reason names it and says what to do,
    // and nothing is left in it. (The full and read-only folders are tmpfs mounts of the
    // end-to-end tests; these need no rights.)
    void printFileThatCannotBeWrittenSaysWhy_data() {
        QTest::addColumn<QString>("folder"); // under a fresh temporary folder
        QTest::addColumn<QString>("reason"); // %1 is the folder
        QTest::newRow("missing") << "not-there"
                                 << "the temporary folder %1 does not exist";
        QTest::newRow("a file, not a folder") << "a-file"
                                              << "the temporary folder %1 does not exist";
    }
    void printFileThatCannotBeWrittenSaysWhy() {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QTemporaryDir base;
        // Made for both rows, though one alone uses it as the folder, so that the same listing can
        // be expected at the end.
        QFile file(base.filePath(QStringLiteral("a-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString tmp = base.filePath(folder);
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        QWidget sheet;
        sheet.resize(792, 566);
        try {
            const tk::PrintFile page(sheet, QPageSize(QPageSize::A4));
            QFAIL("the page was written");
        } catch (const tk::Failure& failure) {
            QVERIFY2(failure.message().startsWith(QStringLiteral("The cutting sheet was not printed: ") +
                                                  reason.arg(tmp)),
                     qPrintable(failure.message()));
        }
        qputenv("TMPDIR", before);
        // The listing also shows that the missing folder was not created on the way.
        QCOMPARE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("a-file")});
    }

    void unhandledFailureIsReportedAndTheProgramGoesOn() {
        testing::MessageBoxAnswerer answerer;
        bool after = false;
        // The name passed in becomes the subject of the message, "Dipole could not be completed".
        // An exception that got out of runHandler would end the test before the lines below.
        tk::runHandler(QStringLiteral("Dipole"), [] {
            throw tk::Failure(tk::Failure::Code::FileNotFound, QStringLiteral("The picture is missing."));
        });
        after = true;
        QVERIFY(after);
        QCOMPARE(answerer.seen().title, QStringLiteral("Zeltrop"));
        QVERIFY(answerer.seen().text.contains(QStringLiteral("Dipole could not be completed")));
        QVERIFY(answerer.seen().text.contains(QStringLiteral("The picture is missing.")));
        QCOMPARE(answerer.seen().icon, QMessageBox::Warning);
    }

    void resumeNextSkipsOnlyTheFailingStep() {
        int done = 0;
        QVERIFY(tk::resumeNext([&] { ++done; }));
        QVERIFY(!tk::resumeNext([&] {
            throw tk::Failure(tk::Failure::Code::DivisionByZero, QStringLiteral("x"));
            // Not reached, because the throw leaves the step at once. The count stays at 1 from
            // the first call, whose step ran through and so returned true.
            ++done;
        }));
        QCOMPARE(done, 1);
    }
};

// The class is declared in a .cpp file and bears Q_OBJECT, so the moc file made from it has to be
// included here, after the class.
QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
