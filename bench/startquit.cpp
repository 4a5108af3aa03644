// Starts Zeltrop exactly as its main does, and quits as soon as the calculator window's first
// frame has been painted: whole-process start-up, measured from outside (bench/run.sh).

#include "app/program.h"
#include "calculator/form1.h"
#include "tests/calculator/started.h"
#include "toolkit/process.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit); // once this paint is done
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    app::installProgram(app);
    calculator::Form1* form1 = testing::startCalculator(testing::Start::AsMain);
    // Its first frame is painted from the event loop, which runs from here on.
    QuitAfterFirstPaint quit(form1);
    form1->installEventFilter(&quit);
    return QApplication::exec();
}
