#pragma once
// The layouts ask for "MS Sans Serif", a face Linux desktops do not have. We draw it with
// Liberation Sans, which has Arial's metrics, found through fontconfig by name and loaded from
// Debian's fonts-liberation package when fontconfig does not know it. A caption that would still
// be wider than its control is set with its letters drawn closer together; a figure, such as a
// frequency or a length, that is wider still is set smaller.

#include <QFont>
#include <QString>

namespace toolkit {

inline const QString LayoutFace = QStringLiteral("MS Sans Serif");
inline const QString ScreenFace = QStringLiteral("Liberation Sans");

// Makes the layout face resolve to the screen face. Returns false when neither fontconfig nor the
// package's font file provides it (the program then runs with fontconfig's nearest face).
bool installLayoutFont();

// The layout face at a size in points, normal weight, as a pixel size so that the layout stays
// the same on every screen whatever its reported resolution.
QFont layoutFont(double points);

// The font to draw a caption with inside a given width: the font itself if the caption fits, or
// the same face with just as much tighter letter spacing as it needs (down to 85 %). Given a
// smallest pixel size, a caption that is still too wide is also set smaller, a pixel at a time,
// just enough to fit, but never below that size; the caller checks whether it then fits.
QFont fittedFont(const QFont& font, const QString& caption, int availableWidth, int smallestPixelSize = 0);

// Nothing is set smaller than the layouts' smallest text, 12 points (16 pixels): a figure too
// wide for its control at that size is cut at its end with an ellipsis instead.
inline constexpr int SmallestPixelSize = 16;

} // namespace toolkit
