#pragma once
// Checked PDF files: the page drawn by page_drawing.h written to a file whole or not at all,
// every write and the end of the file checked. Print writes its page into a folder of its own
// under the temporary folder before the print server gets it; Save as PDF writes the same page
// where the user chose. A failure leaves nothing behind and throws the reason, one that says
// what to do: Print's page a PrintFailure (print_reasons.h) or a PageFailure (page_drawing.h),
// the saved page a SaveFailure or a PageFailure.

#include "toolkit/reason.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>

class QWidget;

namespace toolkit {

// The page written as a PDF file called `fileName` into a folder of its own, named after the
// application, under the temporary folder ($TMPDIR), each step checked: the folder and the file
// made, every byte written and on the disk, the file complete. The file goes with the object.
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

// Why a page was not saved where the user chose, with the names its sentence takes, in the order
// of their placeholders.
enum class SaveReason {
    FolderFull,        // the folder, the system's error
    FolderNotWritable, // the folder, the system's error
    IsAFolder,         // the name chosen
    FolderMissing,     // the folder, the system's error
    WriteFailed,       // the folder, the system's error
    LinkLoop,          // the name chosen: symbolic links that lead round and reach no file
    NotAFile,          // what the name leads to: a device, a named pipe or a socket, left as it is
};
// One past the last reason, for going through them all.
inline constexpr int SaveReasonCount = static_cast<int>(SaveReason::NotAFile) + 1;
using SaveFailure = Reasoned<SaveReason>;

// The paper a page saved on this computer is laid on: the paper of the user's locale, as glibc's
// LC_PAPER gives it (Letter for en_US, en_CA, es_MX; A4 for de_DE and for C), as the desktop's
// print dialogs take it.
QPageSize localPaper();

// The paper a page of `form` is saved on: the locale's paper where it can hold the page legibly,
// else A4, the paper glibc gives for the C locale and for a locale that is not installed. A paper
// cannot hold the page legibly where a side of it is longer than a PDF page may be (200 inches,
// 14,400 points), or where the page would be shrunk onto it to less than half its size.
struct SavingPaper {
    QPageSize paper;         // the paper the page is laid on
    QPageSize local;         // the locale's paper
    bool localUnfit = false; // the locale's paper cannot hold the page, and A4 stands in for it
};
SavingPaper paperForSaving(const QWidget& form);
inline constexpr double MostPdfPagePoints = 14400;
inline constexpr double LeastLegibleScale = 0.5;

// The very page that Print sends, laid on `paper`, saved as the PDF file `path` (the file
// system's own bytes), whole or not at all: into a hidden file of its own beside the target,
// every write checked and on the disk, then renamed over it. Where `path` is a symbolic link, the
// file the system reaches through it is written and the link stays; a file replaced keeps its
// mode, and its owner and group as far as the user may give them. A file of more than one name
// (hard links), or one whose folder takes no new file or no rename over it but which may itself
// be written, is written in place, so that every name of it reads the page: the room for the
// whole page is taken first, and a disk that runs out leaves the file byte for byte as it was.
// A device or a named pipe is left as it is. A failure throws a SaveFailure, or a PageFailure
// where the page itself could not be drawn.
void SaveForm(QWidget& form, const QPageSize& paper, const QByteArray& path);
// The same, for a path as Qt names it.
void SaveForm(QWidget& form, const QPageSize& paper, const QString& path);

} // namespace toolkit
