#pragma once
// The calculator window. It holds the whole state of the program in four variables and runs one
// handler per click: Calculate turns the frequency into the two lengths on both windows, the
// antenna type and unit buttons switch a factor and repaint both windows, Print sends the cutting
// sheet to the printer, Exit asks and closes every window.

#include "toolkit/forms.h"

#include <QLocale>
#include <QString>

#include <span>

namespace calculator {

struct AntennaType;
struct Unit;

std::span<const toolkit::ControlSpec> form1Layout();

inline constexpr int Form1WidthTwips = 10815;
inline constexpr int Form1HeightTwips = 7995;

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

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(const QString& control, const QString& command, void (Form1::*handler)());
    // The two antenna type buttons, and the two unit options, differ only in their values.
    void selectAntennaType(const AntennaType& type);
    void selectUnit(const Unit& unit);
    // Names and states for screen readers, brought up to date after every handler.
    void describeForScreenReaders();
    // Whether a length is on show, and what a screen reader says of the lengths on show.
    bool figuresShown() const;
    QString figuresNews() const;

    QLocale locale_;
};

} // namespace calculator
