// Zeltrop: the program's entry sets the toolkit up under the program's name and hands control to
// it, which builds the calculator window, runs its start-up handler and shows it.

#include "toolkit/process.h"
#include "calculator/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    toolkit::guardStandardStreams();
    // The program takes no command line of its own; only the program name reaches Qt.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    calculator::installProgram(app);
    auto* form1 = new calculator::Form1; // freed when it closes
    toolkit::loadAndShow(*form1, [form1] { form1->Form_Load(); });
    return toolkit::runEventLoop();
}
