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

// Contrast as WCAG 2.1 measures it: relative luminance from the linearised channels, and the
// ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, from 1 to 21.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& one, const QColor& other);

// What a text needs against what is drawn behind it, and an indicator (an option's dot, a focus
// ring) against what is around it.
inline constexpr double TextContrast = 4.5;
inline constexpr double IndicatorContrast = 3.0;

// The ink to draw over `back`: `ink` itself where it stands out from it by `needed`, otherwise
// black or white, whichever stands out more.
QColor legibleOn(const QColor& ink, const QColor& back, double needed);

// The colour a text of value `fore` is drawn in over value `back`. A text in a system colour over
// a fixed colour of the layout (the desktop's button text on the window's orange) is drawn in
// whichever colour can be read there, since the desktop chose its text colour for its own
// background; where both are system colours, or both fixed, the text is drawn as the values say,
// so a row painted out in the window's orange stays unseen.
QColor textColour(ColourValue fore, ColourValue back, const QPalette& palette);

} // namespace toolkit
