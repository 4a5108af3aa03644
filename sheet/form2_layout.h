#pragma once
// The cutting sheet's layout: its size on paper, its table of controls, a row per control
// (form2_layout.cpp), and the controls the code writes into, each by what it holds. The table's
// names (Label3, Text1) are the ids the sheet is built with and that the tests know the controls
// by; the code reaches a control only through its handle here.

#include "toolkit/forms.h"

#include <span>

namespace sheet {

class Form2;

std::span<const toolkit::ControlSpec> form2Layout();

inline constexpr int Form2WidthTwips = 11880; // 8.25 inches
inline constexpr int Form2HeightTwips = 8490; // about 5.9 inches

template <typename Control> using Field = toolkit::Handle<Form2, Control>;

// The length rows' handles are named as the calculator's (calculator/form1_layout.h), so that one
// function paints or fills a row on either window.
struct Form2Fields {
    Field<toolkit::TextBox> frequency;       // the frequency, as it was typed
    Field<toolkit::Label> lengthA, lengthBD; // the two lengths
    Field<toolkit::Label> captionA;          // length A's caption
    Field<toolkit::Label> radialCaption;     // the radial row's caption, hidden with it
    Field<toolkit::Label> unitA, unitBD;     // the unit word beside each length
    Field<toolkit::Label> unitsNoteStart;    // the start of the note on the units the lengths are in
    Field<toolkit::Label> unitsNote;         // the end of that note
    Field<toolkit::Label> comments;          // the line asking for comments, ending in the address
    Field<toolkit::PictureBox> diagram;      // the antenna's picture
    Field<toolkit::Image> fractions;         // the built-in table of eighths in decimals
    Field<toolkit::Image> ruler;             // the built-in close-up of a rule in tenths
};
inline constexpr Form2Fields Fields{
    .frequency{u"Text1"},
    .lengthA{u"Label3"},
    .lengthBD{u"Label4"},
    .captionA{u"Label5"},
    .radialCaption{u"Label6"},
    .unitA{u"Label1"},
    .unitBD{u"Label12"},
    .unitsNoteStart{u"Label8"},
    .unitsNote{u"Label13"},
    .comments{u"Label10"},
    .diagram{u"Picture1"},
    .fractions{u"Image3"},
    .ruler{u"Image2"},
};

} // namespace sheet
