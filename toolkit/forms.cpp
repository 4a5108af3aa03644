#include "toolkit/forms.h"

#include "toolkit/twips.h"

#include <QCloseEvent>

namespace toolkit {

namespace {

QList<Form*>& openForms() {
    static QList<Form*> forms;
    return forms;
}

} // namespace

Form::Form(const QString& caption, ColourValue backColour, int widthTwips, int heightTwips,
           std::span<const ControlSpec> layout, const char* textContext) {
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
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
