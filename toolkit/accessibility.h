// What screen readers are given: a label's name and its caption (or its reading) as text; a label
// painted in its own back colour, which no eye can read, is invisible to them too. A window is a
// frame titled by its caption, the diagram box an image, a message box an alert or, when it asks,
// a dialog. Labels announce each change of what they read.
#pragma once

#include <QString>

namespace toolkit {

class Label;

void installAccessibility();

// Tells screen readers that what a label reads changed from `before`; a label of a window that is
// not on show (the cutting sheet) has nothing to tell.
void announceTextChange(Label& label, const QString& before);

} // namespace toolkit
