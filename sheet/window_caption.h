#pragma once
// The caption both windows bear, the calculator's and the cutting sheet's; the print job bears it
// too. It stands here, in the lower of the two windows' layers, so that both reach it.

#include <QString>

namespace sheet {

inline const QString WindowCaption = QStringLiteral("Velcario");

} // namespace sheet
