#pragma once
// The Print command: one page with the cutting sheet as it stands, on the default printer. A
// page not printed throws toolkit::Failure, "The cutting sheet was not printed: " and the reason,
// offering to save the same page as a PDF file instead.

#include "toolkit/filechooser.h"
#include "toolkit/page_drawing.h"
#include "toolkit/pdf_file.h"
#include "toolkit/print_reasons.h"

#include <QString>

#include <optional>

class QPdfWriter;

namespace sheet {

// The program's whole sentence for a page not printed, "The cutting sheet was not printed: " and
// the reason, for each reason the print code gives.
QString notPrinted(const toolkit::PrintFailure& reason);
QString notPrinted(const toolkit::PageFailure& reason);
// Each reason a page was not saved, as one whole sentence.
QString notSaved(const toolkit::SaveFailure& reason);
QString notSaved(const toolkit::ChooserFailure& reason);
QString notSaved(const toolkit::PageFailure& reason);

// A page not printed: the program's sentence for it, the offer to save the page instead, and the
// reason the print code gave (none where the page could not be drawn).
class NotPrinted : public toolkit::Failure {
public:
    NotPrinted(const toolkit::PrintFailure& reason, toolkit::Remedy instead);
    NotPrinted(const toolkit::PageFailure& reason, toolkit::Remedy instead);
    const std::optional<toolkit::PrintFailure>& reason() const noexcept { return reason_; }

private:
    std::optional<toolkit::PrintFailure> reason_;
};

// A page the print server took but did not confirm it kept, which may yet be printed: the
// program's sentence for it, and the reason.
QString notConfirmed(const toolkit::SentFailure& reason);

class NotConfirmed : public toolkit::Failure {
public:
    explicit NotConfirmed(const toolkit::SentFailure& reason);
    const toolkit::SentFailure& reason() const noexcept { return reason_; }

private:
    toolkit::SentFailure reason_;
};

// Gives the name of the printer the page went to; a page not printed throws NotPrinted, and a
// page sent but not confirmed NotConfirmed.
QString printCuttingSheet();
// The same page drawn onto a PDF writer the caller has set up.
void printCuttingSheet(QPdfWriter& pdf);

// The same page saved as a PDF file where the user chooses, on the paper of the user's locale
// (LC_PAPER). Returns once the chooser is open; the user's choice is saved as a handler of its
// own: a page not saved gets the box "The cutting sheet was not saved: " and the reason, a page
// saved is told to screen readers with where it went, and cancelling writes nothing.
void saveCuttingSheet();

} // namespace sheet
