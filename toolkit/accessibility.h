// What screen readers are given: a label's name and its caption (or its reading) as text; a label
// painted in its own back colour, which no eye can read, is invisible to them too. A window is a
// frame titled by its caption, the diagram box an image, a message box an alert or, when it asks,
// a dialog. The controls themselves tell of each change (controls.cpp); this reads them.
#pragma once

namespace toolkit {

void installAccessibility();

} // namespace toolkit
