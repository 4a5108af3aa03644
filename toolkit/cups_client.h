#pragma once
// The print server, through its client library (libcups), which is loaded when Print is first
// pressed rather than at start: with it come some twenty libraries (TLS, Kerberos, service
// discovery) that start-up needs not. It finds the user's default destination as `lp` does, with
// that destination's options and paper, checks that it takes jobs, and hands it one. Every call
// is meant for the waiting thread of print_wait.h and gives up with it; each failure throws
// PrintFailure (print_reasons.h), a reason a person can act on.

#include "toolkit/print_reasons.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace toolkit {

struct Waiting;

// The destination a job goes to: a printer, or one of the user's instances of it, with every
// option the user (lpoptions) and the server gave it, as `lp` sends them.
struct Destination {
    QByteArray printer;
    QString instance;
    std::vector<std::pair<QByteArray, QByteArray>> options;

    QString name() const;
    QByteArray option(const char* key) const;
};

// The destination checked to be ready for a job, with the paper it prints on.
struct ReadyDestination {
    Destination destination;
    QPageSize paper;
    QMarginsF unprintable; // points, portrait
};

// A connection of our own to the print server, so that no wait on it lasts longer than ours.
class PrintServer {
public:
    explicit PrintServer(Waiting& waiting);
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // The user's default destination, checked to be ready for a job before anything is drawn.
    ReadyDestination defaultDestination();
    // Hands the PDF file `file` to the destination as a job titled `title`, with the
    // destination's options; a job refused, cancelled or aborted as it is taken throws.
    // `handedOver` is set once the server has taken the job and its page, before it is asked
    // whether it kept them.
    void print(const ReadyDestination& ready, const QString& file, const QString& title,
               std::atomic<bool>& handedOver);

private:
    struct Connection;
    Waiting& waiting_;
    std::unique_ptr<Connection> connection_;
};

// The paper a CUPS media name stands for: a PWG name ("na_letter_8.5x11in"), a PPD name
// ("Letter", "A4") or an IPP 1.1 one ("na-letter", "iso-a4"); of a list ("A4,Tray1") the first that names
// a size. An invalid QPageSize for none.
QPageSize paperForMedia(const QString& media);

// Why the print server at `server` (a socket path or a host name, as libcups names it) could not
// be reached: the print service not running here, or another computer not answering.
PrintFailure unreachableServer(const QString& server);
// The same for the program called `program` (named where the print service is not running).
PrintFailure unreachableServer(const QString& server, const QString& program);

// The print server as the reasons name it: its socket, or its host and port.
QString printServerName();

// Why a printer refused a job, from the print server's IPP status and its own message.
PrintFailure refusedJob(const QString& printer, int ippStatus, const QString& serverMessage);

} // namespace toolkit
