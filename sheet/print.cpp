#include "sheet/print.h"

#include "sheet/form2.h"
#include "toolkit/announcement.h"
#include "toolkit/failure.h"
#include "toolkit/filechooser.h"
#include "toolkit/page_drawing.h"
#include "toolkit/pdf_file.h"
#include "toolkit/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace sheet {

namespace {

const QString CuttingSheet = QStringLiteral("cutting-sheet.pdf");

// What the box of a page not printed offers instead, in the words of the moment.
toolkit::Remedy saveInstead() {
    return {QCoreApplication::translate("sheet", "&Save as PDF…"),
            QCoreApplication::translate("sheet", "Save as PDF"),
            QCoreApplication::translate("sheet", "Save as PDF"), [] { saveCuttingSheet(); }};
}

} // namespace

QString notPrinted(const toolkit::PrintFailure& reason) {
    using toolkit::PrintReason;
    const auto sentence = [&reason](const char* text) {
        return reason.fill(QCoreApplication::translate("sheet", text, nullptr, reason.count()));
    };
    // Each reason is one whole sentence; "said" below is the print server's own words in
    // brackets with a space before them, " (Paper jam)", or nothing where it gave none.
    switch (reason.kind()) {
    case PrintReason::LibraryMissing:
        return sentence(QT_TRANSLATE_NOOP("sheet", "The cutting sheet was not printed: the print system's "
                                                   "library (libcups) could not be loaded."));
    case PrintReason::ServerSilent:
        //: %1 is the print server (a socket file, or a host and port); %n the seconds Print waited in all
        return sentence(QT_TRANSLATE_N_NOOP("sheet",
                                            "The cutting sheet was not printed: the print server %1 did "
                                            "not answer within %n seconds of pressing Print; check that it "
                                            "is running and that this computer can reach it, then press "
                                            "Print again."));
    case PrintReason::ServiceNotRunning:
        //: %1 is the program's name; %2 where it looked for the print server (a socket file or a host)
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the print server cannot be reached, because the print "
            "service (CUPS) is not running on this computer (%1 looked for it at %2); start it and "
            "press Print again."));
    case PrintReason::ServerUnreachable:
        //: %1 is the print server's host name (and port), another computer's
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the print server cannot be reached: the print server "
            "%1 does not answer; check that it is running and that this computer can reach it, then "
            "press Print again."));
    case PrintReason::ServerListedNoPrinters:
        //: %1 is the print server (a socket file, or host and port); %2 the print system's error, in English
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the print server %1 did not list its printers (%2)."));
    case PrintReason::PasswordWanted:
        //: %1 is the print server (a socket file, or a host and port); %2 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the print server %1 asks for a password, which %2 "
                     "does not give; ask whoever looks after the print server to let you print without one."));
    case PrintReason::ServerAnswerGarbled:
        //: %1 is the print server's host and port, as CUPS_SERVER or the client settings name it
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: what answers at %1 does not answer as a print server "
                     "does; check that this is the print server's address and press Print again."));
    case PrintReason::ConnectionBroken:
        //: %1 is the print server (a socket file, or a host and port); %2 the system's own words for the error
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the print server %1 broke off the connection (%2); "
                     "press Print again."));
    case PrintReason::EnvironmentPrinterMissing:
        //: %1 is a printer's name; %2 the variable that names it (LPDEST or PRINTER); %3 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: there is no printer \"%1\", the one that %2 names; set "
            "%2 to one of the printers of this computer, or unset it, and start %3 again."));
    case PrintReason::LpoptionsPrinterMissing:
        // One printer is named, not counted.
        if (reason.count() == 1)
            //: %1 is the user's lpoptions file; %2 the printer it names; %3 the one printer there is
            return sentence(QT_TRANSLATE_NOOP(
                "sheet",
                "The cutting sheet was not printed: the default printer that %1 names, \"%2\", does not "
                "exist; this computer has one printer, \"%3\": make it the default (for example: "
                "lpoptions -d %3) and press Print again."));
        //: %1 is the user's lpoptions file; %2 the printer it names; %n how many printers (two or
        //: more); %3 the first
        return sentence(QT_TRANSLATE_N_NOOP(
            "sheet",
            "The cutting sheet was not printed: the default printer that %1 names, \"%2\", does not "
            "exist; choose one of this computer's %n printers as the default (for example: lpoptions "
            "-d %3) and press Print again."));
    case PrintReason::LpoptionsPrinterMissingNoneSetUp:
        //: %1 is the user's lpoptions file; %2 the printer it names
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the default printer that %1 names, \"%2\", does not "
                     "exist, and no printer is set up on this computer; add one in the printer settings and "
                     "press Print again."));
    case PrintReason::NoPrinterSetUp:
        return sentence(QT_TRANSLATE_NOOP("sheet",
                                          "The cutting sheet was not printed: no printer is set up on "
                                          "this computer; add one in the printer settings and press "
                                          "Print again."));
    case PrintReason::NoDefaultPrinter:
        if (reason.count() == 1)
            //: %1 is the one printer there is
            return sentence(QT_TRANSLATE_NOOP(
                "sheet",
                "The cutting sheet was not printed: no default printer is set up on this computer, which "
                "has one printer, \"%1\": make it the default (for example: lpoptions -d %1) and press "
                "Print again."));
        //: %n is the printers there are (two or more); %1 the first of them
        return sentence(QT_TRANSLATE_N_NOOP(
            "sheet",
            "The cutting sheet was not printed: no default printer is set up on this computer; choose "
            "one of its %n printers as the default (for example: lpoptions -d %1) and press Print "
            "again."));
    case PrintReason::NotAcceptingJobs:
        //: %1 is the printer's name; %2 the server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the printer \"%1\" is not accepting jobs%2."));
    case PrintReason::Paused:
        //: %1 is the printer's name; %2 the server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP("sheet", "The cutting sheet was not printed: the printer \"%1\" is "
                                                   "paused%2; resume it and press Print again."));
    case PrintReason::NotAllowed:
        //: %1 is the printer's name; %2 the server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the print server does not let you print on \"%1\"%2; "
            "ask whoever looks after the printer for the right to print."));
    case PrintReason::NoLongerThere:
        //: %1 is the printer's name; %2 the server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the printer \"%1\" is no longer on the print "
                     "server%2; choose another default printer and press Print again."));
    case PrintReason::OptionNotTaken:
        //: %1 is the printer's name; %2 the server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the printer \"%1\" does not take one of the options set "
            "for it%2; check its options (lpoptions -p %1) and press Print again."));
    case PrintReason::ServerWentAway:
        //: %1 is the print server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the print server went away while it took the job%1; "
                     "make sure the print service (CUPS) is running and press Print again."));
    case PrintReason::JobRefused:
        //: %1 is the printer's name; %2 the server's own words, " (in brackets)", or nothing
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the printer \"%1\" refused the job%2."));
    case PrintReason::JobCancelled:
        //: %1 is the printer's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the printer \"%1\" cancelled the job."));
    case PrintReason::JobAborted:
        //: %1 is the printer's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet", "The cutting sheet was not printed: the printer \"%1\" aborted the job."));
    case PrintReason::ProgramEnding:
        //: %1 is the program's name
        return sentence(QT_TRANSLATE_NOOP("sheet", "The cutting sheet was not printed: printing was stopped, "
                                                   "since %1 is ending."));
    case PrintReason::TemporaryFolderFull:
        //: %1 is the temporary folder; %2 the system's own words for the error
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: there is no room left in the temporary folder %1 for "
            "the page (%2); make room there, or set TMPDIR to a folder with room, and press Print "
            "again."));
    case PrintReason::TemporaryFolderNotWritable:
        //: %1 is the temporary folder; %2 the system's own words for the error; %3 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the temporary folder %1 cannot be written to (%2); set "
            "TMPDIR to a folder that can be written to and start %3 again."));
    case PrintReason::TemporaryFolderPathTooLong:
        //: %1 is the system's own words for the error; %2 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the temporary folder that TMPDIR names has a path too "
            "long for this system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 "
            "again."));
    case PrintReason::TemporaryFolderIsAFile:
        //: %1 is the temporary folder; %2 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the temporary folder %1 is a file, not a folder; set "
            "TMPDIR to a folder, such as /tmp, and start %2 again."));
    case PrintReason::TemporaryFolderUnderAFile:
        //: %1 is the temporary folder; %2 the file on its path; %3 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the temporary folder %1 cannot be there, since %2 is a "
            "file, not a folder; set TMPDIR to a folder, such as /tmp, and start %3 again."));
    case PrintReason::TemporaryFolderMissing:
        //: %1 is the temporary folder; %2 the system's own words for the error; %3 the program's name
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the temporary folder %1 does not exist (%2); set TMPDIR "
            "to a folder that exists and start %3 again."));
    case PrintReason::TemporaryFolderWriteFailed:
        //: %1 is the temporary folder; %2 the system's own words for the error
        return sentence(QT_TRANSLATE_NOOP(
            "sheet",
            "The cutting sheet was not printed: the page could not be written to the temporary folder "
            "%1 (%2)."));
    case PrintReason::PageIncomplete:
        //: %1 is the temporary folder
        return sentence(QT_TRANSLATE_NOOP("sheet",
                                          "The cutting sheet was not printed: the page written to the "
                                          "temporary folder %1 came out incomplete; press Print again."));
    }
    return reason.message();
}

QString notConfirmed(const toolkit::SentFailure& reason) {
    switch (reason.kind()) {
    case toolkit::SentReason::NotConfirmed:
        //: %1 is the printer's name; %2 the print server (a socket file, or a host and port); %n the
        //: seconds Print waited in all
        return reason.fill(QCoreApplication::translate(
            "sheet",
            "The cutting sheet was sent to the printer \"%1\", but the print server %2 did not confirm it "
            "within %n seconds of pressing Print; look in the printer's queue before you press Print "
            "again, since it may yet be printed.",
            nullptr, reason.count()));
    }
    return reason.message();
}

QString notPrinted(const toolkit::PageFailure& reason) {
    switch (reason.kind()) {
    case toolkit::PageReason::NotStarted:
        return QCoreApplication::translate("sheet",
                                           "The cutting sheet was not printed: the page could not be "
                                           "started.");
    case toolkit::PageReason::NotFinished:
        return QCoreApplication::translate("sheet",
                                           "The cutting sheet was not printed: the page could not be "
                                           "finished.");
    }
    return reason.message();
}

NotPrinted::NotPrinted(const toolkit::PrintFailure& reason, toolkit::Remedy instead)
    : Failure(notPrinted(reason), std::move(instead)), reason_(reason) {}

NotPrinted::NotPrinted(const toolkit::PageFailure& reason, toolkit::Remedy instead)
    : Failure(notPrinted(reason), std::move(instead)) {}

NotConfirmed::NotConfirmed(const toolkit::SentFailure& reason)
    : Failure(notConfirmed(reason)), reason_(reason) {}

QString printCuttingSheet() {
    // Whatever kept the page from the printer, the user can still take it away as a file.
    try {
        return toolkit::PrintForm(Form2::instance(), CuttingSheet);
    } catch (const toolkit::PrintFailure& reason) {
        throw NotPrinted(reason, saveInstead());
    } catch (const toolkit::PageFailure& reason) {
        throw NotPrinted(reason, saveInstead());
    } catch (const toolkit::SentFailure& reason) {
        throw NotConfirmed(reason);
    }
}

void printCuttingSheet(QPdfWriter& pdf) {
    try {
        toolkit::PrintForm(Form2::instance(), pdf);
    } catch (const toolkit::PageFailure& reason) {
        throw toolkit::Failure(notPrinted(reason));
    }
}

QString notSaved(const toolkit::SaveFailure& reason) {
    switch (reason.kind()) {
    case toolkit::SaveReason::FolderFull:
        //: %1 is the folder chosen; %2 the system's own words for the error
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: there is no room left in the folder %1 for the file "
                     "(%2); make room there, or choose another folder, and save again."));
    case toolkit::SaveReason::FolderNotWritable:
        //: %1 is the folder chosen; %2 the system's own words for the error
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: the folder %1 cannot be written to (%2); choose a "
                     "folder of your own, such as your home folder, and save again."));
    case toolkit::SaveReason::IsAFolder:
        //: %1 is the full name chosen, which is a folder's
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: %1 is a folder; choose a name for the file and save "
                     "again."));
    case toolkit::SaveReason::FolderMissing:
        //: %1 is the folder chosen; %2 the system's own words for the error
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: the folder %1 does not exist (%2); choose a folder "
                     "that exists and save again."));
    case toolkit::SaveReason::WriteFailed:
        //: %1 is the folder chosen; %2 the system's own words for the error
        return reason.fill(QCoreApplication::translate(
            "sheet",
            "The cutting sheet was not saved: the file could not be written to the folder %1 (%2)."));
    case toolkit::SaveReason::LinkLoop:
        //: %1 is the full name chosen, a symbolic link
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: %1 is a symbolic link that leads round in a loop and "
                     "never reaches a file; choose another name and save again."));
    case toolkit::SaveReason::NotAFile:
        //: %1 is the full name of what the name chosen leads to
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: %1 is not an ordinary file but a device or a named "
                     "pipe, and was left as it is; choose a name for a file and save again."));
    }
    return reason.message();
}

QString notSaved(const toolkit::ChooserFailure& reason) {
    switch (reason.kind()) {
    case toolkit::ChooserReason::NoFileChosen:
        return QCoreApplication::translate("sheet",
                                           "The cutting sheet was not saved: the file chooser closed without "
                                           "a file chosen; save again and choose a file.");
    case toolkit::ChooserReason::NotOnThisComputer:
        //: %1 is the place the file chooser gave, such as sftp://host/sheet.pdf
        return reason.fill(QCoreApplication::translate(
            "sheet",
            "The cutting sheet was not saved: the file chooser chose %1, which is not a file on this "
            "computer; save again and choose a folder on this computer."));
    case toolkit::ChooserReason::NotAFileName:
        //: %1 is what the file chooser gave, as it gave it, which may be any text
        return reason.fill(QCoreApplication::translate(
            "sheet", "The cutting sheet was not saved: the file chooser gave \"%1\", which is not the full "
                     "name of a file on this computer; save again and choose the file once more."));
    }
    return reason.message();
}

QString notSaved(const toolkit::PageFailure& reason) {
    switch (reason.kind()) {
    case toolkit::PageReason::NotStarted:
        return QCoreApplication::translate("sheet", "The cutting sheet was not saved: the page could not be "
                                                    "started.");
    case toolkit::PageReason::NotFinished:
        return QCoreApplication::translate("sheet", "The cutting sheet was not saved: the page could not be "
                                                    "finished.");
    }
    return reason.message();
}

namespace {

// The file name the chooser suggests, in the language of the words; one that is no plain name of
// a PDF file in a folder falls back to the English.
QString suggestedFileName() {
    //: A file name: the one Save as PDF suggests, in the language's words, as a file name
    //: ("fiche de coupe.pdf"); it ends in ".pdf" and holds no "/".
    const QString name = QCoreApplication::translate("sheet", "cutting-sheet.pdf");
    const bool plain = name.endsWith(QStringLiteral(".pdf")) && name.size() > 4 && !name.contains(u'/') &&
                       !name.startsWith(u'.') && !name.contains(QChar(0));
    return plain ? name : CuttingSheet;
}

} // namespace

void saveCuttingSheet() {
    const toolkit::SaveQuestion question{
        QCoreApplication::translate("sheet", "Save the cutting sheet as PDF"),
        toolkit::documentsFolder(),
        suggestedFileName(),
        QCoreApplication::translate("sheet", "PDF document"),
        QStringLiteral("*.pdf"),
        QCoreApplication::translate("sheet", "Save as PDF")};
    // Cancelled, the chooser writes nothing and says nothing.
    toolkit::askWhereToSave(nullptr, question, [](const toolkit::SaveAnswer& answer) {
        QByteArray path;
        toolkit::SavingPaper paper;
        try {
            path = answer.path();
            paper = toolkit::paperForSaving(Form2::instance());
            toolkit::SaveForm(Form2::instance(), paper.paper, path);
        } catch (const toolkit::ChooserFailure& reason) {
            throw toolkit::Failure(notSaved(reason));
        } catch (const toolkit::SaveFailure& reason) {
            throw toolkit::Failure(notSaved(reason));
        } catch (const toolkit::PageFailure& reason) {
            throw toolkit::Failure(notSaved(reason));
        }
        // Said where it went, as a page printed is, and on A4 where the paper of the user's
        // settings could not hold it.
        QWidget* window = answer.window();
        if (window == nullptr)
            return;
        if (!paper.localUnfit) {
            //: Told to screen readers once the sheet is saved; %1 is the file's full path
            toolkit::announce(*window,
                              QCoreApplication::translate("sheet", "The cutting sheet was saved as %1")
                                  .arg(QDir::toNativeSeparators(QFile::decodeName(path))));
            return;
        }
        const QSizeF millimetres = paper.local.size(QPageSize::Millimeter);
        toolkit::announce(
            *window,
            //: Told to screen readers once the sheet is saved on A4 paper in place of the paper of the
            //: computer's language settings, which is too small or too large for it; %1 is the file's
            //: full path, %2 and %3 that paper's width and height in millimetres.
            QCoreApplication::translate("sheet", "The cutting sheet was saved as %1 on A4 paper, since the "
                                                 "paper of this computer's settings, %2 by %3 mm, cannot "
                                                 "hold it legibly")
                .arg(QDir::toNativeSeparators(QFile::decodeName(path)))
                .arg(qRound(millimetres.width()))
                .arg(qRound(millimetres.height())));
    });
}

} // namespace sheet
