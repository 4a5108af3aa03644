#pragma once
// The command line, read before the application object exists, so that nothing of it needs a
// display. The program names its own options and what each does; the toolkit parses them, writes
// the help from them, answers them on standard output, refuses in one line on standard error
// anything that is neither one of them nor one of Qt's own options (-platform, -display,
// -qwindowgeometry and the rest), and hands Qt's options on to the application object, each value
// a word of its own ("-platform=offscreen" as "-platform" "offscreen", the one form Qt reads for
// every option).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCoreApplication;

namespace toolkit {

// One option of the program's own. It is given as its letter after one dash ("-h") or its name
// after one or two ("--help", "-help"), and takes no value. Given, it answers on standard output
// and the program ends: with the help written from the program's description, or with the text of
// its own answer (the version). An option with neither is a switch the program reads from the
// command line (CommandLine::switches) and goes on.
struct ProgramOption {
    QString letter; // "h"; empty for an option with a name only
    QString name;   // "help"
    // Its line of the help, in the user's language ("show this help and exit").
    std::function<QString()> description;
    bool showsHelp = false;
    std::function<QString()> answer;
};

// What the program tells of itself: the command's name ("zeltrop"), one line of what it is for,
// its manual page ("zeltrop(1)"), its options, and how its words are put in (given the application
// object that exists just for writing them), so that the help and the refusals come in the user's
// language. The texts are asked for only when they are written.
struct ProgramDescription {
    QString command;
    std::function<QString()> summary;
    QString manualPage;
    std::vector<ProgramOption> options;
    std::function<void(QCoreApplication&)> translate;
};

// The exit statuses of a program ended by its command line.
inline constexpr int CommandLineAnswered = 0;  // an answer written (--help, --version)
inline constexpr int CommandLineRefused = 2;   // an option or argument the program does not take
inline constexpr int CommandLineUnwritten = 1; // the answer could not be written out

// The arguments as Qt is to read them: the command and Qt's own options, each value after its
// option, and nothing of the program's own. They live as long as the object, which the
// application object is given (QApplication app(arguments.count(), arguments.values())).
class QtArguments {
public:
    QtArguments() = default;
    explicit QtArguments(std::vector<QByteArray> words);
    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;
    QtArguments(QtArguments&&) = default;
    QtArguments& operator=(QtArguments&&) = default;
    ~QtArguments() = default;

    int& count() { return count_; }
    char** values() { return pointers_.data(); }
    // The words as they stand, for reading.
    QStringList words() const;

private:
    std::vector<QByteArray> words_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

struct CommandLine {
    // Set where the program is to end at once with that status: an option answered, or the
    // command line refused.
    std::optional<int> endStatus;
    // The names of the program's switches given, each once.
    QStringList switches;
    QtArguments qt;
};

CommandLine readCommandLine(int argc, const char* const* argv, const ProgramDescription& program);

} // namespace toolkit
