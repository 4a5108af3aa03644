#include "toolkit/process.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/failure.h"
#include "toolkit/fonts.h"
#include "toolkit/forms.h"
#include "toolkit/paper_style.h"
#include "toolkit/picture.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImageReader>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace toolkit {

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches only globals
int terminationPipe[2] = {-1, -1};
// Set by the signal handler itself, so that nothing is shown once a signal came, even before the
// event loop has read the pipe (a signal during a slow start, or one waiting when we started).
std::atomic<bool> terminating{false};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

void onTerminationSignal(int) {
    const int savedErrno = errno;
    terminating.store(true);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

// SIGTERM (the desktop session logging out), SIGHUP and SIGINT close every window as Exit does,
// from the event loop, so the program ends at once with status 0. A signal that was ignored when
// the program started (nohup, a shell's background job) stays ignored, as the convention is; one
// the parent had blocked is unblocked once its handler is in place (it may be waiting already).
void closeWindowsOnTermination(QApplication& app) {
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        while (::read(terminationPipe[0], &byte, 1) > 0) {
        }
        endAtOnce();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) != 0)
            continue;
        if ((inherited.sa_flags & SA_SIGINFO) != 0 || inherited.sa_handler != SIG_DFL ||
            ::sigaction(signal, &action, nullptr) != 0)
            continue;
        sigset_t taken;
        sigemptyset(&taken);
        sigaddset(&taken, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &taken, nullptr);
    }
}

// Opens /dev/null on a standard descriptor that is closed, so that it cannot be taken by the next
// file or connection opened (and a warning written into that).
void openIfClosed(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return;
    const int opened = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
        ::dup2(opened, descriptor);
        ::close(opened);
    }
}

} // namespace

void guardStandardStreams() {
    // Closed descriptors are filled lowest first, so each open lands on the one it is meant for.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        openIfClosed(descriptor);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

void installToolkit(QApplication& app, const QString& applicationName, const QIcon& windowIcon) {
    QApplication::setApplicationName(applicationName);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(opaqueOnPaper(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(windowIcon);
    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
    installLayoutFont();
    installAccessibility();
    QApplication::setQuitOnLastWindowClosed(true);
    closeWindowsOnTermination(app);
}

// Every box that is open is closed, which ends the event loop it runs and gives its handler the
// box's "no" answer; the windows are hidden now and unloaded once no handler is left on the stack
// (runEventLoop).
void endAtOnce() {
    terminating.store(true);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(window); box != nullptr && box->isVisible())
            box->done(QDialog::Rejected);
    for (const QPointer<Form>& form : Forms())
        if (form)
            form->hide();
    QCoreApplication::exit(0);
}

bool terminationRequested() {
    return terminating.load();
}

void loadAndShow(Form& form, const std::function<void()>& formLoad) {
    const QPointer<Form> window(&form);
    runHandler(QCoreApplication::translate("toolkit", "Starting %1").arg(QApplication::applicationName()),
               formLoad);
    // A signal while the start-up failure was on show ends the program before any window shows.
    if (window && !window->isUnloaded() && !terminationRequested())
        window->show();
}

int runEventLoop() {
    const int status = terminationRequested() ? 0 : QApplication::exec();
    if (!terminationRequested())
        return status;
    for (const QPointer<Form>& form : Forms())
        Unload(form.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

} // namespace toolkit
