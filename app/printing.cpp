#include "app/printing.h"

#include "app/failure.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace tk {

namespace {

constexpr double ScreenDpi = 96.0;

// The window's image as drawing commands. Qt renders a widget straight onto a printer through
// a bitmap; recorded first, text and lines reach the printer as text and lines, at its own
// resolution.
QPicture recordedImage(QWidget& form) {
    QPicture picture;
    QPainter recorder(&picture);
    form.ensurePolished();
    form.render(&recorder, QPoint(), QRegion(0, 0, form.width(), form.height()),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();
    return picture;
}

[[noreturn]] void failPrinting(const QString& reason) {
    throw Failure(Failure::Code::PrinterError,
                  QStringLiteral("The cutting sheet was not printed: %1.").arg(reason));
}

} // namespace

void PrintForm(QWidget& form, QPrinter& printer) {
    const bool wide = form.width() >= form.height();
    printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDocName(form.windowTitle());

    QPainter painter;
    if (!painter.begin(&printer))
        failPrinting(QStringLiteral("the printer \"%1\" could not be opened").arg(printer.printerName()));

    // One pixel of the window is 1/96 inch on paper, whatever the printer's resolution.
    const double scale = printer.resolution() / ScreenDpi;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QSizeF sheet(form.width() * scale, form.height() * scale);
    painter.translate((paper.width() - sheet.width()) / 2.0, (paper.height() - sheet.height()) / 2.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A recording plays back scaled from the screen's 96 dpi to the printer's own resolution.
    painter.drawPicture(0, 0, recordedImage(form));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        failPrinting(QStringLiteral("the printer \"%1\" refused the job").arg(printer.printerName()));
}

void PrintForm(QWidget& form) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        failPrinting(QStringLiteral("no default printer is set up on this computer"));
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        failPrinting(QStringLiteral("the printer \"%1\" is not available").arg(info.printerName()));
    PrintForm(form, printer);
}

} // namespace tk
