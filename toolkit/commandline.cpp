#include "toolkit/commandline.h"

#include "toolkit/translation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace toolkit {

namespace {

// The options every Qt Widgets program takes (QGuiApplication's and QApplication's), with whether
// each is followed by a value. Qt reads them itself from the arguments the application object is
// given; they are named here so that they are not refused, and so that each one's value can be
// handed on as a word of its own.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"name", true},          {"title", true},
    {"visual", true},        {"nograb", false},
    {"dograb", false},       {"sync", false},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"testability", false},
};

const QtOption* qtOption(const QString& name) {
    const auto* found = std::find_if(std::begin(QtOptions), std::end(QtOptions), [&](const QtOption& option) {
        return name == QLatin1String(option.name);
    });
    return found == std::end(QtOptions) ? nullptr : found;
}

const ProgramOption* programOption(const ProgramDescription& program, const QString& name) {
    const auto found =
        std::find_if(program.options.begin(), program.options.end(), [&](const ProgramOption& option) {
            return name == option.name || (!option.letter.isEmpty() && name == option.letter);
        });
    return found == program.options.end() ? nullptr : &*found;
}

// Writes the whole text to the stream; false when the stream did not take it (a full disk, a
// closed pipe).
bool writeAll(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

// Writes a text in the user's language. Without an application object (the usual case: the
// command line is read before one exists) one is made for that moment alone; it opens no display,
// and the catalogues put into it are taken out again before it goes.
bool writeTranslated(std::FILE* stream, const ProgramDescription& program,
                     const std::function<QString()>& text) {
    if (QCoreApplication::instance() != nullptr)
        return writeAll(stream, text());
    QByteArray name = program.command.toLocal8Bit();
    int argc = 1;
    char* argv[] = {name.data(), nullptr};
    const QCoreApplication app(argc, argv);
    struct Untranslate {
        Untranslate(const Untranslate&) = delete;
        Untranslate& operator=(const Untranslate&) = delete;
        Untranslate(Untranslate&&) = delete;
        Untranslate& operator=(Untranslate&&) = delete;
        Untranslate() = default;
        ~Untranslate() { removeTranslations(); }
    } const untranslate;
    if (program.translate)
        program.translate(*QCoreApplication::instance());
    return writeAll(stream, text());
}

// Why a command line is refused, each said in a sentence of its own.
enum class Refusal { UnknownOption, UnexpectedValue, MissingValue, UnexpectedArgument };

int refuse(const ProgramDescription& program, Refusal why, const QString& given) {
    (void)writeTranslated(stderr, program, [&] {
        switch (why) {
        case Refusal::UnknownOption:
            //: One line on standard error. %1 is the command's name ("zeltrop"), %2 an option as
            //: the user typed it ("--bogus").
            return QCoreApplication::translate("toolkit",
                                               "%1: unknown option '%2'; '%1 --help' lists the options\n")
                .arg(program.command, given);
        case Refusal::UnexpectedValue:
            //: One line on standard error. %1 is the command's name ("zeltrop"), %2 an option that
            //: takes no value but was given one after "=" ("--help").
            return QCoreApplication::translate(
                       "toolkit", "%1: unexpected value after '%2'; '%1 --help' lists the options\n")
                .arg(program.command, given);
        case Refusal::MissingValue:
            //: One line on standard error. %1 is the command's name ("zeltrop"), %2 an option that
            //: takes a value but came last ("-platform").
            return QCoreApplication::translate(
                       "toolkit", "%1: missing value after '%2'; '%1 --help' lists the options\n")
                .arg(program.command, given);
        case Refusal::UnexpectedArgument:
            break;
        }
        //: One line on standard error. %1 is the command's name ("zeltrop"), %2 a word given that
        //: is no option ("stray").
        return QCoreApplication::translate("toolkit",
                                           "%1: unexpected argument '%2' (%1 takes no file or other "
                                           "argument); '%1 --help' lists the options\n")
            .arg(program.command, given);
    });
    return CommandLineRefused;
}

// The help, written from the program's description and its options: each option's names in a
// column as wide as the widest, then its line.
QString helpText(const ProgramDescription& program) {
    //: The first line of --help. %1 is the command's name ("zeltrop"); OPTION and QT-OPTION stand
    //: for options the user types.
    QString help =
        QCoreApplication::translate("toolkit", "Usage: %1 [OPTION]... [QT-OPTION]...\n").arg(program.command);
    help += (program.summary ? program.summary() : QString()) + QStringLiteral("\n\n");
    std::vector<QString> names;
    qsizetype width = 0;
    for (const ProgramOption& option : program.options) {
        names.push_back(
            (option.letter.isEmpty() ? QStringLiteral("    ") : u'-' + option.letter + QStringLiteral(", ")) +
            QStringLiteral("--") + option.name);
        width = std::max(width, names.back().size());
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        help += QStringLiteral("  ") + names[i].leftJustified(width + 2) +
                (program.options[i].description ? program.options[i].description() : QString()) + u'\n';
    //: The end of --help. %1 is the program's manual page ("zeltrop(1)"), a name; NAME, DISPLAY
    //: and GEOMETRY stand for the values the user types after Qt's options.
    help += u'\n' + QCoreApplication::translate("toolkit",
                                                "Qt's own options are taken too, among them -platform NAME, "
                                                "-display DISPLAY,\n-qwindowgeometry GEOMETRY and -reverse; "
                                                "see %1.\n")
                        .arg(program.manualPage);
    return help;
}

// Reads the words after the command, one option (with its value) at a time.
class Reader {
public:
    Reader(int argc, const char* const* argv, const ProgramDescription& program)
        : argc_(argc), argv_(argv),
          program_(program), qt_{argc > 0 ? QByteArray(argv[0]) : program.command.toLocal8Bit()} {}

    CommandLine read() {
        CommandLine read;
        for (int i = 1; i < argc_; ++i) {
            if (const std::optional<int> refused = word(i)) {
                read.endStatus = refused;
                return read;
            }
        }
        if (answered_ != nullptr) {
            const bool written = writeTranslated(stdout, program_, [this] {
                return answered_->showsHelp ? helpText(program_) : answered_->answer();
            });
            read.endStatus = written ? CommandLineAnswered : CommandLineUnwritten;
        } else if (!stray_.isNull()) {
            read.endStatus = refuse(program_, Refusal::UnexpectedArgument, stray_);
        } else {
            read.switches = switches_;
            read.qt = QtArguments(std::move(qt_));
        }
        return read;
    }

private:
    // The word at i, and the value after it that an option of Qt's takes; the status to end with
    // where it is refused.
    std::optional<int> word(int& i) {
        const QByteArray word(argv_[i]);
        if (optionsEnded_ || word.size() < 2 || !word.startsWith('-')) {
            if (stray_.isNull())
                stray_ = QString::fromLocal8Bit(word);
            return std::nullopt;
        }
        if (word == "--") {
            optionsEnded_ = true;
            return std::nullopt;
        }
        // Options are words after one dash or two ("-platform", "--platform"); a value may
        // follow after "=".
        const qsizetype equals = word.indexOf('=');
        const QByteArray typed = equals < 0 ? word : word.left(equals);
        const QByteArray name = typed.mid(typed.startsWith("--") ? 2 : 1);
        const QString given = QString::fromLocal8Bit(typed);
        if (const ProgramOption* own = programOption(program_, QString::fromLocal8Bit(name))) {
            if (equals >= 0)
                return refuse(program_, Refusal::UnexpectedValue, given);
            if (own->showsHelp || own->answer)
                answered_ = answered_ != nullptr ? answered_ : own;
            else if (!switches_.contains(own->name))
                switches_.append(own->name);
            return std::nullopt;
        }
        const QtOption* option = qtOption(QString::fromLocal8Bit(name));
        if (option == nullptr)
            return refuse(program_, Refusal::UnknownOption, given);
        if (!option->takesValue && equals >= 0)
            return refuse(program_, Refusal::UnexpectedValue, given);
        // Handed on as Qt reads every one of its options: after one dash, the value a word of
        // its own (Qt takes "=" for -style and -stylesheet alone).
        qt_.push_back('-' + name);
        if (!option->takesValue)
            return std::nullopt;
        if (equals >= 0)
            qt_.push_back(word.mid(equals + 1));
        else if (i + 1 < argc_)
            qt_.emplace_back(argv_[++i]);
        else
            return refuse(program_, Refusal::MissingValue, given);
        return std::nullopt;
    }

    int argc_;
    const char* const* argv_;
    const ProgramDescription& program_;
    std::vector<QByteArray> qt_;
    QStringList switches_;
    const ProgramOption* answered_ = nullptr;
    QString stray_; // the first word that is no option
    bool optionsEnded_ = false;
};

} // namespace

QtArguments::QtArguments(std::vector<QByteArray> words)
    : words_(std::move(words)), count_(static_cast<int>(words_.size())) {
    pointers_.reserve(words_.size() + 1);
    for (QByteArray& word : words_)
        pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
}

QStringList QtArguments::words() const {
    QStringList list;
    for (const QByteArray& word : words_)
        list.append(QString::fromLocal8Bit(word));
    return list;
}

CommandLine readCommandLine(int argc, const char* const* argv, const ProgramDescription& program) {
    return Reader(argc, argv, program).read();
}

} // namespace toolkit
