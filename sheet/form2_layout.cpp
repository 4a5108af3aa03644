#include "sheet/form2_layout.h"

#include "sheet/settings.h"

#include <array>

namespace sheet {

namespace {

using toolkit::Align;
using toolkit::ButtonFace;
using toolkit::Kind;
using toolkit::Standard;
using toolkit::WindowOrange;

// clang-format off
constexpr std::array<toolkit::ControlSpec, 17> Layout{{
//   name        kind              caption or picture                                                   left   top  width height  pt    back colour   align          tab
    {u"Picture1", Kind::PictureBox, u"",                                                                  5640,  840, 6135, 5895,  0,   Standard,     Align::None,   14},
    {u"Text1",    Kind::TextBox,    u"",                                                                  1440,  840, 2895,  615, 24,   Standard,     Align::Centre,  0},
//: A label of its own: the end of the sentence "Please remember the calculations are in 1/10 (one
//: Tenth) of", on the same line right after it, while the unit is feet; short, it has little room.
    {u"Label13",  Kind::Label,      LAYOUT_TEXT("sheet::Form2", " a foot not 12 inches"),                 7080, 6960, 3495,  255, 12,   WindowOrange, Align::Left,   13},
//: The unit word after "Length of Radial B-D in" on the printed sheet, as after "in".
    {u"Label12",  Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Feet"),                                  3960, 3240, 1215,  375, 18,   ButtonFace,   Align::Left,   12},
//: The unit word after "Length of Radial A in" on the printed sheet, as after "in".
    {u"Label1",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Feet"),                                  3960, 1680, 1095,  375, 18,   ButtonFace,   Align::Left,   11},
    {u"Label11",  Kind::Label,      LAYOUT_TEXT("sheet::Form2", "  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected."),
                                                                                                          1560, 7680, 8055,  375, 12,   WindowOrange, Align::Left,   10},
    {u"Label10",  Kind::Label,      u"Comments please E-Mail " ZELTROP_AUTHOR_EMAIL,                      3240, 8280, 4935,  375, 12,   WindowOrange, Align::Left,    9},
    {u"Label9",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can't add."),
                                                                                                           600, 7320,10335,  375, 12,   WindowOrange, Align::Left,    8},
    {u"Image3",   Kind::Image,      u":/builtin/fractions.bmp",                                           1200, 5160,  990, 1590,  0,   Standard,     Align::None,   -1},
//: The start of a sentence that a second text ends on the same line: " a foot not 12 inches"
//: (feet) or "an inch Not 1/32 of an inch." (inches).
    {u"Label8",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Please remember the calculations are in 1/10 (one Tenth) of "), 600, 6960, 6495,  375, 12,   WindowOrange, Align::Left,    7},
    {u"Image2",   Kind::Image,      u":/builtin/ruler.gif",                                               2640, 5640, 2175,  945,  0,   Standard,     Align::None,   -1, false, true},
//: The credit line of the printed sheet; Quorvin is the author's name.
    {u"Label7",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Program By Quorvin"),                    6480,  120, 3495,  495, 18,   WindowOrange, Align::Centre,  6},
//: The heading of the printed sheet, above the frequency; about 18 letters fit.
    {u"Label2",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Frequency in Mhz"),                      1200,  120, 3375,  495, 18,   ButtonFace,   Align::Centre,  5},
    {u"Label3",   Kind::Label,      u"",                                                                  1800, 2280, 2175,  615, 24,   ButtonFace,   Align::Centre,  4},
    {u"Label4",   Kind::Label,      u"",                                                                  1800, 3840, 2175,  615, 24,   ButtonFace,   Align::Centre,  3},
//: The caption of length A on the printed sheet, for both antenna types: the radiator of the
//: quarter wave, and for the dipole the whole wire, tip to tip. Name no part that is only one of
//: the two (a leg, a whip). The unit word follows it, as after "in".
    {u"Label5",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Lenth of Radial A in "),                  600, 1680, 3375,  375, 18,   ButtonFace,   Align::Centre,  2},
//: The caption of length B-D, each radial, on the printed sheet. The unit word follows it.
    {u"Label6",   Kind::Label,      LAYOUT_TEXT("sheet::Form2", "Lenth of Radial B-D in "),                360, 3240, 3615,  375, 18,   ButtonFace,   Align::Centre,  1},
}};
// clang-format on

// Every handle is a row of the table, of its kind.
constexpr bool holdsEveryHandle() {
    const Form2Fields& f = Fields;
    return isRowOf(f.frequency, Layout) && isRowOf(f.lengthA, Layout) && isRowOf(f.lengthBD, Layout) &&
           isRowOf(f.captionA, Layout) && isRowOf(f.radialCaption, Layout) && isRowOf(f.unitA, Layout) && isRowOf(f.unitBD, Layout) &&
           isRowOf(f.unitsNoteStart, Layout) && isRowOf(f.unitsNote, Layout) && isRowOf(f.comments, Layout) && isRowOf(f.diagram, Layout) &&
           isRowOf(f.fractions, Layout) && isRowOf(f.ruler, Layout);
}
static_assert(holdsEveryHandle(), "a handle of the sheet names no row of its kind");

} // namespace

std::span<const toolkit::ControlSpec> form2Layout() {
    return Layout;
}

} // namespace sheet
