#include "calculator/form1.h"

#include "calculator/settings.h"
#include "numbers/numbers.h"
#include "sheet/form2.h"
#include "sheet/print.h"
#include "sheet/window_caption.h"
#include "toolkit/announcement.h"
#include "toolkit/controls.h"
#include "toolkit/msgbox.h"
#include "toolkit/picture.h"
#include "toolkit/twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QShortcut>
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
//: The box that refuses what was typed in the frequency box (MHz).
const char* const RejectionPrompt = QT_TRANSLATE_NOOP("calculator::Form1", "Input must be a number in Mhz");
//: A second line of the refusal, when the frequency was typed with the other decimal mark
//: ("146.520" where the comma is the mark): %1 is the same number as this locale writes it
//: ("146,52").
const char* const DecimalMarkHint = QT_TRANSLATE_NOOP("calculator::Form1", "Your locale writes it as %1");
//: A second line of the refusal, when the frequency was typed with the locale's digit grouping
//: mark before three digits ("1.296" in Brazil, which may mean 1296 or a fraction): %1 is the
//: whole number without grouping ("1296"), %2 the locale's decimal mark, already in the
//: language's quotation marks.
const char* const DigitGroupingHint = QT_TRANSLATE_NOOP(
    "calculator::Form1", "Type the number without digit grouping: %1. A fraction takes the decimal mark %2.");
//: The decimal mark named in the refusal's hint, in the language's quotation marks: %1 is the
//: mark ("," or ".").
const char* const QuotedMark = QT_TRANSLATE_NOOP("calculator::Form1", "\u201C%1\u201D");
//: A second line of the refusal, when the frequency was typed in full-width digits
//: ("１４６．５２", as an input method types them): %1 is the same number in half-width digits
//: ("146.52").
const char* const FullWidthHint = QT_TRANSLATE_NOOP("calculator::Form1", "Type the number in half-width digits: %1");
//: The quit question; %1 is the web address of the site that gave the diagrams. The three blanks
//: part the question from the credit.
const char* const QuitPrompt =
    QT_TRANSLATE_NOOP("calculator::Form1", "Are you sure you would like to quit?   Pictures courtesy of %1");
//: The title of the quit question's box.
const char* const QuitTitle = QT_TRANSLATE_NOOP("calculator::Form1", "Question...");
// What a screen reader says when the figures go, and after a page went to a printer.
//: Said by screen readers when the lengths on show are emptied.
const char* const FiguresClearedNews = QT_TRANSLATE_NOOP("calculator::Form1", "Lengths cleared");
//: Said by screen readers after Print; %1 is the printer's name, quoted as the language quotes.
const char* const PrintedNews =
    QT_TRANSLATE_NOOP("calculator::Form1", "The cutting sheet went to the printer %1");
// What each diagram shows, for those who cannot see it.
//: What screen readers say the quarter-wave diagram shows.
const char* const QuarterWaveDiagram = QT_TRANSLATE_NOOP(
    "calculator::Form1",
    "Quarter-wave antenna with radials: radiator A upright; four radials B, C, D and E, each 1.05 "
    "times A, drooping at 45 degrees; feed point with coax down the mast");
//: What screen readers say the dipole diagram shows.
const char* const DipoleDiagram = QT_TRANSLATE_NOOP(
    "calculator::Form1",
    "Dipole, an inverted V: length A is the whole wire, both legs together; each leg is half of A; "
    "feed point with coax down the mast");
//: What screen readers say of the diagram's place when its picture file could not be read.
const char* const NoDiagram =
    QT_TRANSLATE_NOOP("calculator::Form1", "No diagram: its picture file could not be read");

// Hides (window orange on window orange) or shows the length B-D row of one window, given the
// handles of its controls: the caption's and the unit's text colour, their back colours, then the
// value's.
template <typename Window, typename Handles>
void paintRadialRow(const Window& window, const Handles& handles, toolkit::ColourValue fore,
                    toolkit::ColourValue back) {
    handles.radialCaption.in(window).setForeColor(fore);
    handles.unitBD.in(window).setForeColor(fore);
    handles.radialCaption.in(window).setBackColor(back);
    handles.unitBD.in(window).setBackColor(back);
    handles.lengthBD.in(window).setForeColor(fore);
    handles.lengthBD.in(window).setBackColor(back);
}

// What screen readers hear of the lengths in one unit, each a whole text: a unit said after
// "in" and after a figure takes another form in some languages. After a figure the unit is
// counted by the figure's whole part (1 for "1.597"), for the languages that count a number with
// a fraction by it; the figures always have three decimals.
struct SpokenLengths {
    const char* nameA;   // the name of length A's figure
    const char* nameBD;  // the name of length B-D's figure
    const char* reading; // a figure with its unit
};
const SpokenLengths SpokenInFeet{
    //: The name screen readers give the figure of length A while the unit is feet.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length A in feet"),
    //: The name screen readers give the figure of length B-D, one of the four radials, in feet.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length B-D, each radial, in feet"),
    //: A figure read by screen readers: %1 is a length with three decimals ("1.597", "0.538");
    //: the form is chosen by its whole part (1 for "1.597", 0 for "0.538").
    QT_TRANSLATE_N_NOOP("calculator::Form1", "%1 feet")};
const SpokenLengths SpokenInInches{
    //: The name screen readers give the figure of length A while the unit is inches.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length A in inches"),
    //: The name screen readers give the figure of length B-D, one of the four radials, in inches.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length B-D, each radial, in inches"),
    //: A figure read by screen readers: %1 is a length with three decimals ("19.164"); the form
    //: is chosen by its whole part (19).
    QT_TRANSLATE_N_NOOP("calculator::Form1", "%1 inches")};
//: Said by screen readers after Calculate for the dipole: %1 is length A with its unit, as
//: screen readers read the figure ("3.194 feet").
const char* const NewsA = QT_TRANSLATE_NOOP("calculator::Form1", "Length A %1");
//: Said by screen readers after Calculate for the quarter wave: %1 is length A with its unit,
//: %2 that of each of the four radials, each as screen readers read the figure ("1.597 feet",
//: "1.677 feet").
const char* const NewsBoth = QT_TRANSLATE_NOOP("calculator::Form1", "Length A %1, each radial %2");

// The lengths as they are written out for the clipboard, in one unit, each a whole text: both on
// one line, length A alone (the dipole, whose radial row is hidden), and one length with its
// tape-measure reading. The figures are those the window shows, always with three decimals.
struct WrittenLengths {
    const char* both;
    const char* lengthA;
    const char* withReading;
};
const WrittenLengths WrittenInFeet{
    //: Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of
    //: each radial, as the window shows them ("1.597", "1.677"); "ft" is the foot's abbreviation.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length A %1 ft, length B-D %2 ft"),
    //: Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it
    //: ("3.194"); "ft" is the foot's abbreviation.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length A %1 ft"),
    //: Copied by the menu entry "Copy with the tape-measure reading" of a length in feet: %1 the
    //: length as the window shows it ("1.597"), %2 its tape-measure reading ("1 ft 7 3/16 in ·
    //: 48.7 cm").
    QT_TRANSLATE_NOOP("calculator::Form1", "%1 ft (%2)")};
const WrittenLengths WrittenInInches{
    //: Copied by Ctrl+C, one line to paste into a log or a message: %1 is length A, %2 that of
    //: each radial, as the window shows them ("19.165", "20.123"); "in" is the inch's abbreviation.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length A %1 in, length B-D %2 in"),
    //: Copied by Ctrl+C for the dipole, which has no radials: %1 is length A as the window shows it
    //: ("38.329"); "in" is the inch's abbreviation.
    QT_TRANSLATE_NOOP("calculator::Form1", "Length A %1 in"),
    //: Copied by the menu entry "Copy with the tape-measure reading" of a length in inches: %1
    //: the length as the window shows it ("19.165"), %2 its tape-measure reading ("1 ft 7 3/16
    //: in · 48.7 cm").
    QT_TRANSLATE_NOOP("calculator::Form1", "%1 in (%2)")};

const WrittenLengths& writtenLengths(LengthUnit unit) {
    return unit == LengthUnit::Inches ? WrittenInInches : WrittenInFeet;
}

const SpokenLengths& spokenLengths(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Feet:
        return SpokenInFeet;
    case LengthUnit::Inches:
        return SpokenInInches;
    }
    return SpokenInFeet;
}

// The whole part of a figure on show, which counts the unit said after it.
int wholePart(const QString& figure, const QLocale& locale) {
    const std::optional<double> value = numbers::textToNumber(figure, locale);
    return value && *value >= 0 && *value < 1e9 ? static_cast<int>(*value) : 0;
}

// Each caption and the unit after it read as one phrase, on one baseline, on either window.
template <typename Window, typename Handles> void alignUnitsWithCaptions(const Window& window, const Handles& handles) {
    toolkit::alignBaselines(handles.captionA.in(window), handles.unitA.in(window));
    toolkit::alignBaselines(handles.radialCaption.in(window), handles.unitBD.in(window));
}

template <typename Window, typename Handles>
void setUnitWords(const Window& window, const Handles& handles, const QString& word) {
    handles.unitA.in(window).setCaption(word);
    handles.unitBD.in(window).setCaption(word);
    alignUnitsWithCaptions(window, handles);
}

} // namespace

Form1::Form1(const QLocale& locale)
    : toolkit::Form(sheet::WindowCaption, toolkit::WindowOrange, Form1WidthTwips, Form1HeightTwips,
                    form1Layout(), "calculator::Form1"),
      locale_(locale) {
    setObjectName(QStringLiteral("Form1"));
    move(toolkit::twipsToPixels(780), toolkit::twipsToPixels(450));
    bind(Controls.calculate.in(*this), tr("Calculate"), &Form1::Command1_Click);
    bind(Controls.print.in(*this), tr("Print"), &Form1::Command2_Click);
    bind(Controls.exit.in(*this), tr("Exit"), &Form1::Command3_Click);
    bind(Controls.dipole.in(*this), tr("Dipole"), &Form1::Dipole_Click);
    bind(Controls.quarterWave.in(*this), tr("Quarter Wave"), &Form1::Quarter_Click);
    bind(Controls.feet.in(*this), tr("Calculate in Feet"), &Form1::Option1_Click);
    bind(Controls.inches.in(*this), tr("Calculate in Inches"), &Form1::Option2_Click);
    // Enter in the frequency box presses Calculate.
    connect(&Controls.frequency.in(*this), &QLineEdit::returnPressed, &Controls.calculate.in(*this),
            &QPushButton::click);
    Controls.frequency.in(*this).setFocus();
    alignUnitsWithCaptions(*this, Controls);

    // The figures can be selected, and copied from their menu; the desktop's keys for quitting and
    // printing press Exit and Print, and its copy key copies the lengths on show.
    for (toolkit::Label* value : {&Controls.lengthA.in(*this), &Controls.lengthBD.in(*this)}) {
        value->installEventFilter(this);
        value->setSelectable(true);
    }
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, &Controls.exit.in(*this),
            &QPushButton::click);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, &Controls.print.in(*this),
            &QPushButton::click);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, [this] {
        const QString line = figuresLine();
        if (!line.isEmpty())
            QGuiApplication::clipboard()->setText(line);
    });
    const std::pair<QWidget*, const char*> names[] = {
        {&Controls.frequency.in(*this), QT_TR_NOOP("Frequency in megahertz")},
        {&Controls.calculate.in(*this), QT_TR_NOOP("Calculate")},
        {&Controls.print.in(*this), QT_TR_NOOP("Print the cutting sheet")},
        {&Controls.exit.in(*this), QT_TR_NOOP("Exit")},
        {&Controls.feet.in(*this), QT_TR_NOOP("Lengths in decimal feet")},
        {&Controls.inches.in(*this), QT_TR_NOOP("Lengths in decimal inches")},
        {&Controls.quarterWave.in(*this), QT_TR_NOOP("Quarter-wave antenna with radials")},
        {&Controls.dipole.in(*this), QT_TR_NOOP("Dipole antenna")},
        {&Controls.diagram.in(*this), QT_TR_NOOP("Antenna diagram")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(tr(name));
    Controls.diagram.in(*this).setAccessibleDescription(tr(NoDiagram)); // until one loads
    describeForScreenReaders();
}

// Each name and description is put only when it changes, so a screen reader hears news only. All
// of it follows from the state: the unit from UnitFactor, the antenna type and whether the radial
// row shows from WaveFactor.
void Form1::describeForScreenReaders() {
    auto name = [](QWidget& widget, const QString& text) {
        if (widget.accessibleName() != text)
            widget.setAccessibleName(text);
    };
    auto describe = [](QWidget& widget, const QString& text) {
        if (widget.accessibleDescription() != text)
            widget.setAccessibleDescription(text);
    };
    const SpokenLengths& spoken = spokenLengths(lengthUnit());
    name(Controls.lengthA.in(*this), tr(spoken.nameA));
    name(Controls.lengthBD.in(*this), tr(spoken.nameBD));
    // A figure is read with its unit, and its tape-measure reading is its description; a figure
    // that no eye can see is not read either.
    for (const bool radials : {false, true}) {
        toolkit::Label& value = (radials ? Controls.lengthBD : Controls.lengthA).in(*this);
        const bool shown = !value.caption().isEmpty() && (!radials || radialsShown());
        value.setReading(shown ? spokenLength(value.caption()) : QStringLiteral(""));
        describe(value, spokenTapeReading(radials));
    }
    // The antenna type buttons are the two choices of one setting: the one of the type chosen is
    // pressed.
    Controls.quarterWave.in(*this).setChosen(antenna() == Antenna::QuarterWave);
    Controls.dipole.in(*this).setChosen(antenna() == Antenna::Dipole);
}

// The refusal, and below it, for a frequency typed with the other decimal mark, the same number
// as this locale writes it.
QString Form1::rejectionPrompt(const QString& frequency) const {
    const std::optional<numbers::FrequencyHint> hint = numbers::frequencyHint(frequency, ZeroText, locale_);
    if (!hint)
        return tr(RejectionPrompt);
    QString second;
    switch (hint->kind) {
    case numbers::FrequencyHint::Kind::OtherDecimalMark:
        second = tr(DecimalMarkHint).arg(hint->number);
        break;
    case numbers::FrequencyHint::Kind::DigitGrouping:
        second = tr(DigitGroupingHint).arg(hint->number, tr(QuotedMark).arg(locale_.decimalPoint()));
        break;
    case numbers::FrequencyHint::Kind::FullWidth:
        second = tr(FullWidthHint).arg(hint->number);
        break;
    }
    return tr(RejectionPrompt) + u'\n' + second;
}

std::optional<double> Form1::feetOnShow(bool radials) const {
    const toolkit::Label& value = (radials ? Controls.lengthBD : Controls.lengthA).in(*this);
    if (value.caption().isEmpty() || (radials && !radialsShown()))
        return std::nullopt;
    // The figures on show are those of the frequency Calculate last accepted, in this wave mode.
    return numbers::lengthFor(LastInput, 1, WaveFactor, radials, locale_);
}

QString Form1::tapeReading(bool radials) const {
    const std::optional<double> feet = feetOnShow(radials);
    return feet ? numbers::tapeMeasure(*feet, locale_) : QString();
}

QString Form1::spokenTapeReading(bool radials) const {
    const std::optional<double> feet = feetOnShow(radials);
    return feet ? numbers::spokenTapeMeasure(*feet, locale_) : QString();
}

// A figure on show with its unit, as screen readers get it: written as the language writes a
// number, with its leading zero, and its unit counted by its own whole part.
QString Form1::spokenLength(const QString& figure) const {
    return tr(spokenLengths(lengthUnit()).reading, nullptr, wholePart(figure, locale_))
        .arg(numbers::spokenFigure(figure, locale_));
}

bool Form1::figuresShown() const {
    return !Controls.lengthA.in(*this).caption().isEmpty() ||
           !Controls.lengthBD.in(*this).caption().isEmpty();
}

// The lengths on show, in the order the window shows them, each with its unit: "Length A 1.597
// feet, each radial 1.677 feet"; the radials only while their row is on show.
QString Form1::figuresNews() const {
    const QString valueA = spokenLength(Controls.lengthA.in(*this).caption());
    if (!radialsShown())
        return tr(NewsA).arg(valueA);
    return tr(NewsBoth).arg(valueA, spokenLength(Controls.lengthBD.in(*this).caption()));
}

QString Form1::figuresLine() const {
    const WrittenLengths& written = writtenLengths(lengthUnit());
    const QString valueA = Controls.lengthA.in(*this).caption();
    if (valueA.isEmpty())
        return QString();
    if (!radialsShown())
        return tr(written.lengthA).arg(valueA);
    return tr(written.both).arg(valueA, Controls.lengthBD.in(*this).caption());
}

// A figure's menu: the figure as it is shown, or with its unit and its tape-measure reading.
void Form1::figureMenu(toolkit::Label& value, const QPoint& where) {
    if (!value.canSelect())
        return;
    value.select();
    const bool radials = &value == &Controls.lengthBD.in(*this);
    QMenu menu(this);
    //: The first entry of a length's menu (a right click on the figure): copies the figure as shown.
    const QAction* copy = menu.addAction(tr("Copy"));
    //: The second entry of a length's menu: copies the figure with its unit and what a tape measure
    //: reads for it ("1.597 ft (1 ft 7 3/16 in · 48.7 cm)").
    QAction* withReading = menu.addAction(tr("Copy with the tape-measure reading"));
    withReading->setEnabled(!tapeReading(radials).isEmpty());
    const QAction* chosen = menu.exec(where);
    if (chosen == copy)
        QGuiApplication::clipboard()->setText(value.caption());
    else if (chosen == withReading && chosen != nullptr)
        QGuiApplication::clipboard()->setText(
            tr(writtenLengths(lengthUnit()).withReading).arg(value.caption(), tapeReading(radials)));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        figureMenu(*static_cast<toolkit::Label*>(watched),
                   static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::ToolTip)
        return toolkit::Form::eventFilter(watched, event);
    const bool radials = watched == &Controls.lengthBD.in(*this);
    const QString reading = tapeReading(radials);
    if (reading.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), reading,
                           static_cast<QWidget*>(watched));
    return true;
}

void Form1::bind(QAbstractButton& clickable, const QString& command, void (Form1::*handler)()) {
    connect(&clickable, &QAbstractButton::clicked, this, [this, command, handler] {
        toolkit::runHandler(command, [this, handler] { (this->*handler)(); });
        if (!isUnloaded())
            describeForScreenReaders();
    });
}

// Calculate runs in resume-next mode: a step that fails is skipped and the next one runs; a
// failing decision takes the path it guards.
void Form1::Command1_Click() {
    toolkit::TextBox& frequencyBox = Controls.frequency.in(*this);
    toolkit::Label& valueA = Controls.lengthA.in(*this);
    toolkit::Label& valueBD = Controls.lengthBD.in(*this);
    const QString frequency = frequencyBox.text();

    bool sameInput = true;
    resumeNext([&] { sameInput = numbers::compareCodeUnits(frequency, LastInput) == 0; });
    if (sameInput) {
        const bool hadFigures = figuresShown();
        resumeNext([&] { valueA.setCaption(QString()); });
        resumeNext([&] { valueBD.setCaption(QString()); });
        resumeNext([&] { frequencyBox.setText(QString()); });
        resumeNext([&] { LastInput = Markers.sameInput.toString(); });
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
        resumeNext([&] { toolkit::MsgBox(rejectionPrompt(frequency)); });
        resumeNext([&] { valueA.setCaption(QString()); });
        resumeNext([&] { valueBD.setCaption(QString()); });
        resumeNext([&] { frequencyBox.setText(QString()); });
        return;
    }

    resumeNext([&] { LastInput = frequency; });
    resumeNext([&] { Fields.frequency.in(Form2::instance()).setText(frequency); });
    resumeNext([&] { valueA.setCaption(*textA); });
    resumeNext([&] { valueA.setCaption(numbers::formatLength(valueA.caption(), locale_)); });
    resumeNext([&] { valueBD.setCaption(*textBD); });
    resumeNext([&] { valueBD.setCaption(numbers::formatLength(valueBD.caption(), locale_)); });
    resumeNext([&] {
        Fields.lengthA.in(Form2::instance()).setCaption(numbers::formatLength(valueA.caption(), locale_));
    });
    resumeNext([&] {
        Fields.lengthBD.in(Form2::instance()).setCaption(numbers::formatLength(valueBD.caption(), locale_));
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

// What an antenna type button does: colours its own button and the other one, sets WaveFactor and
// LastInput, paints the radial row and loads the diagram.
struct AntennaType {
    Form1Control<toolkit::CommandButton> pressed, other;
    qint16 waveFactor = 0;
    QStringView marker;
    toolkit::ColourValue radialFore = 0, radialBack = 0;
    const QString& picture;
    const char* diagram = nullptr; // what the picture shows, looked up in the catalogue
};
namespace {

const AntennaType DipoleType{Controls.dipole, Controls.quarterWave,  2,
                             Markers.dipole,  toolkit::WindowOrange, toolkit::WindowOrange,
                             DipolePicture,   DipoleDiagram};
const AntennaType QuarterWaveType{Controls.quarterWave, Controls.dipole,     1,
                                  Markers.quarterWave,  toolkit::ButtonText, toolkit::ButtonFace,
                                  QuarterWavePicture,   QuarterWaveDiagram};

} // namespace

struct Unit {
    qint16 unitFactor = 0;
    const char* word = nullptr;
    const char* note = nullptr;      // the end of the sheet's units note
    const char* wholeNote = nullptr; // that note as one sentence, for a language that words it so
    QStringView marker;
};
namespace {

// The words are looked up in the catalogue when they are put: the unit word under this window's
// name, the note under the sheet's, where the table holds its start value.
const Unit Feet{1, QT_TRANSLATE_NOOP("calculator::Form1", "Feet"),
                QT_TRANSLATE_NOOP("sheet::Form2", " a foot not 12 inches"),
                //: The note at the foot of the printed sheet while the lengths are in decimal feet, as
                //: one sentence of its own on one line, in place of the two labels the English
                //: sets: that the digits after the decimal mark are tenths of a foot, not inches
                //: (1.597 is not 1 foot 5.97 inches).
                QT_TRANSLATE_NOOP("sheet::Form2", "Remember: the decimals are tenths of a foot, not inches."),
                Markers.feet};
const Unit Inches{12,
                  //: The unit word after the captions "Length of Radial A in" and "... B-D in", on the
                  //: window and the printed sheet, as the unit stands after "in".
                  QT_TRANSLATE_NOOP("calculator::Form1", "Inches"),
                  //: A label of its own: the end of the sentence "Please remember the calculations
                  //: are in 1/10 (one Tenth) of", on the same line right after it, while the unit is inches.
                  QT_TRANSLATE_NOOP("sheet::Form2", "an inch Not 1/32 of an inch."),
                  //: The note at the foot of the printed sheet while the lengths are in decimal inches,
                  //: as one sentence of its own on one line: that the digits after the decimal mark are
                  //: tenths of an inch, not the 32nds of an inch a tape measure marks.
                  QT_TRANSLATE_NOOP("sheet::Form2",
                                    "Remember: the decimals are tenths of an inch, not 32nds of an inch."),
                  Markers.inches};

} // namespace

// Before start-up, while both factors are still 0, the window shows what its layout table holds:
// the quarter wave, in feet.
Antenna Form1::antenna() const {
    return WaveFactor == DipoleType.waveFactor ? Antenna::Dipole : Antenna::QuarterWave;
}

LengthUnit Form1::lengthUnit() const {
    return UnitFactor == Inches.unitFactor ? LengthUnit::Inches : LengthUnit::Feet;
}

bool Form1::radialsShown() const {
    return antenna() == Antenna::QuarterWave;
}

// The antenna type buttons. Changing the type also empties the sheet's two lengths, at the step
// that empties this window's: a sheet must never show a length beside the other type's diagram.
void Form1::selectAntennaType(const AntennaType& type) {
    Form2& sheet = Form2::instance();
    const bool hadFigures = figuresShown();
    type.pressed.in(*this).setBackColor(toolkit::SelectedGreen);
    type.other.in(*this).setBackColor(toolkit::UnselectedGrey);
    WaveFactor = type.waveFactor;
    Controls.lengthA.in(*this).setCaption(QString());
    Fields.lengthA.in(sheet).setCaption(QString());
    Controls.lengthBD.in(*this).setCaption(QString());
    Fields.lengthBD.in(sheet).setCaption(QString());
    LastInput = type.marker.toString();
    paintRadialRow(*this, Controls, type.radialFore, type.radialBack);
    paintRadialRow(sheet, Fields, type.radialFore, type.radialBack);
    toolkit::PictureBox& shownDiagram = Controls.diagram.in(*this);
    toolkit::PictureBox& printedDiagram = Fields.diagram.in(sheet);
    // A diagram that fails to load leaves the boxes it was meant for empty, so that neither window
    // pairs this type with the other type's drawing; the failure then goes on to be reported.
    try {
        shownDiagram.setPicture(toolkit::LoadPicture(type.picture, devicePixelRatioF()));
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
    setUnitWords(*this, Controls, tr(unit.word));
    setUnitWords(sheet, Fields, tr(unit.word));
    sheet.setUnitsNote(unit.note, unit.wholeNote);
    Controls.lengthA.in(*this).setCaption(QString());
    Fields.lengthA.in(sheet).setCaption(QString());
    Controls.lengthBD.in(*this).setCaption(QString());
    Fields.lengthBD.in(sheet).setCaption(QString());
    LastInput = unit.marker.toString();
    if (hadFigures)
        toolkit::announce(*this, tr(FiguresClearedNews));
}

void Form1::Form_Load() {
    UnitFactor = 1;
    ZeroText = QStringLiteral("0");
    LastInput = Markers.atStart.toString();
    WaveFactor = 1;
    Controls.dipole.in(*this).setBackColor(toolkit::UnselectedGrey);
    Controls.quarterWave.in(*this).setBackColor(toolkit::SelectedGreen);
    Controls.diagram.in(*this).setPicture(toolkit::LoadPicture(QuarterWavePicture, devicePixelRatioF()));
    Controls.diagram.in(*this).setAccessibleDescription(tr(QuarterWaveDiagram));
    Form2& sheet = Form2::instance();
    sheet.setUnitsNote(Feet.note, Feet.wholeNote);
    Fields.diagram.in(sheet).setPicture(toolkit::LoadPicture(QuarterWavePicture));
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
