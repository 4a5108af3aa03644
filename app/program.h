#pragma once
// What the program is to the desktop and the command line: its name, which titles the message
// boxes and the reports of failures, its icon, which every window bears, its menu entry's id, its
// catalogues, and its own options, which the toolkit's command line reads and documents.

#include "toolkit/commandline.h"

#include <QString>

class QApplication;
class QCoreApplication;

namespace app {

// The program's words put into an application object, in the user's language.
void installWords(QCoreApplication& application);

// The toolkit set up for this program, in the user's language, before its first window.
void installProgram(QApplication& application);

// The menu entry's id, which names the program's icon in the desktop's theme too.
QString desktopId();

// The program as its command line describes it: "zeltrop", what it is for, its manual page, and
// its options --help and --version.
toolkit::ProgramDescription commandLineDescription();

} // namespace app
