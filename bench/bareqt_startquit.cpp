// The floor for whole-process start-up: bare Qt with one empty window, quitting after its first
// frame has been painted. Built a second time with ZELTROP_BASELINE_LABEL, the window holds one
// label, so that the font database's first use is paid for too. Built a third time with
// ZELTROP_BASELINE_SAME_WORK, it does in bare Qt what the program's start does: both windows in
// Qt's own widgets from the two layouts (bare_windows.h), the diagram decoded once and shown in
// both, the built-in pictures on the sheet, which is built but never shown.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifdef ZELTROP_BASELINE_SAME_WORK
#include "toolkit/twips.h"
#include "bench/bare_windows.h"
#include "calculator/form1.h"
#include "sheet/form2.h"

#include <QImageReader>
#endif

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
#ifdef ZELTROP_BASELINE_SAME_WORK
    QImageReader reader(QStringLiteral("2m.jpg"));
    const QPixmap diagram = QPixmap::fromImage(reader.read());
    bench::fillBareWindow(window, calculator::form1Layout(), diagram);
    QWidget sheet;
    sheet.resize(toolkit::twipsToPixels(sheet::Form2WidthTwips),
                 toolkit::twipsToPixels(sheet::Form2HeightTwips));
    bench::fillBareWindow(sheet, sheet::form2Layout(), diagram);
#endif
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
