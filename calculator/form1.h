#pragma once
// The calculator window. It holds the whole state of the program in four variables and runs one
// handler per click: Calculate turns the frequency into the two lengths on both windows, the
// antenna type and unit buttons switch a factor and repaint both windows, Print sends the cutting
// sheet to the printer, Exit asks and closes every window. What the window shows and what screen
// readers hear of it are derived from those variables. Its layout, its size and the controls the
// handlers reach are in form1_layout.h.

#include "calculator/form1_layout.h"
#include "toolkit/forms.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

class QAbstractButton;
class QPoint;

namespace calculator {

struct AntennaType;
struct Unit;
enum class Antenna { QuarterWave, Dipole };
enum class LengthUnit { Feet, Inches };

// What LastInput holds where it holds no frequency that Calculate accepted: none is a text
// Calculate accepts, so the Calculate that follows computes afresh, unless the box holds the
// marker's very text, which is then the same input. Quarter Wave and Inches leave the same text,
// "-4": two names, one value, and nothing in LastInput tells which press left it.
struct LastInputMarkers {
    QStringView atStart;     // from start-up until the first Calculate
    QStringView sameInput;   // after a Calculate on the text accepted last, which clears the figures
    QStringView dipole;      // after Dipole
    QStringView quarterWave; // after Quarter Wave
    QStringView feet;        // after Calculate in Feet
    QStringView inches;      // after Calculate in Inches, the same text as quarterWave
};
inline constexpr LastInputMarkers Markers{u"0", u"-1", u"-5", u"-4", u"-3", u"-4"};

class Form1 : public toolkit::Form {
    Q_OBJECT
public:
    // Numbers are read and written in the given locale (the user's by default).
    explicit Form1(const QLocale& locale = QLocale());

    QString ZeroText;
    QString LastInput;
    qint16 UnitFactor = 0;
    qint16 WaveFactor = 0;

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Dipole_Click();
    void Quarter_Click();
    void Option1_Click();
    void Option2_Click();

    // What a tape measure reads for a length on show (A, or with radials B-D), for its tooltip;
    // empty while that length is empty or hidden.
    QString tapeReading(bool radials) const;
    // The same reading as screen readers get it, in words ("1 foot, 7 inches and 3 sixteenths of an inch, or
    // 48.7 centimetres").
    QString spokenTapeReading(bool radials) const;

    // The antenna type that WaveFactor stands for, and the unit that UnitFactor stands for.
    Antenna antenna() const;
    LengthUnit lengthUnit() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(QAbstractButton& clickable, const QString& command, void (Form1::*handler)());
    // Whether the radial row is on show.
    bool radialsShown() const;
    // The two antenna type buttons, and the two unit options, differ only in their values.
    void selectAntennaType(const AntennaType& type);
    void selectUnit(const Unit& unit);
    // Names and states for screen readers, brought up to date after every handler.
    void describeForScreenReaders();
    // Whether a length is on show, and what a screen reader says of the lengths on show.
    bool figuresShown() const;
    QString figuresNews() const;
    // The lengths on show on one line, each with its unit, as Ctrl+C copies them; empty while
    // there are none.
    QString figuresLine() const;
    void figureMenu(toolkit::Label& value, const QPoint& where);
    // A length on show in feet, where one is on show (A, or with radials B-D).
    std::optional<double> feetOnShow(bool radials) const;
    // A figure with its unit, as screen readers read it.
    QString spokenLength(const QString& figure) const;
    // The box's text for a frequency turned away.
    QString rejectionPrompt(const QString& frequency) const;

    QLocale locale_;
};

} // namespace calculator
