#pragma once
// The cutting sheet: a window that is never shown, only printed. It has no state and no handlers
// of its own; the calculator window writes the frequency, the lengths, the unit words, the row
// colours and the diagram into it, and Print puts whatever it holds on paper.

#include "toolkit/forms.h"

#include <span>

namespace sheet {

// The sheet's layout, a row per control, in twips.
std::span<const toolkit::ControlSpec> form2Layout();

// The caption of both windows, the calculator's and this one; the print job bears it.
inline const QString WindowCaption = QStringLiteral("Velcario");
inline constexpr int Form2WidthTwips = 11880; // 8.25 inches
inline constexpr int Form2HeightTwips = 8490; // about 5.9 inches

// The names of the fields the calculator fills in.
struct FieldNames {
    QString frequency;         // the frequency, as it was typed
    QString lengthA, lengthBD; // the two lengths
    QString radialCaption;     // the caption of the radial row, hidden with it
    QString unitA, unitBD;     // the unit word beside each length
    QString unitsNote;         // the end of the note on the units the lengths are in
    QString diagram;           // the antenna's picture
};
inline const FieldNames Fields{QStringLiteral("Text1"),   QStringLiteral("Label3"),
                               QStringLiteral("Label4"),  QStringLiteral("Label6"),
                               QStringLiteral("Label1"),  QStringLiteral("Label12"),
                               QStringLiteral("Label13"), QStringLiteral("Picture1")};

class Form2 : public toolkit::Form {
    Q_OBJECT
public:
    // The one sheet, created with its window hidden at first access.
    static Form2& instance();
    static bool exists();

private:
    Form2();
};

} // namespace sheet
