#pragma once
// Colour values as the layouts give them: a 32-bit number that is either a plain colour &H00BBGGRR
// or, with bit 31 set, one of the desktop's system colours (&H800000nn), taken from Qt's palette.

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace toolkit {

using ColourValue = quint32;

inline constexpr ColourValue SelectedGreen = 0x0000FF00;  // the chosen antenna type
inline constexpr ColourValue UnselectedGrey = 0x00E0E0E0; // the other antenna type
inline constexpr ColourValue WindowOrange = 0x00427AF0;   // both windows' back colour
inline constexpr ColourValue White = 0x00FFFFFF;
inline constexpr ColourValue ButtonFace = 0x8000000F;
inline constexpr ColourValue ButtonText = 0x80000012;

constexpr bool isSystemColour(ColourValue value) {
    return (value & 0x80000000U) != 0;
}

// The palette role that stands for a system colour, or NColorRoles for a number we do not map.
QPalette::ColorRole systemColourRole(ColourValue value);

// The colour a value stands for; system colours are looked up in the given palette.
QColor toQColor(ColourValue value, const QPalette& palette);

} // namespace toolkit
