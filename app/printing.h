#pragma once
// Printing a window's image: every control as it stands, drawn at the printer's own resolution
// (text and lines stay sharp), at the window's real size, centred on one landscape page.

class QPdfWriter;
class QWidget;

namespace tk {

// Prints on the desktop's default printer. Throws tk::Failure when the print server cannot be
// reached, there is no default printer, it is paused or not accepting jobs, or it refuses the job.
void PrintForm(QWidget& form);

// The page itself: the window drawn onto a PDF page that the caller has given its file, size
// and resolution; PrintForm(form) hands such a page to the print server.
void PrintForm(QWidget& form, QPdfWriter& pdf);

// The resolution of the page sent to the printer, in dots per inch.
inline constexpr int PrintResolution = 1200;

} // namespace tk
