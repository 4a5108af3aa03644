#include "toolkit/printing.h"

#include "toolkit/cups_client.h"
#include "toolkit/pdf_file.h"
#include "toolkit/print_wait.h"

#include <QWidget>

#include <optional>

namespace toolkit {

namespace {

QString sendToPrinter(QWidget& form, const QString& fileName) {
    Waiting waiting;
    std::optional<PrintServer> server;
    ReadyDestination ready;
    onPrintServer(waiting, [&] {
        server.emplace(waiting);
        ready = server->defaultDestination();
    });
    // The page goes to the print server as a PDF file of our own, so that its answer is ours to
    // check: a job it turns away is reported, never lost in silence. Only a page written whole
    // gets that far.
    const PrintFile file(form, ready.paper, ready.unprintable, fileName);
    onPrintServer(waiting, [&] { server->print(ready, file.path(), form.windowTitle()); });
    return ready.destination.name();
}

} // namespace

QString PrintForm(QWidget& form, const QString& fileName) {
    return sendToPrinter(form, fileName);
}

} // namespace toolkit
