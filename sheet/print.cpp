#include "sheet/print.h"

#include "sheet/form2.h"
#include "toolkit/announcement.h"
#include "toolkit/failure.h"
#include "toolkit/filechooser.h"
#include "toolkit/page_drawing.h"
#include "toolkit/pdf_file.h"
#include "toolkit/printing.h"

#include <QCoreApplication>
#include <QDir>

namespace sheet {

namespace {

const QString CuttingSheet = QStringLiteral("cutting-sheet.pdf");

// What the box of a page not printed offers instead, in the words of the moment.
toolkit::Remedy saveInstead() {
    return {QCoreApplication::translate("sheet", "&Save as PDF…"),
            QCoreApplication::translate("sheet", "Save as PDF"),
            QCoreApplication::translate("sheet", "Save as PDF"), [] { saveCuttingSheet(); }};
}

} // namespace

QString printCuttingSheet() {
    try {
        return toolkit::PrintForm(
            Form2::instance(),
            {CuttingSheet, QCoreApplication::translate("sheet", "The cutting sheet was not printed: %1.")});
    } catch (const toolkit::Failure& failure) {
        // Whatever kept the page from the printer, the user can still take it away as a file.
        throw toolkit::Failure(failure.message(), saveInstead());
    }
}

void printCuttingSheet(QPdfWriter& pdf) {
    toolkit::PrintForm(Form2::instance(), pdf);
}

void saveCuttingSheet() {
    const toolkit::SaveQuestion question{QCoreApplication::translate("sheet", "Save the cutting sheet as PDF"),
                                         toolkit::documentsFolder(),
                                         CuttingSheet,
                                         QCoreApplication::translate("sheet", "PDF document"),
                                         QStringLiteral("*.pdf"),
                                         QCoreApplication::translate("sheet", "Save as PDF")};
    // Cancelled, the chooser writes nothing and says nothing.
    toolkit::askWhereToSave(nullptr, question, [](const toolkit::SaveAnswer& answer) {
        QString path;
        try {
            path = answer.path();
            toolkit::SaveForm(Form2::instance(), toolkit::localPaper(), path);
        } catch (const toolkit::Failure& failure) {
            throw toolkit::Failure(QCoreApplication::translate("sheet", "The cutting sheet was not saved: %1.")
                                       .arg(failure.message()));
        }
        // Said where it went, as a page printed is.
        if (QWidget* window = answer.window())
            //: Told to screen readers once the sheet is saved; %1 is the file's full path
            toolkit::announce(*window, QCoreApplication::translate("sheet", "The cutting sheet was saved as %1")
                                           .arg(QDir::toNativeSeparators(path)));
    });
}

} // namespace sheet
