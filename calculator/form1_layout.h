#pragma once
// The calculator window's layout: its size, its table of controls, a row per control
// (form1_layout.cpp), and the controls its code reads or writes, each by what it is for. The
// table's names (Label3, Command1) are the ids the window is built with and that screen readers
// and tests know the controls by; the code reaches a control only through its handle here.

#include "toolkit/forms.h"

#include <span>

namespace calculator {

class Form1;

std::span<const toolkit::ControlSpec> form1Layout();

inline constexpr int Form1WidthTwips = 10815;
inline constexpr int Form1HeightTwips = 7995;

template <typename Control> using Form1Control = toolkit::Handle<Form1, Control>;

// The length rows' handles are named as the sheet's (sheet/form2_layout.h), so that one function
// paints or fills a row on either window.
struct Form1Controls {
    Form1Control<toolkit::TextBox> frequency;
    Form1Control<toolkit::CommandButton> calculate, print, exit;
    Form1Control<toolkit::CommandButton> quarterWave, dipole; // the antenna type buttons
    Form1Control<toolkit::OptionButton> feet, inches;         // the unit options
    Form1Control<toolkit::Label> lengthA, lengthBD;           // the two lengths
    Form1Control<toolkit::Label> captionA;                    // length A's caption
    Form1Control<toolkit::Label> radialCaption;               // the radial row's caption, hidden with it
    Form1Control<toolkit::Label> unitA, unitBD;               // the unit word beside each length
    Form1Control<toolkit::PictureBox> diagram;                // the antenna's picture
};
inline constexpr Form1Controls Controls{
    .frequency{u"Text1"},
    .calculate{u"Command1"},
    .print{u"Command2"},
    .exit{u"Command3"},
    .quarterWave{u"Quarter"},
    .dipole{u"Dipole"},
    .feet{u"Option1"},
    .inches{u"Option2"},
    .lengthA{u"Label3"},
    .lengthBD{u"Label4"},
    .captionA{u"Label5"},
    .radialCaption{u"Label6"},
    .unitA{u"Label8"},
    .unitBD{u"Label9"},
    .diagram{u"Picture1"},
};

} // namespace calculator
