#include "sheet/form2.h"

#include "sheet/settings.h"
#include "sheet/window_caption.h"
#include "toolkit/controls.h"

#include <QPointer>

namespace sheet {

namespace {

QPointer<Form2>& theSheet() {
    static QPointer<Form2> sheet;
    return sheet;
}

} // namespace

Form2::Form2()
    : toolkit::Form(WindowCaption, toolkit::WindowOrange, Form2WidthTwips, Form2HeightTwips, form2Layout(),
                    "sheet::Form2") {
    setObjectName(QStringLiteral("Form2"));
    // The comment line ends in the address, which the table puts after the words; it is put
    // again only where the words read otherwise.
    //: The comment line at the foot of the printed sheet; %1 is the author's e-mail address.
    const QString comment = tr("Comments please E-Mail %1").arg(QStringLiteral(ZELTROP_AUTHOR_EMAIL));
    if (Fields.comments.in(*this).caption() != comment)
        Fields.comments.in(*this).setCaption(comment);
    // Each caption and the unit after it read as one phrase, on one baseline.
    toolkit::alignBaselines(Fields.captionA.in(*this), Fields.unitA.in(*this));
    toolkit::alignBaselines(Fields.radialCaption.in(*this), Fields.unitBD.in(*this));
    // Never on screen, so it is no window that keeps the program running either.
    setAttribute(Qt::WA_DontShowOnScreen);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Form2::setUnitsNote(const char* end, const char* whole) const {
    toolkit::Label& start = Fields.unitsNoteStart.in(*this);
    toolkit::Label& rest = Fields.unitsNote.in(*this);
    const QString sentence = tr(whole);
    if (sentence == QString::fromUtf8(whole)) { // the words the layout is written in: its two labels
        rest.setCaption(tr(end));
        return;
    }
    // The start's label reaches to the end of the end's, which is left empty.
    start.resize(rest.geometry().right() + 1 - start.x(), start.height());
    start.setCaption(sentence);
    rest.setCaption(QString());
}

Form2& Form2::instance() {
    QPointer<Form2>& sheet = theSheet();
    if (sheet.isNull() || sheet->isUnloaded())
        sheet = new Form2;
    return *sheet;
}

bool Form2::exists() {
    const QPointer<Form2>& sheet = theSheet();
    return !sheet.isNull() && !sheet->isUnloaded();
}

} // namespace sheet
