#include "toolkit/page_drawing.h"

#include "toolkit/print_reasons.h"

#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <algorithm>

namespace toolkit {

QRectF placeOnPaper(const QSizeF& sheet, const QSizeF& paper, const QMarginsF& unprintable) {
    // The sheet stays centred on the paper, so the wider of each pair of margins bounds it; the
    // print filters may also turn the page either way, which this leaves alike.
    const double across = std::max(unprintable.left(), unprintable.right());
    const double down = std::max(unprintable.top(), unprintable.bottom());
    const QSizeF room(std::max(paper.width() - 2 * across, 0.0), std::max(paper.height() - 2 * down, 0.0));
    double scale = 1.0;
    if (sheet.width() > room.width() || sheet.height() > room.height())
        scale = std::min(room.width() / sheet.width(), room.height() / sheet.height());
    const QSizeF placed = sheet * scale;
    return {QPointF((paper.width() - placed.width()) / 2.0, (paper.height() - placed.height()) / 2.0),
            placed};
}

void PrintForm(QWidget& form, QPdfWriter& pdf) {
    PrintForm(form, pdf, QMarginsF());
}

void PrintForm(QWidget& form, QPdfWriter& pdf, const QMarginsF& unprintable) {
    // A PDF writer, unlike a QPrinter, gets the widgets drawn straight onto it: text and lines as
    // text and lines, pictures at their own resolution.
    const bool wide = form.width() >= form.height();
    pdf.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(form.windowTitle());
    pdf.setCreator(program());

    QPainter painter;
    if (!painter.begin(&pdf))
        throw PageFailure(PageReason::NotStarted);
    // One pixel of the window is 1/96 inch on paper, whatever the page's resolution, unless the
    // paper's printable area is smaller than the window: then it is shrunk to fit.
    const double dots = pdf.resolution() / 72.0;
    const QMarginsF margins =
        (wide ? QMarginsF(unprintable.top(), unprintable.left(), unprintable.bottom(), unprintable.right())
              : unprintable) *
        dots;
    const double scale = pdf.resolution() / 96.0;
    const QRectF paper = pdf.pageLayout().fullRectPixels(pdf.resolution());
    const QRectF sheet =
        placeOnPaper(QSizeF(form.width() * scale, form.height() * scale), paper.size(), margins);
    painter.translate(sheet.topLeft());
    painter.scale(sheet.width() / form.width(), sheet.height() / form.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    form.ensurePolished();
    form.render(&painter, QPoint(), QRegion(0, 0, form.width(), form.height()),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end())
        throw PageFailure(PageReason::NotFinished);
}

} // namespace toolkit
