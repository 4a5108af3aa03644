#pragma once
// The command line, read before the application object exists, so that nothing of it needs a
// display: the program's own two options are answered on standard output, anything else it does
// not know is refused in one line on standard error, and Qt's own options (-platform, -display,
// -qwindowgeometry and the rest) are let through for the application object to take.

#include <QString>

#include <functional>
#include <optional>

class QCoreApplication;

namespace toolkit {

// What the program tells of itself: the command's name ("zeltrop"), its version, one line of what
// it is for, and where more is written (the manual page). The two lines are asked for only when
// they are written, once the program's words are put in (translate, given the application object
// that exists just for writing them), so that they come in the user's language.
struct ProgramDescription {
    QString command;
    QString version;
    std::function<QString()> summary;
    std::function<QString()> moreHelp;
    std::function<void(QCoreApplication&)> translate;
};

// The exit statuses of a program ended by its command line.
inline constexpr int CommandLineAnswered = 0;  // --help, --version
inline constexpr int CommandLineRefused = 2;   // an option or argument the program does not take
inline constexpr int CommandLineUnwritten = 1; // the answer could not be written out

// Reads argv. Returns the status to end the program with at once (after --help or --version, or a
// command line refused), or nothing when the program is to go on, with argv handed whole to Qt.
std::optional<int> readCommandLine(int argc, const char* const* argv, const ProgramDescription& program);

} // namespace toolkit
