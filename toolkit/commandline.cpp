#include "toolkit/commandline.h"

#include "toolkit/translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace toolkit {

namespace {

// The options every Qt Widgets program takes (QGuiApplication's and QApplication's), with whether
// each is followed by a value. Qt reads them itself from the arguments the application object is
// given; they are named here only so that they are not refused.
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

int refuse(const ProgramDescription& program, const std::function<QString()>& what) {
    (void)writeTranslated(stderr, program, [&] {
        return QCoreApplication::translate("toolkit", "%1: %2; '%1 --help' lists the options\n")
            .arg(program.command, what());
    });
    return CommandLineRefused;
}

// An option as the user typed it, with its dashes and without a value after "=".
QString asGiven(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.sliced(1)) {
        QString option = argument.section(u'=', 0, 0);
        if (option == u'-' + name || option == QStringLiteral("--") + name)
            return option;
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString helpText(const ProgramDescription& program) {
    return QCoreApplication::translate(
               "toolkit", "Usage: %1 [OPTION]... [QT-OPTION]...\n"
                          "%2\n"
                          "\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n"
                          "\n"
                          "Qt's own options are taken too, among them -platform NAME, -display DISPLAY,\n"
                          "-qwindowgeometry GEOMETRY and -reverse; %3.\n")
        .arg(program.command, program.summary ? program.summary() : QString(),
             program.moreHelp ? program.moreHelp() : QString());
}

} // namespace

std::optional<int> readCommandLine(int argc, const char* const* argv, const ProgramDescription& program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.isEmpty())
        arguments.append(program.command);

    QCommandLineParser parser;
    // Qt's options are words after one dash ("-platform"); -h and -v stay the short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& option : QtOptions) {
        QCommandLineOption qt(QString::fromLatin1(option.name));
        if (option.takesValue)
            qt.setValueName(QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refuse(program, [&] {
                return QCoreApplication::translate("toolkit", "unknown option '%1'")
                    .arg(asGiven(arguments, unknown.constFirst()));
            });
        // The one other error the parser gives: an option that wants a value came last. Read again
        // for the words of Qt's catalogue.
        return refuse(program, [&] {
            (void)parser.parse(arguments);
            QString error = parser.errorText();
            if (error.endsWith(u'.'))
                error.chop(1);
            if (!error.isEmpty())
                error[0] = error[0].toLower();
            return error;
        });
    }
    if (parser.isSet(help))
        return writeTranslated(stdout, program, [&] { return helpText(program); }) ? CommandLineAnswered
                                                                                   : CommandLineUnwritten;
    if (parser.isSet(version))
        return writeAll(stdout, QStringLiteral("%1 %2\n").arg(program.command, program.version))
                   ? CommandLineAnswered
                   : CommandLineUnwritten;
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(program, [&] {
            return QCoreApplication::translate(
                       "toolkit", "unexpected argument '%1' (%2 takes no file or other argument)")
                .arg(extra.constFirst(), program.command);
        });
    return std::nullopt;
}

} // namespace toolkit
