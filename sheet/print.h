#pragma once
// The Print command: one page with the cutting sheet as it stands, on the default printer.

class QPdfWriter;

namespace sheet {

void printCuttingSheet();
void printCuttingSheet(QPdfWriter& pdf);

} // namespace sheet
