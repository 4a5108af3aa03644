#pragma once
// Process start: how the application is set up before the first window, and how a window is
// loaded and shown.

#include "toolkit/termination.h"

#include <functional>
#include <memory>

class QApplication;
class QIcon;
class QString;

namespace toolkit {

class Form;
class QtArguments;
struct ProgramDescription;

// The exit status of a program that could not start: the display it was to open could not be
// reached, or the platform it was to load could not be loaded.
inline constexpr int StartFailed = 1;

// Makes the application object, which loads the platform and opens the display that Qt is given
// (-platform and QT_QPA_PLATFORM, -display and DISPLAY, WAYLAND_DISPLAY). Where that display
// cannot be reached, or no platform asked for can be loaded, the program ends there, with
// StartFailed and one line on standard error, in the user's language, naming the display or the
// platform (where Qt alone would abort with advice to reinstall).
std::unique_ptr<QApplication> startApplication(QtArguments& arguments, const ProgramDescription& program);

// First thing in main, before anything opens a file: standard input, output and error that are
// closed are opened (else the display connection could become descriptor 2 and take Qt's
// warnings), input on /dev/null and output on /dev/full, so that what is written there still
// fails; and SIGPIPE is ignored, so that a warning written to a reader that has gone fails
// instead of ending the program.
void guardStandardStreams();

// One look on every desktop (the Fusion style) in the desktop's colours, the layout face, the program's
// name and icon, and a bound on the memory one picture may take. The name (the application's
// name from then on) titles the message boxes and is the one the reports of failures give; the
// icon is every window's.
void installToolkit(QApplication& app, const QString& applicationName, const QIcon& windowIcon);

// Runs the window's start-up handler (a failure it does not catch is reported as "Starting
// <the application's name> could not be completed.") and then shows it, unless the program was told to end
// (SIGTERM, SIGHUP, SIGINT) while the handler ran.
void loadAndShow(Form& form, const std::function<void()>& formLoad);

// Runs the event loop until the program ends and returns its exit status. Once told to end, it
// closes every window still open and returns 0 (at once if that came during start-up).
int runEventLoop();

// What SIGTERM, SIGHUP and SIGINT do, from the event loop: the program ends at once, every window
// closed, nothing shown after it. Works from a nested event loop and during start-up.
void endAtOnce();

} // namespace toolkit
