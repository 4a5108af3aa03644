/*
 * Prepares the application before its first window and turns termination signals into an orderly
 * close. A signal handler may do very little, so it only writes a byte to a pipe; a notifier on
 * the other end wakes the event loop, which unloads the forms and quits.
 */
#include "app/toolkit.h"

#include "app/controls.h"
#include "app/failure.h"
#include "app/fonts.h"
#include "app/forms.h"
#include "app/msgbox.h"
#include "app/picture.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tk {

namespace {

int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    // The pipe does not block: if it is full the write fails harmlessly, as the bytes already
    // waiting will wake the loop.
    [[maybe_unused]] const auto written = ::write(terminationPipe[1], &byte, 1);
}

// SIGTERM (the desktop session logging out), SIGHUP and SIGINT close every window as Exit does,
// from the event loop, so the program ends at once with status 0.
void closeWindowsOnTermination(QApplication& app) {
    // Without a pipe the handlers are not installed, and the signals keep the action they had.
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        // Emptying the pipe merges repeated signals into one close and stops the notifier from
        // firing again for old bytes.
        while (::read(terminationPipe[0], &byte, 1) > 0) {
        }
        for (const QPointer<Form>& form : Forms())
            Unload(form.data());
        QApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

void installToolkit(QApplication& app) {
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette is taken from the style just set, so this must follow setStyle.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/builtin/zeltrop.ico")));
    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
    installLayoutFont();
    installAccessibility();
    app.setQuitOnLastWindowClosed(true);
    closeWindowsOnTermination(app);
}

void loadAndShow(Form& form, const std::function<void()>& formLoad) {
    runHandler(QStringLiteral("Starting Zeltrop"), formLoad);
    form.show();
}

} // namespace tk
