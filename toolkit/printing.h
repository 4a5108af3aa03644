#pragma once
// Printing a window's image on the user's default printer: the print server asked for the
// destination (cups_client.h), in a bounded wait (print_wait.h); the window drawn at the
// printer's own resolution on that destination's paper (page_drawing.h) into a checked PDF file
// (pdf_file.h); the file handed to the server as a job, its answer checked.

#include <QString>

class QWidget;

namespace toolkit {

// Prints on the user's default destination (the printer, or an instance of it, that `lp` would
// use), with that destination's options, on its paper, the page written to the temporary folder
// as `fileName` on its way. A page not printed throws the reason, which the program words: a
// PrintFailure (print_reasons.h) when the print server cannot be reached, there is no default
// printer, it is paused or not accepting jobs, the page cannot be written to the temporary
// folder, or the server refuses the job, or does not answer within PrintWaitSeconds of the press; a
// SentFailure when the server took the job and its page but then did not answer whether it kept
// them; a PageFailure (page_drawing.h) when the page cannot be drawn. Meanwhile the windows repaint but
// take no input; told to end (a signal), it gives up at once. Gives the name of the destination
// the page went to.
QString PrintForm(QWidget& form, const QString& fileName);

} // namespace toolkit
