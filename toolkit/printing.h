#pragma once
// Printing a window's image: every control as it stands, drawn at the printer's own resolution
// (text and lines stay sharp), at the window's real size, centred on one landscape page (shrunk
// to fit paper whose printable area is smaller than the window). The print server is talked to
// from a thread of its own, for a few seconds at most, while the windows go on repainting.

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPdfWriter;
class QWidget;

namespace toolkit {

// What the program calls a page it prints, and how it words a print that failed.
struct PrintedDocument {
    QString fileName;   // of the page, as it is written to the temporary folder
    QString notPrinted; // the report of a page not printed, "%1" standing for the reason
};

// Prints on the user's default destination (the printer, or an instance of it, that `lp` would
// use), with that destination's options, on its paper. Throws toolkit::Failure, worded as the
// document's report of a page not printed, with a reason a person can act on when the print
// server cannot be reached, there is no default printer, it is paused or not accepting jobs,
// the page cannot be written to the temporary folder, or the server refuses the job, or does
// not answer within PrintServerWaitSeconds. Meanwhile the windows repaint but take no input;
// told to end (a signal), it gives up at once. Gives the name of the destination the page
// went to.
QString PrintForm(QWidget& form, const PrintedDocument& document);

// How long Print waits for each answer of the print server: finding the destination, and
// taking the job.
inline constexpr int PrintServerWaitSeconds = 5;

// The page itself: the window drawn onto a PDF page that the caller has given its file, size
// and resolution; PrintForm(form, document) hands such a page to the print server. Here, and in
// the rest of this file, a failure's message is the bare reason, a clause such as "the page
// could not be started".
void PrintForm(QWidget& form, QPdfWriter& pdf);
// The same on paper whose edges the printer cannot print on, by these margins of portrait paper,
// in points.
void PrintForm(QWidget& form, QPdfWriter& pdf, const QMarginsF& unprintable);

// Where a sheet goes on the paper: at its real size, centred, when it fits inside the printable
// area (the paper less the margins the printer cannot print on, all in one unit); else shrunk,
// proportions kept, to fit it, still centred.
QRectF placeOnPaper(const QSizeF& sheet, const QSizeF& paper, const QMarginsF& unprintable);

// The resolution of the page sent to the printer, in dots per inch.
inline constexpr int PrintResolution = 1200;

// The page written as a PDF file called `fileName` into a folder of its own, named after the
// application, under the temporary folder ($TMPDIR), each step checked: the folder and the file
// made, every byte written and on the disk, the file complete. A page that could not be written
// whole throws toolkit::Failure saying why, and leaves nothing behind; the file goes with the
// object.
class PrintFile {
public:
    PrintFile(QWidget& form, const QPageSize& paper, const QString& fileName);
    // On paper with margins the printer cannot print on (points, portrait).
    PrintFile(QWidget& form, const QPageSize& paper, const QMarginsF& unprintable, const QString& fileName);
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    const QString& path() const { return path_; }

private:
    QString folder_;
    QString path_;
};

// The paper a page saved on this computer is laid on: Letter where the locale measures in US units,
// A4 elsewhere.
QPageSize paperForLocale(const QLocale& locale);

// The very page that PrintForm(form, document) sends, laid on `paper`, saved as the PDF file `path`:
// written whole or not at all, into a hidden file of its own in the same folder, every write
// checked and on the disk, then renamed over `path`. Throws toolkit::Failure with the bare reason (no
// room left, a folder that cannot be written to, a name that is a folder), leaving nothing behind.
void SaveForm(QWidget& form, const QPageSize& paper, const QString& path);

// The paper a CUPS media name stands for: a PWG name ("na_letter_8.5x11in"), a PPD name
// ("Letter", "A4") or an IPP 1.1 one ("na-letter", "iso-a4"); of a list ("A4,Tray1") the first that names
// a size. An invalid QPageSize for none.
QPageSize paperForMedia(const QString& media);

// Why the print server at `server` (a socket path or a host name, as libcups names it) could not
// be reached, and what to do.
QString unreachableServerReason(const QString& server);

// Why a printer refused a job, from the print server's IPP status and its own message.
QString refusedJobReason(const QString& printer, int ippStatus, const QString& serverMessage);

} // namespace toolkit
