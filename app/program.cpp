#include "app/program.h"

#include "toolkit/process.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QIcon>

namespace app {

void installWords(QCoreApplication& application) {
    toolkit::installTranslations(application, QStringLiteral("zeltrop"));
}

void installProgram(QApplication& application) {
    installWords(application);
    // The icon the desktop's theme has under the menu entry's id (the scalable one, and the
    // 32-pixel picture at its own size), as sharp as the theme draws it at any size; the built-in
    // 32-pixel picture where the program is not installed.
    toolkit::installToolkit(application, QStringLiteral("Zeltrop"),
                            QIcon::fromTheme(desktopId(), QIcon(QStringLiteral(":/builtin/zeltrop.ico"))));
    // The menu entry's id, which a Wayland desktop matches the window's application id against
    // to find its entry and icon.
    QGuiApplication::setDesktopFileName(desktopId());
}

QString desktopId() { return QStringLiteral("io.github.zeltrop.Zeltrop"); }

toolkit::ProgramDescription commandLineDescription() {
    toolkit::ProgramDescription program;
    program.command = QStringLiteral("zeltrop");
    program.summary = [] {
        //: The second line of --help: what the program is for.
        return QCoreApplication::translate("app",
                                           "Antenna lengths to cut, for radio amateurs: a quarter-wave "
                                           "antenna with radials or a dipole.");
    };
    program.manualPage = QStringLiteral("zeltrop(1)");
    program.translate = installWords;
    toolkit::ProgramOption help;
    help.letter = QStringLiteral("h");
    help.name = QStringLiteral("help");
    //: A label of its own: the line of --help for the option --help (-h), after the option's
    //: names.
    help.description = [] { return QCoreApplication::translate("app", "show this help and exit"); };
    help.showsHelp = true;
    toolkit::ProgramOption version;
    version.letter = QStringLiteral("v");
    version.name = QStringLiteral("version");
    //: A label of its own: the line of --help for the option --version (-v), after the
    //: option's names.
    version.description = [] { return QCoreApplication::translate("app", "show the version and exit"); };
    version.answer = [] { return QStringLiteral("zeltrop %1\n").arg(QStringLiteral(ZELTROP_VERSION)); };
    program.options = {help, version};
    return program;
}

} // namespace app
