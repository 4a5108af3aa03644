#include "calculator/form1_layout.h"

#include <array>

namespace calculator {

namespace {

using toolkit::Align;
using toolkit::ButtonFace;
using toolkit::Kind;
using toolkit::Standard;
using toolkit::WindowOrange;

// clang-format off
constexpr std::array<toolkit::ControlSpec, 18> Layout{{
//   name        kind                   caption                                                        left   top  width height   pt    back colour           align          tab  selected
    {u"Picture1", Kind::PictureBox,      u"",                                                          4920, 2040, 5895, 5775,  0,    Standard,             Align::None,   17},
//: The antenna type button of the dipole; short: about 12 letters fit.
    {u"Dipole",   Kind::GraphicalButton, LAYOUT_TEXT("calculator::Form1", "Dipole"),                   7920,  840, 1815,  495, 13.5,  toolkit::UnselectedGrey,   Align::Centre, 16},
//: The antenna type button of the quarter-wave antenna with radials; short: about 13 letters fit.
    {u"Quarter",  Kind::GraphicalButton, LAYOUT_TEXT("calculator::Form1", "Quarter Wave"),             5760,  840, 1935,  495, 13.5,  toolkit::SelectedGreen,    Align::Centre, 15},
//: The unit option: the lengths in decimal inches; about 18 letters fit.
    {u"Option2",  Kind::OptionButton,    LAYOUT_TEXT("calculator::Form1", "Calculate in Inches"),      1080, 3600, 2775,  375, 13.5,  Standard,             Align::Left,   14},
//: The unit option: the lengths in decimal feet; about 18 letters fit.
    {u"Option1",  Kind::OptionButton,    LAYOUT_TEXT("calculator::Form1", "Calculate in Feet"),        1080, 3120, 2775,  375, 13.5,  Standard,             Align::Left,   13, true},
//: The button that quits, after asking; short: about 8 letters fit.
    {u"Command3", Kind::StandardButton,  LAYOUT_TEXT("calculator::Form1", "Exit"),                      240, 6960, 1695,  615, 18,    Standard,             Align::Centre,  5},
    {u"Text1",    Kind::TextBox,         u"",                                                           960, 1680, 2895,  615, 24,    Standard,             Align::Centre,  0},
//: The button that prints the cutting sheet; short: about 10 letters fit.
    {u"Command2", Kind::StandardButton,  LAYOUT_TEXT("calculator::Form1", "Print"),                    2400, 6960, 2055,  615, 18,    Standard,             Align::Centre,  2},
//: The button that computes the lengths; short: about 11 letters fit.
    {u"Command1", Kind::StandardButton,  LAYOUT_TEXT("calculator::Form1", "Calculate"),                1320, 2400, 2295,  615, 18,    toolkit::White,            Align::Centre,  1},
//: The unit word after the caption "Length of Radial B-D in" (the text ends in "in"), as
//: the unit stands after "in"; the row is hidden for the dipole.
    {u"Label9",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Feet"),                     3720, 5520, 1095,  375, 18,    ButtonFace,           Align::Left,   12},
//: The unit word after the caption "Length of Radial A in" (the text ends in "in"), as the
//: unit stands after "in".
    {u"Label8",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Feet"),                     3600, 4080, 1095,  375, 18,    ButtonFace,           Align::Left,   11},
//: The credit line at the top right of the window; Quorvin is the author's name.
    {u"Label7",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Program By Quorvin"),       5880, 1440, 3495,  495, 18,    WindowOrange,         Align::Centre, 10},
//: The caption of length B-D: each of the four radials of the quarter-wave antenna (the row is
//: hidden for the dipole). The unit word ("feet", "inches") follows it, as after "in".
    {u"Label6",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Lenth of Radial B-D in "),   120, 5520, 3615,  375, 18,    ButtonFace,           Align::Centre,  9},
//: The caption of length A, which serves both antenna types: the radiator of the quarter wave,
//: and for the dipole the whole wire, tip to tip, both legs together. Name no part that is only
//: one of the two (a leg, a whip). The unit word ("feet", "inches") follows it, as after "in".
    {u"Label5",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Lenth of Radial A in"),      360, 4080, 3255,  375, 18,    ButtonFace,           Align::Centre,  8},
    {u"Label4",   Kind::Label,           u"",                                                          1440, 6000, 2175,  615, 24,    ButtonFace,           Align::Centre,  7},
    {u"Label3",   Kind::Label,           u"",                                                          1440, 4560, 2175,  615, 24,    ButtonFace,           Align::Centre,  6},
//: The heading above the frequency box; about 22 letters fit.
    {u"Label2",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Enter Frequency in Mhz"),    480, 1080, 4215,  495, 18,    ButtonFace,           Align::Centre,  4},
//: The instruction line across the top of the window.
    {u"Label1",   Kind::Label,           LAYOUT_TEXT("calculator::Form1", "Input Xmt Frequency you want then follow guide to cut antenna to your frequency"),
                                                                                                      120,  360,10455,  495, 13.5,  WindowOrange,         Align::Left,    3},
}};
// clang-format on

// Every handle is a row of the table, of its kind.
constexpr bool holdsEveryHandle() {
    const Form1Controls& c = Controls;
    return isRowOf(c.frequency, Layout) && isRowOf(c.calculate, Layout) && isRowOf(c.print, Layout) &&
           isRowOf(c.exit, Layout) && isRowOf(c.quarterWave, Layout) && isRowOf(c.dipole, Layout) &&
           isRowOf(c.feet, Layout) && isRowOf(c.inches, Layout) && isRowOf(c.lengthA, Layout) &&
           isRowOf(c.lengthBD, Layout) && isRowOf(c.captionA, Layout) && isRowOf(c.radialCaption, Layout) && isRowOf(c.unitA, Layout) &&
           isRowOf(c.unitBD, Layout) && isRowOf(c.diagram, Layout);
}
static_assert(holdsEveryHandle(), "a handle of the calculator names no row of its kind");

} // namespace

std::span<const toolkit::ControlSpec> form1Layout() {
    return Layout;
}

} // namespace calculator
