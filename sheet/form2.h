#pragma once
// The cutting sheet: a window that is never shown, only printed. It has no state and no handlers
// of its own; the calculator window writes the frequency, the lengths, the unit words, the row
// colours and the diagram into it, and Print puts whatever it holds on paper.

#include "app/toolkit/forms.h"

#include <span>

namespace sheet {

// The sheet's layout, a row per control, in twips.
std::span<const toolkit::ControlSpec> form2Layout();

inline const QString Form2Caption = QStringLiteral("Velcario");
inline constexpr int Form2WidthTwips = 11880; // 8.25 inches
inline constexpr int Form2HeightTwips = 8490; // about 5.9 inches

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
