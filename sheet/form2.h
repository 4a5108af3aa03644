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

private:
    Form2();
};

} // namespace sheet
