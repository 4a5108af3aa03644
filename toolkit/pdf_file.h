#pragma once
// Checked PDF files: the page drawn by page_drawing.h written to a file whole or not at all,
// every write and the end of the file checked. Print writes its page into a folder of its own
// under the temporary folder before the print server gets it; Save as PDF writes the same page
// where the user chose. A failure leaves nothing behind and throws the reason, one that says
// what to do: Print's page a PrintFailure (print_reasons.h) or a PageFailure (page_drawing.h).

#include <QLocale>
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

// The paper a page saved on this computer is laid on: Letter where the locale measures in US units,
// A4 elsewhere.
QPageSize paperForLocale(const QLocale& locale);

// The very page that Print sends, laid on `paper`, saved as the PDF file `path`: written whole or
// not at all, into a hidden file of its own in the same folder, every write checked and on the
// disk, then renamed over `path`. The reasons: no room left, a folder that cannot be written to,
// a name that is a folder.
void SaveForm(QWidget& form, const QPageSize& paper, const QString& path);

} // namespace toolkit
