#pragma once
// The layouts ask for "MS Sans Serif", a face Linux desktops do not have. We draw it with
// Liberation Sans, which has Arial's metrics, found through fontconfig by name and loaded from
// Debian's fonts-liberation package when fontconfig does not know it. A caption that would still
// be wider than its control is set with its letters drawn closer together, never cut off.

#include <QFont>
#include <QString>

namespace tk {

inline const QString LayoutFace = QStringLiteral("MS Sans Serif");
inline const QString ScreenFace = QStringLiteral("Liberation Sans");

// Makes the layout face resolve to the screen face. Returns false when neither fontconfig nor the
// package's font file provides it (the program then runs with fontconfig's nearest face).
bool installLayoutFont();

// The layout face at a size in points, normal weight, as a pixel size so that the layout stays
// the same on every screen whatever its reported resolution.
QFont layoutFont(double points);

// The font to draw a caption with inside a given width: the font itself if the caption fits, or
// the same face with just as much tighter letter spacing as it needs (down to 85 %).
QFont fittedFont(const QFont& font, const QString& caption, int availableWidth);

} // namespace tk
