#include "sheet/print.h"

#include "app/printing.h"
#include "sheet/form2.h"

namespace sheet {

void printCuttingSheet() {
    tk::PrintForm(Form2::instance());
}

void printCuttingSheet(QPdfWriter& pdf) {
    tk::PrintForm(Form2::instance(), pdf);
}

} // namespace sheet
