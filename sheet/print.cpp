#include "sheet/print.h"

#include "toolkit/printing.h"
#include "sheet/form2.h"

#include <QCoreApplication>

namespace sheet {

namespace {

const QString CuttingSheet = QStringLiteral("cutting-sheet.pdf");

} // namespace

QString printCuttingSheet() {
    return toolkit::PrintForm(
        Form2::instance(),
        {CuttingSheet, QCoreApplication::translate("sheet", "The cutting sheet was not printed: %1.")});
}

void printCuttingSheet(QPdfWriter& pdf) {
    toolkit::PrintForm(Form2::instance(), pdf);
}

} // namespace sheet
