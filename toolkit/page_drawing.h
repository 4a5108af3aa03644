#pragma once
// Placing a window on paper: every control as it stands, drawn at the page's own resolution (text
// and lines stay sharp, pictures keep theirs), at the window's real size, centred on one page,
// turned to landscape for a wide window, and shrunk to fit paper whose printable area is smaller.
// Printing and saving as PDF both draw their page here.

#include "toolkit/reason.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

class QPdfWriter;
class QWidget;

namespace toolkit {

// Why a page could not be drawn (reason.h); neither gives a name.
enum class PageReason { NotStarted, NotFinished };
using PageFailure = Reasoned<PageReason>;

// The resolution of the page sent to the printer, in dots per inch.
inline constexpr int PrintResolution = 1200;

// The window drawn onto a PDF page that the caller has given its file, size and resolution.
// Throws PageFailure when the page cannot be started or finished.
void PrintForm(QWidget& form, QPdfWriter& pdf);
// The same on paper whose edges the printer cannot print on, by these margins of portrait paper,
// in points.
void PrintForm(QWidget& form, QPdfWriter& pdf, const QMarginsF& unprintable);

// Where a sheet goes on the paper: at its real size, centred, when it fits inside the printable
// area (the paper less the margins the printer cannot print on, all in one unit); else shrunk,
// proportions kept, to fit it, still centred.
QRectF placeOnPaper(const QSizeF& sheet, const QSizeF& paper, const QMarginsF& unprintable);

} // namespace toolkit
