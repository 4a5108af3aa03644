#include "toolkit/forms.h"

#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace toolkit {

namespace {

QList<Form*>& openForms() {
    static QList<Form*> forms;
    return forms;
}

} // namespace

Form::Form(const QString& caption, ColourValue backColour, int widthTwips, int heightTwips,
           std::span<const ControlSpec> layout, const char* textContext)
    : layout_(layout), layoutSize_(twipsToPixels(widthTwips), twipsToPixels(heightTwips)) {
    setWindowFlags(fixedSizeWindowFlags());
    setWindowTitle(caption);
    holdSize(*this, layoutSize_);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(backColour, palette));
    setPalette(palette);
    setAutoFillBackground(true);
    buildControls(*this, layout, textContext);
    openForms().append(this);
}

Form::~Form() {
    openForms().removeAll(this);
}

// Before the window is first mapped its frame is not known yet, and it is fitted without one;
// once the desktop has framed and placed it (a move, or its first activation), it is fitted
// again with its frame.
void Form::showEvent(QShowEvent* event) {
    fitScreen();
    QWidget::showEvent(event);
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible())
        fitScreen();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible())
        fitScreen();
}

void Form::fitScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0)
        return;
    const QRect available = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const qreal fit = std::min({1.0, qreal(available.width() - frame.width()) / layoutSize_.width(),
                                qreal(available.height() - frame.height()) / layoutSize_.height()});
    if (fit > 0 && std::abs(fit - scale_) > 1e-3) {
        scale_ = fit;
        holdSize(*this, QSize(scaledTwipsToPixels(layoutSize_.width() * TwipsPerPixel, fit),
                              scaledTwipsToPixels(layoutSize_.height() * TwipsPerPixel, fit)));
        placeControls(*this, layout_, fit);
    }
    // Frame and all inside the available area, where it would reach past its edge.
    const QRect framed = frameGeometry();
    const QPoint inside(std::clamp(framed.x(), available.left(),
                                   std::max(available.left(), available.right() + 1 - framed.width())),
                        std::clamp(framed.y(), available.top(),
                                   std::max(available.top(), available.bottom() + 1 - framed.height())));
    if (inside != framed.topLeft())
        move(inside);
}

qreal layoutScaleOf(const QWidget& control) {
    const auto* form = qobject_cast<const Form*>(control.window());
    return form != nullptr ? form->layoutScale() : 1.0;
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    unloaded_ = true;
    deleteLater();
}

Qt::WindowFlags fixedSizeWindowFlags() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void holdSize(QWidget& window, QSize size) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.setMinimumSize(size);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(size);
    } else {
        window.setFixedSize(size);
    }
}

QList<QPointer<Form>> Forms() {
    QList<QPointer<Form>> forms;
    for (Form* form : openForms())
        if (!form->isUnloaded())
            forms.append(form);
    return forms;
}

void Unload(Form* form) {
    if (form == nullptr || form->isUnloaded())
        return;
    form->close();
}

} // namespace toolkit
