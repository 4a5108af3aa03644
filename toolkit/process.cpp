#include "toolkit/process.h"

#include "toolkit/accessibility.h"
#include "toolkit/commandline.h"
#include "toolkit/controls.h"
#include "toolkit/failure.h"
#include "toolkit/fonts.h"
#include "toolkit/forms.h"
#include "toolkit/paper_style.h"
#include "toolkit/picture.h"
#include "toolkit/termination.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QImageReader>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace toolkit {

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches only globals
int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const int savedErrno = errno;
    requestTermination();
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

// Opens a standard descriptor that is closed, so that it cannot be taken by the next file or
// connection opened (and a warning written into that): input on /dev/null, output on /dev/full,
// where every write fails as it would have on the closed descriptor (so that a --help that
// nobody can read is not a help given), or on /dev/null where there is no /dev/full.
void openIfClosed(int descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return;
    int opened = descriptor == STDIN_FILENO ? ::open("/dev/null", O_RDONLY) : ::open("/dev/full", O_WRONLY);
    if (opened < 0 && descriptor != STDIN_FILENO)
        opened = ::open("/dev/null", O_WRONLY);
    if (opened >= 0 && opened != descriptor) {
        ::dup2(opened, descriptor);
        ::close(opened);
    }
}

// The platform Qt is asked to load, as given: the value of the last -platform, else
// QT_QPA_PLATFORM where that is not empty (Qt's own order); null where neither names one.
QString askedPlatform(const QtArguments& arguments) {
    const QStringList words = arguments.words();
    QString asked;
    for (qsizetype i = 1; i + 1 < words.size(); ++i)
        if (words[i] == u"-platform")
            asked = words[++i];
    if (asked.isNull() && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    return asked;
}

// The first platform of a list as Qt reads it ("nosuch:arg;xcb" to "nosuch"); empty where it
// names none.
QString firstPlatform(const QString& asked) {
    return asked.split(u';', Qt::SkipEmptyParts).value(0).section(u':', 0, 0);
}

// While the application object is made: what Qt says of a display it could not reach, or of a
// platform it could not load, is held back, and where Qt then gives up (a fatal message, after
// which it would abort and advise reinstalling), the program says in one line which display it
// could not reach, or which platform it could not load, and ends with status 1. Where Qt goes on
// (a Wayland display missing, the X display taken in its place; a platform of a list that loads),
// what was held is said after all. Qt's log messages, read here, are never translated.
class DisplayWatch {
public:
    DisplayWatch(const ProgramDescription& program, QString askedPlatform)
        : program_(program), asked_(std::move(askedPlatform)), previous_(install(this)) {}
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;
    DisplayWatch(DisplayWatch&&) = delete;
    DisplayWatch& operator=(DisplayWatch&&) = delete;
    ~DisplayWatch() {
        qInstallMessageHandler(previous_);
        watch_ = nullptr;
        sayHeld();
    }

private:
    struct Held {
        QtMsgType type;
        const char* file;
        int line;
        const char* function;
        const char* category;
        QString text;
    };
    enum class Display { None, X, Wayland, Platform };

    static QtMessageHandler install(DisplayWatch* watch) {
        watch_ = watch;
        return qInstallMessageHandler(&DisplayWatch::message);
    }

    static void message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        watch_->take(type, context, text);
    }

    void take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const QLatin1String category(context.category != nullptr ? context.category : "");
        bool hold = false;
        if (category == QLatin1String("qt.qpa.xcb") && text.startsWith(QLatin1String(XcbUnreached))) {
            note(Display::X, text.mid(qsizetype(std::strlen(XcbUnreached))).trimmed());
            hold = true;
        } else if (text.startsWith(QLatin1String("Failed to create wl_display"))) {
            const QString named = qEnvironmentVariable("WAYLAND_DISPLAY");
            note(Display::Wayland, named.isEmpty() ? QStringLiteral("wayland-0") : named);
            hold = true;
        } else if (category == QLatin1String("qt.qpa.plugin")) {
            // A platform not found or not loaded (its name noted), or the plugin of a display not
            // reached, which could not be loaded for it.
            hold = platformNamed(text) || unreached_ != Display::None;
        }
        // No platform at all, and none named by Qt (an empty name; a plugin whose failure Qt
        // tells at a level not shown): the one asked for is the one that could not be loaded.
        if (type == QtFatalMsg && unreached_ == Display::None && !asked_.isNull() &&
            text.startsWith(QLatin1String(NoPlatform)))
            note(Display::Platform, firstPlatform(asked_));
        if (type == QtFatalMsg && unreached_ != Display::None)
            endUnreached();
        if (hold) {
            held_.push_back({type, context.file, context.line, context.function, context.category, text});
            return;
        }
        if (type == QtFatalMsg)
            sayHeld();
        previous_(type, context, text);
    }

    // Whether Qt's message names a platform plugin that it could not find or load; that name is
    // noted.
    bool platformNamed(const QString& text) {
        for (const char* opening : {PlatformNotFound, PlatformNotLoaded}) {
            const QLatin1String start(opening);
            if (!text.startsWith(start))
                continue;
            const qsizetype end = text.indexOf(u'"', start.size());
            if (end < 0)
                return false;
            note(Display::Platform, text.mid(start.size(), end - start.size()));
            return true;
        }
        return false;
    }

    // The first display that failed is the one asked for first.
    void note(Display display, const QString& name) {
        if (unreached_ != Display::None)
            return;
        unreached_ = display;
        name_ = name;
    }

    [[noreturn]] void endUnreached() const {
        // The application object is half made: the words are put into it, which sends no event.
        if (program_.translate)
            program_.translate(*QCoreApplication::instance());
        QString line;
        if (unreached_ == Display::Platform && name_.isEmpty())
            //: One line on standard error, where the program cannot start. %1 is the command's name
            //: ("zeltrop"); -platform and QT_QPA_PLATFORM are an option's and a variable's names,
            //: as they stand.
            line = QCoreApplication::translate(
                "toolkit",
                "%1: no platform to load: the name after -platform or in QT_QPA_PLATFORM is empty\n");
        else if (unreached_ == Display::Platform)
            //: One line on standard error, where the program cannot start. %1 is the command's name
            //: ("zeltrop"), %2 the name of a Qt platform plugin as the user gave it ("xcb",
            //: "wayland"), after -platform or in QT_QPA_PLATFORM.
            line = QCoreApplication::translate("toolkit", "%1: the platform '%2' could not be loaded\n");
        else if (unreached_ == Display::Wayland)
            //: One line on standard error, where the program cannot start. %1 is the command's name
            //: ("zeltrop"), %2 the name of a Wayland display ("wayland-0").
            line =
                QCoreApplication::translate("toolkit", "%1: the Wayland display '%2' could not be reached\n");
        else if (name_.isEmpty())
            //: One line on standard error, where the program cannot start. %1 is the command's name
            //: ("zeltrop"); DISPLAY is the variable's name, as it stands.
            line = QCoreApplication::translate("toolkit", "%1: no X display to open: DISPLAY is not set\n");
        else
            //: One line on standard error, where the program cannot start. %1 is the command's name
            //: ("zeltrop"), %2 the name of an X display (":0").
            line = QCoreApplication::translate("toolkit", "%1: the X display '%2' could not be reached\n");
        const QByteArray bytes =
            (name_.isEmpty() && unreached_ != Display::Wayland ? line.arg(program_.command)
                                                               : line.arg(program_.command, name_))
                .toLocal8Bit();
        (void)std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
        (void)std::fflush(stderr);
        std::_Exit(StartFailed);
    }

    void sayHeld() {
        for (const Held& message : std::exchange(held_, {})) {
            const QMessageLogContext context(message.file, message.line, message.function, message.category);
            previous_(message.type, context, message.text);
        }
    }

    static constexpr const char* XcbUnreached = "could not connect to display";
    static constexpr const char* PlatformNotFound = "Could not find the Qt platform plugin \"";
    static constexpr const char* PlatformNotLoaded = "Could not load the Qt platform plugin \"";
    static constexpr const char* NoPlatform =
        "This application failed to start because no Qt platform plugin";
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): Qt's handler is a plain function
    static inline DisplayWatch* watch_ = nullptr;
    const ProgramDescription& program_;
    QString asked_;
    QtMessageHandler previous_ = nullptr;
    Display unreached_ = Display::None;
    QString name_;
    std::vector<Held> held_;
};

} // namespace

std::unique_ptr<QApplication> startApplication(QtArguments& arguments, const ProgramDescription& program) {
    const DisplayWatch watch(program, askedPlatform(arguments));
    return std::make_unique<QApplication>(arguments.count(), arguments.values());
}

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
    // The style is the program's own; the colours stay the desktop's, dark or light, as the
    // platform theme gives them (GTK's, KDE's, qt6ct's), and Fusion's own light ones elsewhere.
    QApplication::setStyle(opaqueOnPaper(QStyleFactory::create(QStringLiteral("Fusion"))));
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
    requestTermination();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(window); box != nullptr && box->isVisible())
            box->done(QDialog::Rejected);
    for (const QPointer<Form>& form : Forms())
        if (form)
            form->hide();
    QCoreApplication::exit(0);
}

void loadAndShow(Form& form, const std::function<void()>& formLoad) {
    const QPointer<Form> window(&form);
    //: The first line of the box of a failure while the program starts. %1 is the program's name
    //: ("Zeltrop"); the reason follows below.
    runStep(QCoreApplication::translate("toolkit", "Starting %1 could not be completed.")
                .arg(QApplication::applicationName()),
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
