#include "toolkit/print_wait.h"

#include "toolkit/print_reasons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <exception>
#include <thread>

namespace toolkit {

namespace {

// Windows do not close while Print waits for the print server: like a modal box, the wait takes
// no input, and a close box pressed meanwhile is turned down.
class WindowsStayOpen : public QObject {
public:
    WindowsStayOpen() { QCoreApplication::instance()->installEventFilter(this); }
    WindowsStayOpen(const WindowsStayOpen&) = delete;
    WindowsStayOpen& operator=(const WindowsStayOpen&) = delete;
    ~WindowsStayOpen() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool Waiting::keepGoing() {
    if (cancelled.load())
        return false;
    if (std::chrono::steady_clock::now() >= deadline) {
        gaveUp = true;
        return false;
    }
    return true;
}

void onPrintServer(Waiting& waiting, const std::function<void()>& exchange) {
    waiting.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PrintServerWaitSeconds);
    waiting.gaveUp = false;
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            exchange();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // By name: a queued call to a slot allocates nothing that could be left behind.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    {
        const WindowsStayOpen stayOpen;
        // Ended by the exchange, or by the program's end (QCoreApplication::exit ends every loop).
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool stopped = !done.load();
    if (stopped) {
        waiting.cancelled = true;
        std::atomic_ref<int>(waiting.cancelConnect).store(1);
    }
    worker.join();
    if (stopped)
        failPrinting(PrintReason::ProgramEnding, {program()});
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace toolkit
