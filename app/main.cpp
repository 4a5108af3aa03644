// Zeltrop: the program's entry reads the command line, sets the toolkit up under the program's
// name and hands control to it, which builds the calculator window, runs its start-up handler and
// shows it.

#include "app/program.h"
#include "calculator/form1.h"
#include "toolkit/commandline.h"
#include "toolkit/picture.h"
#include "toolkit/process.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv) {
    toolkit::guardStandardStreams();
    // The program's own options are answered before anything opens a display; Qt's own options
    // (-platform, -display, ...) then reach Qt.
    const toolkit::ProgramDescription description = app::commandLineDescription();
    toolkit::CommandLine commandLine = toolkit::readCommandLine(argc, argv, description);
    if (commandLine.endStatus)
        return *commandLine.endStatus;
    const auto application = toolkit::startApplication(commandLine.qt, description);
    QApplication::setApplicationVersion(QStringLiteral(ZELTROP_VERSION));
    app::installProgram(*application);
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
