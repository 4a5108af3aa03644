#include "sheet/print.h"

#include "toolkit/printing.h"
#include "sheet/form2.h"

namespace sheet {

namespace {

const toolkit::PrintedDocument CuttingSheet{QStringLiteral("cutting-sheet.pdf"),
                                            QStringLiteral("The cutting sheet was not printed: %1.")};

} // namespace

QString printCuttingSheet() {
    return toolkit::PrintForm(Form2::instance(), CuttingSheet);
}

void printCuttingSheet(QPdfWriter& pdf) {
    toolkit::PrintForm(Form2::instance(), pdf);
}

} // namespace sheet
