#pragma once
// The cutting sheet: a window that is never shown, only printed. It has no state and no handlers
// of its own; the calculator window writes the frequency, the lengths, the unit words, the row
// colours and the diagram into it, and Print puts whatever it holds on paper. Its layout, its size
// and the handles of the fields written into it are in form2_layout.h.

#include "sheet/form2_layout.h"
#include "toolkit/forms.h"

namespace sheet {

class Form2 : public toolkit::Form {
    Q_OBJECT
public:
    // The one sheet, created with its window hidden at first access.
    static Form2& instance();
    static bool exists();

    // The note on the units the lengths are in. The layout sets it as two labels on one line, a
    // start and an end (`end`, " a foot not 12 inches"); a language that words it as one sentence
    // of its own (`whole`, both looked up in the catalogue) has that sentence alone across the
    // whole line, at one baseline.
    void setUnitsNote(const char* end, const char* whole) const;

private:
    Form2();
};

} // namespace sheet
