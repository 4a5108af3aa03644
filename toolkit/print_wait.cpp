#include "toolkit/print_wait.h"

#include "toolkit/print_reasons.h"
#include "toolkit/process.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <exception>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <linux/filter.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// Windows do not close while Print waits for the print server: like a modal box, the wait takes
// no input, and a close box pressed meanwhile is turned down. The wait is bounded, and a signal
// ends the program whatever.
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

// How an exchange ended, shared by its thread and the waiting one: the thread says so through
// an event counter the waiting one watches, which lives as long as either holds it.
struct Outcome {
    Outcome() : signal(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome() {
        if (signal >= 0)
            ::close(signal);
    }
    void finished() {
        done.store(true);
        if (signal >= 0)
            (void)::eventfd_write(signal, 1);
    }

    const int signal;
    std::atomic<bool> done = false;
    std::exception_ptr failure; // written before `done`
};

// Ends a connection for whoever reads or writes it, without closing any descriptor of theirs.
// A TCP connection is stalled, not shut: a filter lets nothing more in, so that a reader soon
// finds nothing to read, however the server sends, and the exchange's own look at the wait
// every tenth of a second ends its wait as one that timed out. (A shut-down TCP socket still
// takes what the server goes on sending; and an end that reads as the end of an answer, or a
// reset, is one libcups takes for a connection to make anew, to a server that then answers
// again.) A local socket is shut down, which stops its server's sending too and ends a read
// at once.
void endConnection(int socket) {
    int domain = AF_UNSPEC;
    socklen_t size = sizeof domain;
    if (::getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &domain, &size) == 0 &&
        (domain == AF_INET || domain == AF_INET6)) {
        sock_filter nothing{BPF_RET | BPF_K, 0, 0, 0};
        const sock_fprog letNothingIn{1, &nothing};
        if (::setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &letNothingIn, sizeof letNothingIn) == 0)
            return;
    }
    ::shutdown(socket, SHUT_RDWR);
}

} // namespace

std::shared_ptr<Waiting> Waiting::fromNow(const QString& program) {
    auto waiting = std::make_shared<Waiting>();
    waiting->deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PrintWaitSeconds);
    waiting->program = program;
    return waiting;
}

bool Waiting::keepGoing() {
    if (cancelled.load())
        return false;
    if (std::chrono::steady_clock::now() >= deadline) {
        gaveUp = true;
        return false;
    }
    return true;
}

Waiting::~Waiting() {
    letGoOfSocket();
}

void Waiting::letGoOfSocket() {
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

void Waiting::useSocket(int socket) {
    const std::lock_guard lock(mutex_);
    struct stat now {};
    if (socket < 0 || ::fstat(socket, &now) != 0) {
        letGoOfSocket();
        return;
    }
    if (socket_ >= 0 && now.st_dev == socketDevice_ && now.st_ino == socketInode_)
        return;
    letGoOfSocket();
    socket_ = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    socketDevice_ = now.st_dev;
    socketInode_ = now.st_ino;
    if (cancelled.load() && socket_ >= 0)
        endConnection(socket_);
}

void Waiting::callOff() {
    cancelled = true;
    std::atomic_ref<int>(cancelConnect).store(1);
    const std::lock_guard lock(mutex_);
    if (socket_ >= 0)
        endConnection(socket_);
}

void Waiting::useServer(const QString& name) {
    const std::lock_guard lock(mutex_);
    server_ = name;
}

QString Waiting::server() {
    const std::lock_guard lock(mutex_);
    return server_;
}

void onPrintServer(const std::shared_ptr<Waiting>& waiting, std::function<void()> exchange,
                   const std::function<QString()>& server) {
    if (terminationRequested())
        failPrinting(PrintReason::ProgramEnding, {waiting->program});
    const auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    // The exchange's end, seen through its counter, or else looked for every tenth of a second
    // where the system gave no counter.
    std::optional<QSocketNotifier> ended;
    QTimer lookAgain;
    if (outcome->signal >= 0) {
        ended.emplace(outcome->signal, QSocketNotifier::Read);
        QObject::connect(&*ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    } else {
        QObject::connect(&lookAgain, &QTimer::timeout, &loop, [&] {
            if (outcome->done.load())
                loop.quit();
        });
        lookAgain.start(100);
    }
    bool late = false;
    // A precise timer: a coarse one may end the wait up to a twentieth of it early or late.
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        late = true;
        loop.quit();
    });
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(waiting->deadline - std::chrono::steady_clock::now());
    deadline.start(std::max(left, std::chrono::milliseconds(0)));

    // The thread holds what it uses, and nothing of this frame: it may outlive it.
    std::thread([waiting, outcome, exchange = std::move(exchange)] {
        try {
            exchange();
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        outcome->finished();
    }).detach();
    if (!outcome->done.load()) {
        const WindowsStayOpen stayOpen;
        // Ended by the exchange, the deadline, or the program's end (QCoreApplication::exit ends
        // every loop).
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (outcome->done.load()) {
        if (outcome->failure)
            std::rethrow_exception(outcome->failure);
        return;
    }
    waiting->callOff();
    if (late && !terminationRequested())
        failPrinting(PrintReason::ServerSilent, {waiting->server().isEmpty() ? server() : waiting->server()},
                     PrintWaitSeconds);
    failPrinting(PrintReason::ProgramEnding, {waiting->program});
}

} // namespace toolkit
