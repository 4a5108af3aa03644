#pragma once
// The Print command: one page with the cutting sheet as it stands, on the default printer. A
// page not printed throws toolkit::Failure, "The cutting sheet was not printed: " and the reason.

#include <QString>

class QPdfWriter;

namespace sheet {

// Gives the name of the printer the page went to.
QString printCuttingSheet();
// The same page drawn onto a PDF writer the caller has set up.
void printCuttingSheet(QPdfWriter& pdf);

} // namespace sheet
