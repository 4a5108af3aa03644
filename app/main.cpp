// Zeltrop: the program's entry reads the command line, sets the toolkit up under the program's
// name and hands control to it, which builds the calculator window, runs its start-up handler and
// shows it.

#include "calculator/form1.h"
#include "toolkit/commandline.h"
#include "toolkit/picture.h"
#include "toolkit/process.h"
#include "toolkit/translation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv) {
    toolkit::guardStandardStreams();
    // --help and --version are answered before anything opens a display; every argument then
    // reaches Qt, which takes its own options (-platform, -display, ...).
    const toolkit::ProgramDescription description{
        QStringLiteral("zeltrop"), QStringLiteral(ZELTROP_VERSION),
        [] {
            return QCoreApplication::translate("app",
                                               "Antenna lengths to cut, for radio amateurs: a quarter-wave "
                                               "antenna with radials or a dipole.");
        },
        [] { return QCoreApplication::translate("app", "see zeltrop(1)"); },
        [](QCoreApplication& app) { toolkit::installTranslations(app, QStringLiteral("zeltrop")); }};
    if (const auto status = toolkit::readCommandLine(argc, argv, description))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(description.version);
    calculator::installProgram(app);
    // The diagrams come from the working folder, else from where the program installed them. A
    // program started from its build folder (CMake's cache beside it) reads the working folder only.
    if (!QFileInfo::exists(
            QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("CMakeCache.txt"))))
        toolkit::setPictureFolders(toolkit::installedDataFolders(QStringLiteral(ZELTROP_PICTURES_FROM_BINDIR),
                                                                 QStringLiteral("zeltrop/pictures")));
    auto* form1 = new calculator::Form1; // freed when it closes
    toolkit::loadAndShow(*form1, [form1] { form1->Form_Load(); });
    return toolkit::runEventLoop();
}
