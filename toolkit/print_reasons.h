#pragma once
// Why a page did not reach the printer, as the print code names it (reason.h): each reason with
// the names and figures its sentence takes, in the order of their placeholders. The program
// words each one as a whole sentence of its own. "said" is the print server's own words in
// brackets with a space before them (" (Paper jam)"), or nothing where it gave none.

#include "toolkit/failure.h"
#include "toolkit/reason.h"

#include <QCoreApplication>
#include <QString>

#include <system_error>

namespace toolkit {

enum class PrintReason {
    LibraryMissing,                   // libcups could not be loaded
    ServerSilent,                     // the server's name; count: the seconds waited
    ServiceNotRunning,                // the program, where it looked for the server (socket, host)
    ServerUnreachable,                // the server's name (another computer)
    ServerListedNoPrinters,           // the server's name, libcups' error
    PasswordWanted,                   // the server's name, the program
    ServerAnswerGarbled,              // the server's name
    ConnectionBroken,                 // the server's name, the system's error
    EnvironmentPrinterMissing,        // the printer, the variable (LPDEST, PRINTER), the program
    LpoptionsPrinterMissing,          // the lpoptions file, its printer, the first printer; count: printers
    LpoptionsPrinterMissingNoneSetUp, // the lpoptions file, its printer
    NoPrinterSetUp,                   // (none)
    NoDefaultPrinter,                 // the first printer; count: printers
    NotAcceptingJobs,                 // the printer, said
    Paused,                           // the printer, said
    NotAllowed,                       // the printer, said
    NoLongerThere,                    // the printer, said
    OptionNotTaken,                   // the printer, said
    ServerWentAway,                   // said
    JobRefused,                       // the printer, said
    JobCancelled,                     // the printer
    JobAborted,                       // the printer
    ProgramEnding,                    // the program
    TemporaryFolderFull,              // the temporary folder, the system's error
    TemporaryFolderNotWritable,       // the temporary folder, the system's error, the program
    TemporaryFolderPathTooLong,       // the system's error, the program
    TemporaryFolderIsAFile,           // the temporary folder, the program
    TemporaryFolderUnderAFile,        // the temporary folder, the file on its path, the program
    TemporaryFolderMissing,           // the temporary folder, the system's error, the program
    TemporaryFolderWriteFailed,       // the temporary folder, the system's error
    PageIncomplete,                   // the temporary folder
};
// One past the last reason, for going through them all.
inline constexpr int PrintReasonCount = static_cast<int>(PrintReason::PageIncomplete) + 1;

using PrintFailure = Reasoned<PrintReason>;

// A page the print server took but did not say it kept: neither printed for certain nor not
// printed, so no PrintReason.
enum class SentReason {
    NotConfirmed, // the printer, the server's name; count: the seconds waited
};

using SentFailure = Reasoned<SentReason>;

[[noreturn]] inline void failPrinting(PrintReason reason, QStringList names = {}, int count = -1) {
    throw PrintFailure(reason, std::move(names), count);
}

// The program, as the reasons name it when it is to be started again.
inline QString program() {
    return QCoreApplication::applicationName();
}

// The system's own words for an errno value.
inline QString systemError(int error) {
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

// The print server's own words as the reasons add them: " (its words)", or nothing.
inline QString said(const QString& serverMessage) {
    return serverMessage.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(serverMessage);
}

} // namespace toolkit
