#include "toolkit/printing.h"

#include "toolkit/cups_client.h"
#include "toolkit/pdf_file.h"
#include "toolkit/print_reasons.h"
#include "toolkit/print_wait.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

namespace toolkit {

namespace {

// What the exchanges of one press of Print share with the user-interface thread. The exchanges
// hold it too: one left to end on its own after the wait was over still has all it uses.
struct Conversation {
    explicit Conversation(std::shared_ptr<Waiting> wait) : waiting(std::move(wait)) {}
    std::shared_ptr<Waiting> waiting;
    std::optional<PrintServer> server;
    ReadyDestination ready;
    QString file;
    QString title;
    std::atomic<bool> handedOver = false; // the server has the job and its page
};

} // namespace

QString PrintForm(QWidget& form, const QString& fileName) {
    // One wait, counted from the press, for both exchanges with the print server.
    const auto talk = std::make_shared<Conversation>(Waiting::fromNow(program()));
    talk->title = form.windowTitle();
    onPrintServer(
        talk->waiting,
        [talk] {
            talk->server.emplace(*talk->waiting);
            talk->ready = talk->server->defaultDestination();
        },
        printServerName);
    // The page goes to the print server as a PDF file of our own, so that its answer is ours to
    // check: a job it turns away is reported, never lost in silence. Only a page written whole
    // gets that far.
    const PrintFile file(form, talk->ready.paper, talk->ready.unprintable, fileName);
    talk->file = file.path();
    try {
        onPrintServer(
            talk->waiting,
            [talk] { talk->server->print(talk->ready, talk->file, talk->title, talk->handedOver); },
            printServerName);
    } catch (const PrintFailure& failure) {
        // A server silent once it has the page may yet print it: the user looks in the queue
        // before printing it again.
        if (failure.kind() == PrintReason::ServerSilent && talk->handedOver.load())
            throw SentFailure(SentReason::NotConfirmed, {talk->ready.destination.name(), failure.names().value(0)},
                              failure.count());
        throw;
    }
    return talk->ready.destination.name();
}

} // namespace toolkit
