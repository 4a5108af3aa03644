#pragma once
// The windows' look on paper. On screen the style draws exactly as the one it wraps; on a page
// (a PDF or printer paint engine) it paints the text box's frame with opaque colours only: the
// frame's faint inner shadow is translucent, and a page that carries transparency is turned into
// one big picture by the print filters that make level-2 PostScript.

class QStyle;

namespace toolkit {

// A style that draws as `base` does (and owns it), opaque on paper.
QStyle* opaqueOnPaper(QStyle* base);

} // namespace toolkit
