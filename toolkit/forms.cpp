#include "toolkit/forms.h"

#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/xproto.h>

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
    refit_.setSingleShot(true);
    refit_.setInterval(0);
    connect(&refit_, &QTimer::timeout, this, &Form::fitScreenShown);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCoreApplication::instance()->installNativeEventFilter(this);
}

Form::~Form() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    openForms().removeAll(this);
}

// Under X11 a window manager may tell a window its frame (_NET_FRAME_EXTENTS) after every event
// of its mapping, the last move and the activation included. No Qt event follows then, so the
// window is fitted again whenever a property of its X window changes.
bool Form::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t" || !testAttribute(Qt::WA_WState_Created))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t*>(event)->window == internalWinId())
        refit_.start(); // once the events now waiting have been handled
    return false;
}

// Before the window is first mapped its frame is not known yet, and it is fitted without one;
// once the desktop has framed and placed it (a move, its first activation, or the frame told
// through a property of its X window), it is fitted again with its frame.
void Form::showEvent(QShowEvent* event) {
    fitScreen();
    QWidget::showEvent(event);
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    fitScreenShown();
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        fitScreenShown();
}

void Form::fitScreenShown() {
    if (isVisible())
        fitScreen();
}

void Form::fitScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0)
        return;
    const QRect available = shownOn->availableGeometry();
    // Qt tells the widget its frame afresh only on a move or a resize, so the widget's own frame
    // geometry can lag behind the window manager; the native window reads it as the manager last
    // set it.
    const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const qreal fit = std::min({1.0, qreal(available.width() - frame.width()) / layoutSize_.width(),
                                qreal(available.height() - frame.height()) / layoutSize_.height()});
    if (fit > 0 && std::abs(fit - scale_) > 1e-3) {
        scale_ = fit;
        holdSize(*this, QSize(scaledTwipsToPixels(layoutSize_.width() * TwipsPerPixel, fit),
                              scaledTwipsToPixels(layoutSize_.height() * TwipsPerPixel, fit)));
        placeControls(*this, layout_, fit);
    }
    // Frame and all inside the available area, where it would reach past its edge.
    const QRect framed = geometry().marginsAdded(margins);
    const QPoint inside(std::clamp(framed.x(), available.left(),
                                   std::max(available.left(), available.right() + 1 - framed.width())),
                        std::clamp(framed.y(), available.top(),
                                   std::max(available.top(), available.bottom() + 1 - framed.height())));
    if (inside != framed.topLeft() && windowHandle() != nullptr)
        windowHandle()->setPosition(inside + QPoint(margins.left(), margins.top()));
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
