#include "sheet/print.h"

#include "app/toolkit/printing.h"
#include "sheet/form2.h"

namespace sheet {

void printCuttingSheet() {
    toolkit::PrintForm(Form2::instance());
}

void printCuttingSheet(QPdfWriter& pdf) {
    toolkit::PrintForm(Form2::instance(), pdf);
}

} // namespace sheet
