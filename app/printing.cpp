#include "app/printing.h"

#include "app/failure.h"

#include <QLibrary>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cups/cups.h>

#include <memory>
#include <type_traits>

namespace tk {

namespace {

// The print server's client library, loaded when Print is first pressed rather than at start:
// with it come some twenty libraries (TLS, Kerberos, service discovery) that start-up needs not.
struct Cups {
    decltype(&::cupsGetDests2) getDests2 = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsPrintFile2) printFile2 = nullptr;
    decltype(&::cupsGetJobs2) getJobs2 = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    bool loaded = false;
};

const Cups& cups();

[[noreturn]] void failPrinting(const QString& reason) {
    throw Failure(Failure::Code::PrinterError,
                  QStringLiteral("The cutting sheet was not printed: %1.").arg(reason));
}

const Cups& cups() {
    static const Cups library = [] {
        Cups c;
        QLibrary lib(QStringLiteral("cups"), 2);
        if (!lib.load())
            return c;
        auto resolve = [&lib](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(lib.resolve(name));
            return function != nullptr;
        };
        c.loaded = resolve(c.getDests2, "cupsGetDests2") && resolve(c.getDest, "cupsGetDest") &&
                   resolve(c.getOption, "cupsGetOption") && resolve(c.freeDests, "cupsFreeDests") &&
                   resolve(c.lastError, "cupsLastError") &&
                   resolve(c.lastErrorString, "cupsLastErrorString") &&
                   resolve(c.printFile2, "cupsPrintFile2") && resolve(c.getJobs2, "cupsGetJobs2") &&
                   resolve(c.freeJobs, "cupsFreeJobs");
        return c;
    }();
    if (!library.loaded)
        failPrinting(QStringLiteral("the print system's library (libcups) could not be loaded"));
    return library;
}

QString cupsError() {
    return QString::fromUtf8(cups().lastErrorString());
}

struct DestsDeleter {
    int count;
    void operator()(cups_dest_t* dests) const { cups().freeDests(count, dests); }
};

// The desktop's default printer, checked to be ready for a job before anything is drawn.
QString readyDefaultPrinter() {
    cups_dest_t* list = nullptr;
    const int count = cups().getDests2(CUPS_HTTP_DEFAULT, &list);
    const std::unique_ptr<cups_dest_t, DestsDeleter> dests(list, DestsDeleter{count});
    if (count == 0 && cups().lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        failPrinting(QStringLiteral("the print server cannot be reached (%1)").arg(cupsError()));
    const cups_dest_t* dest = cups().getDest(nullptr, nullptr, count, dests.get());
    if (dest == nullptr)
        failPrinting(QStringLiteral("no default printer is set up on this computer"));
    const QString name = QString::fromUtf8(dest->name);
    auto option = [dest](const char* key) {
        return QString::fromUtf8(cups().getOption(key, dest->num_options, dest->options));
    };
    const QString why = option("printer-state-message");
    const QString because = why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why);
    if (option("printer-is-accepting-jobs") == QStringLiteral("false"))
        failPrinting(QStringLiteral("the printer \"%1\" is not accepting jobs%2").arg(name, because));
    if (option("printer-state") == QStringLiteral("5"))
        failPrinting(QStringLiteral("the printer \"%1\" is paused%2; resume it and press Print again")
                         .arg(name, because));
    return name;
}

} // namespace

void PrintForm(QWidget& form, QPdfWriter& pdf) {
    // A PDF writer, unlike a QPrinter, gets the widgets drawn straight onto it: text and lines as
    // text and lines, pictures at their own resolution.
    const bool wide = form.width() >= form.height();
    pdf.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(form.windowTitle());
    pdf.setCreator(QStringLiteral("Zeltrop"));

    QPainter painter;
    if (!painter.begin(&pdf))
        failPrinting(QStringLiteral("the page could not be started"));
    // One pixel of the window is 1/96 inch on paper, whatever the page's resolution.
    const double scale = pdf.resolution() / 96.0;
    const QRectF paper = pdf.pageLayout().fullRectPixels(pdf.resolution());
    const QSizeF sheet(form.width() * scale, form.height() * scale);
    painter.translate((paper.width() - sheet.width()) / 2.0, (paper.height() - sheet.height()) / 2.0);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    form.ensurePolished();
    form.render(&painter, QPoint(), QRegion(0, 0, form.width(), form.height()),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end())
        failPrinting(QStringLiteral("the page could not be finished"));
}

void PrintForm(QWidget& form) {
    const QString name = readyDefaultPrinter();

    // The page goes to the print server as a PDF file of our own, so that its answer is ours to
    // check: a job it turns away is reported, never lost in silence.
    QTemporaryDir spool;
    if (!spool.isValid())
        failPrinting(
            QStringLiteral("no temporary folder could be made for the job (%1)").arg(spool.errorString()));
    const QString file = spool.filePath(QStringLiteral("cutting-sheet.pdf"));
    {
        QPdfWriter pdf(file);
        pdf.setResolution(PrintResolution);
        const QPageSize paper = QPrinterInfo::printerInfo(name).defaultPageSize();
        pdf.setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
        PrintForm(form, pdf);
    }

    const int job =
        cups().printFile2(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), file.toLocal8Bit().constData(),
                          form.windowTitle().toUtf8().constData(), 0, nullptr);
    if (job == 0)
        failPrinting(QStringLiteral("the printer \"%1\" refused the job (%2)").arg(name, cupsError()));
    // A job the server cancels or aborts as it takes it is no printed sheet either.
    cups_job_t* list = nullptr;
    const int jobs =
        cups().getJobs2(CUPS_HTTP_DEFAULT, &list, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    for (int i = 0; i < jobs; ++i)
        if (list[i].id == job)
            state = list[i].state;
    cups().freeJobs(jobs, list);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        failPrinting(QStringLiteral("the printer \"%1\" %2 the job")
                         .arg(name, state == IPP_JSTATE_CANCELED ? QStringLiteral("cancelled")
                                                                 : QStringLiteral("aborted")));
}

} // namespace tk
