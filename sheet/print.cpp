#include "sheet/print.h"

#include "app/printing.h"
#include "sheet/form2.h"

namespace sheet {

void printCuttingSheet() {
    tk::PrintForm(Form2::instance());
}

void printCuttingSheet(QPrinter& printer) {
    tk::PrintForm(Form2::instance(), printer);
}

} // namespace sheet
