#include "calculator/form1.h"

#include "calculator/settings.h"
#include "numbers/numbers.h"
#include "sheet/form2.h"
#include "sheet/print.h"
#include "toolkit/announcement.h"
#include "toolkit/msgbox.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QToolTip>

#include <optional>

namespace calculator {

using sheet::Fields;
using sheet::Form2;
using toolkit::resumeNext;

namespace {

const QString QuarterWavePicture = QStringLiteral("2m.jpg");
const QString DipolePicture = QStringLiteral("veedipl2.gif");
// The texts are looked up in the catalogue when they are shown (Form1::tr()).
const char* const RejectionPrompt = QT_TRANSLATE_NOOP("calculator::Form1", "Input must be a number in Mhz");
const char* const QuitPrompt =
    QT_TRANSLATE_NOOP("calculator::Form1", "Are you sure you would like to quit?   Pictures courtesy of %1");
const char* const QuitTitle = QT_TRANSLATE_NOOP("calculator::Form1", "Question...");
const QString SameInputMarker = QStringLiteral("-1");
// What a screen reader says when the figures go, and after a page went to a printer.
const char* const FiguresClearedNews = QT_TRANSLATE_NOOP("calculator::Form1", "Lengths cleared");
const char* const PrintedNews =
    QT_TRANSLATE_NOOP("calculator::Form1", "The cutting sheet went to the printer %1");
// What each diagram shows, for those who cannot see it.
const char* const QuarterWaveDiagram = QT_TRANSLATE_NOOP(
    "calculator::Form1",
    "Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 "
    "times A, drooping at 45 degrees; feed point with coax down the mast");
const char* const DipoleDiagram = QT_TRANSLATE_NOOP(
    "calculator::Form1",
    "Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; "
    "feed point with coax down the mast");
const char* const NoDiagram =
    QT_TRANSLATE_NOOP("calculator::Form1", "No diagram: its picture file could not be read");

// The labels of the two length rows, which are named differently on the two windows; the
// sheet's are the names it gives its fields.
struct LengthRows {
    QString valueA, valueBD, captionBD, unitA, unitBD;
};
const LengthRows CalculatorRows{QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label6"),
                                QStringLiteral("Label8"), QStringLiteral("Label9")};
const LengthRows SheetRows{Fields.lengthA, Fields.lengthBD, Fields.radialCaption, Fields.unitA,
                           Fields.unitBD};

// Hides (window orange on window orange) or shows the length B-D row of one window: the caption's
// and the unit's text colour, their back colours, then the value's.
void paintRadialRow(const toolkit::Form& window, const LengthRows& rows, toolkit::ColourValue fore,
                    toolkit::ColourValue back) {
    window.label(rows.captionBD).setForeColor(fore);
    window.label(rows.unitBD).setForeColor(fore);
    window.label(rows.captionBD).setBackColor(back);
    window.label(rows.unitBD).setBackColor(back);
    window.label(rows.valueBD).setForeColor(fore);
    window.label(rows.valueBD).setBackColor(back);
}

// The unit as it is said after a figure ("1.597 feet"), which in some languages is not the unit
// word shown in lower case.
QString spokenUnit(const QString& shownUnit) {
    return shownUnit == Form1::tr("Inches") ? Form1::tr("inches", "spoken after a figure")
                                            : Form1::tr("feet", "spoken after a figure");
}

void setUnitWords(const toolkit::Form& window, const LengthRows& rows, const QString& word) {
    window.label(rows.unitA).setCaption(word);
    window.label(rows.unitBD).setCaption(word);
}

} // namespace

Form1::Form1(const QLocale& locale)
    : toolkit::Form(sheet::WindowCaption, toolkit::WindowOrange, Form1WidthTwips, Form1HeightTwips,
                    form1Layout(), "calculator::Form1"),
      locale_(locale) {
    setObjectName(QStringLiteral("Form1"));
    move(toolkit::twipsToPixels(780), toolkit::twipsToPixels(450));
    bind(QStringLiteral("Command1"), tr("Calculate"), &Form1::Command1_Click);
    bind(QStringLiteral("Command2"), tr("Print"), &Form1::Command2_Click);
    bind(QStringLiteral("Command3"), tr("Exit"), &Form1::Command3_Click);
    bind(QStringLiteral("Dipole"), tr("Dipole"), &Form1::Dipole_Click);
    bind(QStringLiteral("Quarter"), tr("Quarter Wave"), &Form1::Quarter_Click);
    bind(QStringLiteral("Option1"), tr("Calculate in Feet"), &Form1::Option1_Click);
    bind(QStringLiteral("Option2"), tr("Calculate in Inches"), &Form1::Option2_Click);
    // Enter in the frequency box presses Calculate.
    connect(&textBox(QStringLiteral("Text1")), &QLineEdit::returnPressed, &button(QStringLiteral("Command1")),
            &QPushButton::click);
    textBox(QStringLiteral("Text1")).setFocus();

    for (const QString& name : {CalculatorRows.valueA, CalculatorRows.valueBD})
        label(name).installEventFilter(this);
    const std::pair<const char*, const char*> names[] = {
        {"Text1", QT_TR_NOOP("Frequency in megahertz")},
        {"Command1", QT_TR_NOOP("Calculate")},
        {"Command2", QT_TR_NOOP("Print the cutting sheet")},
        {"Command3", QT_TR_NOOP("Exit")},
        {"Option1", QT_TR_NOOP("Lengths in decimal feet")},
        {"Option2", QT_TR_NOOP("Lengths in decimal inches")},
        {"Quarter", QT_TR_NOOP("Quarter-wave antenna with radials")},
        {"Dipole", QT_TR_NOOP("Dipole antenna")},
        {"Picture1", QT_TR_NOOP("Antenna diagram")},
    };
    for (const auto& [control, name] : names)
        this->control<QWidget>(QString::fromLatin1(control)).setAccessibleName(tr(name));
    pictureBox(QStringLiteral("Picture1")).setAccessibleDescription(tr(NoDiagram)); // until one loads
    describeForScreenReaders();
}

// Each name and description is put only when it changes, so a screen reader hears news only.
void Form1::describeForScreenReaders() {
    auto name = [](QWidget& widget, const QString& text) {
        if (widget.accessibleName() != text)
            widget.setAccessibleName(text);
    };
    auto describe = [](QWidget& widget, const QString& text) {
        if (widget.accessibleDescription() != text)
            widget.setAccessibleDescription(text);
    };
    const QString unit = spokenUnit(label(CalculatorRows.unitA).caption());
    name(label(CalculatorRows.valueA), tr("Length A in %1").arg(unit));
    name(label(CalculatorRows.valueBD), tr("Length B-D, each radial, in %1").arg(unit));
    // A figure is read with its unit, and its tape-measure reading is its description; a figure
    // that no eye can see is not read either.
    for (const bool radials : {false, true}) {
        toolkit::Label& value = label(radials ? CalculatorRows.valueBD : CalculatorRows.valueA);
        const bool shown = !value.caption().isEmpty() && !value.isPaintedOut();
        value.setReading(shown ? value.caption() + u' ' + unit : QStringLiteral(""));
        describe(value, tapeReading(radials));
    }
    // The antenna type buttons are the two choices of one setting: the green one is pressed.
    for (const char* type : {"Quarter", "Dipole"}) {
        toolkit::CommandButton& button = this->button(QString::fromLatin1(type));
        button.setChosen(button.backColor() == toolkit::SelectedGreen);
    }
}

QString Form1::tapeReading(bool radials) const {
    const toolkit::Label& value = label(radials ? CalculatorRows.valueBD : CalculatorRows.valueA);
    if (value.caption().isEmpty() || value.isPaintedOut())
        return QString();
    // The figures on show are those of the frequency Calculate last accepted, in this wave mode.
    const std::optional<double> feet = numbers::lengthFor(LastInput, 1, WaveFactor, radials, locale_);
    return feet ? numbers::tapeMeasure(*feet, locale_) : QString();
}

bool Form1::figuresShown() const {
    return !label(CalculatorRows.valueA).caption().isEmpty() ||
           !label(CalculatorRows.valueBD).caption().isEmpty();
}

// The lengths on show, in the order the window shows them, each with its unit: "Length A 1.597
// feet, each radial 1.677 feet"; the radials only while their row is on show.
QString Form1::figuresNews() const {
    const QString unit = spokenUnit(label(CalculatorRows.unitA).caption());
    const toolkit::Label& valueBD = label(CalculatorRows.valueBD);
    QString news = tr("Length A %1 %2").arg(label(CalculatorRows.valueA).caption(), unit);
    if (!valueBD.isPaintedOut())
        news += tr(", each radial %1 %2").arg(valueBD.caption(), unit);
    return news;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return toolkit::Form::eventFilter(watched, event);
    const bool radials = watched == &label(CalculatorRows.valueBD);
    const QString reading = tapeReading(radials);
    if (reading.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), reading,
                           static_cast<QWidget*>(watched));
    return true;
}

void Form1::bind(const QString& control, const QString& command, void (Form1::*handler)()) {
    auto* clickable = &this->control<QAbstractButton>(control);
    connect(clickable, &QAbstractButton::clicked, this, [this, command, handler] {
        toolkit::runHandler(command, [this, handler] { (this->*handler)(); });
        if (!isUnloaded())
            describeForScreenReaders();
    });
}

void Form1::Form_Load() {
    UnitFactor = 1;
    ZeroText = QStringLiteral("0");
    LastInput = QStringLiteral("0");
    WaveFactor = 1;
    button(QStringLiteral("Dipole")).setBackColor(toolkit::UnselectedGrey);
    button(QStringLiteral("Quarter")).setBackColor(toolkit::SelectedGreen);
    pictureBox(QStringLiteral("Picture1")).setPicture(toolkit::LoadPicture(QuarterWavePicture));
    pictureBox(QStringLiteral("Picture1")).setAccessibleDescription(tr(QuarterWaveDiagram));
    Form2& sheet = Form2::instance();
    sheet.pictureBox(Fields.diagram).setPicture(toolkit::LoadPicture(QuarterWavePicture));
}

// Calculate runs in resume-next mode: a step that fails is skipped and the next one runs; a
// failing decision takes the path it guards.
void Form1::Command1_Click() {
    toolkit::TextBox& frequencyBox = textBox(QStringLiteral("Text1"));
    toolkit::Label& valueA = label(QStringLiteral("Label3"));
    toolkit::Label& valueBD = label(QStringLiteral("Label4"));
    const QString frequency = frequencyBox.text();

    bool sameInput = true;
    resumeNext([&] { sameInput = numbers::compareCodeUnits(frequency, LastInput) == 0; });
    if (sameInput) {
        const bool hadFigures = figuresShown();
        resumeNext([&] { valueA.setCaption(QString()); });
        resumeNext([&] { valueBD.setCaption(QString()); });
        resumeNext([&] { frequencyBox.setText(QString()); });
        resumeNext([&] { LastInput = SameInputMarker; });
        if (hadFigures)
            resumeNext([&] { toolkit::announce(*this, tr(FiguresClearedNews)); });
        return;
    }

    bool rejected = true;
    resumeNext([&] { rejected = numbers::isRejectedFrequency(frequency, ZeroText, locale_); });
    // Both lengths are computed before anything is stored: a frequency whose lengths are not
    // finite numbers ("00", "1e-320") is turned away like any other text that is no frequency,
    // so the sheet never pairs one frequency with another one's lengths.
    std::optional<QString> textA;
    std::optional<QString> textBD;
    if (!rejected) {
        resumeNext([&] { textA = numbers::lengthText(frequency, UnitFactor, WaveFactor, false, locale_); });
        resumeNext([&] { textBD = numbers::lengthText(frequency, UnitFactor, WaveFactor, true, locale_); });
        rejected = !textA || !textBD;
    }
    if (rejected) {
        resumeNext([&] { toolkit::MsgBox(tr(RejectionPrompt)); });
        resumeNext([&] { valueA.setCaption(QString()); });
        resumeNext([&] { valueBD.setCaption(QString()); });
        resumeNext([&] { frequencyBox.setText(QString()); });
        return;
    }

    resumeNext([&] { LastInput = frequency; });
    resumeNext([&] { Form2::instance().textBox(Fields.frequency).setText(frequency); });
    resumeNext([&] { valueA.setCaption(*textA); });
    resumeNext([&] { valueA.setCaption(numbers::formatLength(valueA.caption(), locale_)); });
    resumeNext([&] { valueBD.setCaption(*textBD); });
    resumeNext([&] { valueBD.setCaption(numbers::formatLength(valueBD.caption(), locale_)); });
    resumeNext([&] {
        Form2::instance()
            .label(SheetRows.valueA)
            .setCaption(numbers::formatLength(valueA.caption(), locale_));
    });
    resumeNext([&] {
        Form2::instance()
            .label(SheetRows.valueBD)
            .setCaption(numbers::formatLength(valueBD.caption(), locale_));
    });
    resumeNext([&] { toolkit::announce(*this, figuresNews()); });
}

void Form1::Command2_Click() {
    const QString printer = sheet::printCuttingSheet();
    toolkit::announce(*this, tr(PrintedNews).arg(printer));
}

void Form1::Command3_Click() {
    const int answer = toolkit::MsgBox(tr(QuitPrompt).arg(QStringLiteral(ZELTROP_PICTURE_CREDIT_URL)),
                                       toolkit::vbYesNo + toolkit::vbQuestion, tr(QuitTitle));
    if (answer != toolkit::vbYes)
        return;
    for (const QPointer<toolkit::Form>& form : toolkit::Forms())
        toolkit::Unload(form.data());
}

struct AntennaType {
    const char* pressed;
    const char* other;
    qint16 waveFactor;
    const char* marker;
    toolkit::ColourValue radialFore, radialBack;
    const QString& picture;
    const char* diagram; // what the picture shows, looked up in the catalogue
};
namespace {

const AntennaType DipoleType{
    "Dipole", "Quarter", 2, "-5", toolkit::WindowOrange, toolkit::WindowOrange, DipolePicture, DipoleDiagram};
const AntennaType QuarterWaveType{
    "Quarter",          "Dipole",          1, "-4", toolkit::ButtonText, toolkit::ButtonFace,
    QuarterWavePicture, QuarterWaveDiagram};

} // namespace

struct Unit {
    qint16 unitFactor;
    const char* word;
    const char* note; // the end of the sheet's units note
    const char* marker;
};
namespace {

// The words are looked up in the catalogue when they are put: the unit word under this window's
// name, the note under the sheet's, where the table holds its start value.
const Unit Feet{1, QT_TRANSLATE_NOOP("calculator::Form1", "Feet"),
                QT_TRANSLATE_NOOP("sheet::Form2", " a foot not 12 inches"), "-3"};
const Unit Inches{12, QT_TRANSLATE_NOOP("calculator::Form1", "Inches"),
                  QT_TRANSLATE_NOOP("sheet::Form2", "an inch Not 1/32 of an inch."), "-4"};

} // namespace

// The antenna type buttons. Changing the type also empties the sheet's two lengths, at the step
// that empties this window's: a sheet must never show a length beside the other type's diagram.
void Form1::selectAntennaType(const AntennaType& type) {
    Form2& sheet = Form2::instance();
    const bool hadFigures = figuresShown();
    button(QString::fromLatin1(type.pressed)).setBackColor(toolkit::SelectedGreen);
    button(QString::fromLatin1(type.other)).setBackColor(toolkit::UnselectedGrey);
    WaveFactor = type.waveFactor;
    label(CalculatorRows.valueA).setCaption(QString());
    sheet.label(SheetRows.valueA).setCaption(QString());
    label(CalculatorRows.valueBD).setCaption(QString());
    sheet.label(SheetRows.valueBD).setCaption(QString());
    LastInput = QString::fromLatin1(type.marker);
    paintRadialRow(*this, CalculatorRows, type.radialFore, type.radialBack);
    paintRadialRow(sheet, SheetRows, type.radialFore, type.radialBack);
    toolkit::PictureBox& shownDiagram = pictureBox(QStringLiteral("Picture1"));
    toolkit::PictureBox& printedDiagram = sheet.pictureBox(Fields.diagram);
    // A diagram that fails to load leaves the boxes it was meant for empty, so that neither window
    // pairs this type with the other type's drawing; the failure then goes on to be reported.
    try {
        shownDiagram.setPicture(toolkit::LoadPicture(type.picture));
    } catch (...) {
        shownDiagram.setPicture(QPixmap());
        shownDiagram.setAccessibleDescription(tr(NoDiagram));
        printedDiagram.setPicture(QPixmap());
        throw;
    }
    shownDiagram.setAccessibleDescription(tr(type.diagram));
    try {
        printedDiagram.setPicture(toolkit::LoadPicture(type.picture));
    } catch (...) {
        printedDiagram.setPicture(QPixmap());
        throw;
    }
    if (hadFigures)
        toolkit::announce(*this, tr(FiguresClearedNews));
}

void Form1::Dipole_Click() {
    selectAntennaType(DipoleType);
}

void Form1::Quarter_Click() {
    selectAntennaType(QuarterWaveType);
}

// The unit options. As with the antenna type, the sheet's lengths are emptied with this
// window's, so a printed length never stands beside the other unit's word.
void Form1::selectUnit(const Unit& unit) {
    Form2& sheet = Form2::instance();
    const bool hadFigures = figuresShown();
    UnitFactor = unit.unitFactor;
    setUnitWords(*this, CalculatorRows, tr(unit.word));
    setUnitWords(sheet, SheetRows, tr(unit.word));
    sheet.label(Fields.unitsNote).setCaption(QCoreApplication::translate("sheet::Form2", unit.note));
    label(CalculatorRows.valueA).setCaption(QString());
    sheet.label(SheetRows.valueA).setCaption(QString());
    label(CalculatorRows.valueBD).setCaption(QString());
    sheet.label(SheetRows.valueBD).setCaption(QString());
    LastInput = QString::fromLatin1(unit.marker);
    if (hadFigures)
        toolkit::announce(*this, tr(FiguresClearedNews));
}

void Form1::Option1_Click() {
    selectUnit(Feet);
}

void Form1::Option2_Click() {
    selectUnit(Inches);
}

// However the window is closed, the hidden sheet goes with it and the program ends.
void Form1::closeEvent(QCloseEvent* event) {
    toolkit::Form::closeEvent(event);
    if (Form2::exists())
        toolkit::Unload(&Form2::instance());
}

} // namespace calculator
