// The floor for whole-process start-up: bare Qt with one empty window, quitting after its first
// frame has been painted. Built a second time with ZELTROP_BASELINE_LABEL, the window holds one
// label, so that the font database's first use is paid for too.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.resize(721, 533);
#ifdef ZELTROP_BASELINE_LABEL
    QLabel label(QStringLiteral("Input Xmt Frequency you want"), &window);
#endif
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
