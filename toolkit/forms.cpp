#include "toolkit/forms.h"

#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>

namespace toolkit {

namespace {

QList<Form*>& openForms() {
    static QList<Form*> forms;
    return forms;
}

} // namespace

Form::Form(const QString& caption, ColourValue backColour, int widthTwips, int heightTwips,
           std::span<const ControlSpec> layout, const char* textContext) {
    setWindowFlags(fixedSizeWindowFlags());
    setWindowTitle(caption);
    holdSize(*this, QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips)));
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
