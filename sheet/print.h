#pragma once
// The Print command: one page with the cutting sheet as it stands, on the default printer.

class QPrinter;

namespace sheet {

void printCuttingSheet();
void printCuttingSheet(QPrinter& printer);

} // namespace sheet
