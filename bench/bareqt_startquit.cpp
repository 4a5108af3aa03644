// The floor for whole-process start-up: bare Qt with one empty window, quitting after its first
// frame has been painted. Built a second time with ZELTROP_BASELINE_LABEL, the window holds one
// label, so that the font database's first use is paid for too. Built a third time with
// ZELTROP_BASELINE_SAME_WORK, it does in bare Qt what the program's start does: plain labels
// with the two layouts' captions, places and font sizes, the diagram decoded once and shown in
// both windows, the built-in pictures on the sheet, which is built but never shown.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifdef ZELTROP_BASELINE_SAME_WORK
#include "calculator/form1.h"
#include "sheet/form2.h"

#include <QImageReader>
#include <QPixmap>
#include <cmath>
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

#ifdef ZELTROP_BASELINE_SAME_WORK
void fill(QWidget& window, std::span<const tk::ControlSpec> layout, const QPixmap& diagram) {
    QPalette orange = window.palette();
    orange.setColor(QPalette::Window, QColor(240, 122, 66));
    window.setPalette(orange);
    window.setAutoFillBackground(true);
    for (const tk::ControlSpec& row : layout) {
        auto* label = new QLabel(&window);
        label->setGeometry(row.left / 15, row.top / 15, row.width / 15, row.height / 15);
        if (row.kind == tk::Kind::PictureBox) {
            label->setPixmap(diagram);
        } else if (row.kind == tk::Kind::Image) {
            label->setScaledContents(row.stretch);
            label->setPixmap(QPixmap(tk::toQString(row.caption)));
        } else {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(static_cast<int>(std::lround(row.fontPoints * 4 / 3)));
            label->setFont(font);
            label->setText(tk::toQString(row.caption));
        }
    }
}
#endif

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
    fill(window, calculator::form1Layout(), diagram);
    QWidget sheet;
    sheet.resize(sheet::Form2WidthTwips / 15, sheet::Form2HeightTwips / 15);
    fill(sheet, sheet::form2Layout(), diagram);
#endif
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
