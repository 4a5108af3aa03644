#pragma once
// Printing a window's image: every control as it stands, drawn at the printer's own resolution
// (text and lines stay sharp), at the window's real size, centred on one landscape page.

class QPrinter;
class QWidget;

namespace tk {

// Prints on the desktop's default printer. Throws tk::Failure when the print server cannot be
// reached, there is no default printer, it is paused or not accepting jobs, or it refuses the job.
void PrintForm(QWidget& form);

// The same drawing onto a printer set up by the caller (a PDF file, say).
void PrintForm(QWidget& form, QPrinter& printer);

} // namespace tk
