/*
 * Wraps a Qt style so that line edit frames drawn on a PDF page get their solid colours made
 * opaque first. The style draws with a painter on a substitute device, whose engine collects the
 * painter's state, mixes the colours with the backdrop and repeats the shapes on the page's own
 * painter. Other elements, and frames drawn on screen, go straight to the base style.
 */
#include "toolkit/paper_style.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

namespace toolkit {

namespace {

// A colour as it shows over the backdrop, made opaque.
QColor over(const QColor& colour, const QColor& backdrop, double opacity) {
    // The painter's opacity multiplies the colour's own alpha: black at alpha 0.5 and opacity 0.5
    // over white gives a = 0.25, so each channel comes out near 0.75.
    const double a = colour.alphaF() * opacity;
    if (a >= 1.0)
        return colour;
    auto mix = [a](double top, double bottom) { return top * a + bottom * (1.0 - a); };
    return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), backdrop.redF())),
                            static_cast<float>(mix(colour.greenF(), backdrop.greenF())),
                            static_cast<float>(mix(colour.blueF(), backdrop.blueF())));
}

// A paint engine that hands every shape to another painter, each plain colour made opaque
// over a backdrop: what a style draws over a known background, flattened on the way.
class OpaqueEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating missing ones, so transforms and opacity
    // arrive through updateState(). The target is held by reference and must outlive the engine.
    OpaqueEngine(QPainter& target, const QColor& backdrop)
        : QPaintEngine(AllFeatures), target_(target), backdrop_(backdrop) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts flagged dirty are read; the others keep their earlier values, so the members
    // together hold the whole state forward() needs.
    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags dirty = changed.state();
        if (dirty.testFlag(DirtyPen))
            pen_ = changed.pen();
        if (dirty.testFlag(DirtyBrush))
            brush_ = changed.brush();
        if (dirty.testFlag(DirtyBrushOrigin))
            brushOrigin_ = changed.brushOrigin();
        if (dirty.testFlag(DirtyTransform))
            transform_ = changed.transform();
        if (dirty.testFlag(DirtyHints))
            hints_ = changed.renderHints();
        if (dirty.testFlag(DirtyOpacity))
            opacity_ = changed.opacity();
    }

    void drawPath(const QPainterPath& path) override {
        forward([&] { target_.drawPath(path); });
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        forward([&] {
            if (mode == PolylineMode) {
                target_.setBrush(Qt::NoBrush);
                target_.drawPolyline(points, count);
            } else {
                target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            }
        });
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        forward([&] { target_.drawPixmap(rect, pixmap, source); });
    }

private:
    template <typename Draw> void forward(const Draw& draw) {
        target_.save();
        // Combined with the target's transform instead of replacing it, so the style's coordinates
        // keep the position and scale the page's painter has set.
        target_.setTransform(transform_, true);
        target_.setRenderHints(hints_);
        QPen pen = pen_;
        // Only a solid colour can be mixed ahead; gradients and textures keep their brush. Opacity
        // goes into the mix and is not set on the target, where it would count twice.
        if (pen.style() != Qt::NoPen && pen.brush().style() == Qt::SolidPattern)
            pen.setColor(over(pen.color(), backdrop_, opacity_));
        QBrush brush = brush_;
        if (brush.style() == Qt::SolidPattern)
            brush.setColor(over(brush.color(), backdrop_, opacity_));
        target_.setPen(pen);
        target_.setBrush(brush);
        target_.setBrushOrigin(brushOrigin_);
        draw();
        target_.restore();
    }

    QPainter& target_;
    QColor backdrop_;
    QPen pen_;
    QBrush brush_;
    QPointF brushOrigin_;
    QTransform transform_;
    QPainter::RenderHints hints_;
    double opacity_ = 1.0;
};

// The surface a style draws on when its drawing is to reach the page flattened: as large and as
// fine as the page it stands for.
class OpaqueDevice : public QPaintDevice {
public:
    // Needs an active painter, since its device is dereferenced; onPaper() establishes that before
    // drawPrimitive() builds one.
    OpaqueDevice(QPainter& target, const QColor& backdrop)
        : engine_(target, backdrop), page_(*target.device()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return page_.width();
        case PdmHeight:
            return page_.height();
        case PdmWidthMM:
            return page_.widthMM();
        case PdmHeightMM:
            return page_.heightMM();
        case PdmNumColors:
            return page_.colorCount();
        case PdmDepth:
            return page_.depth();
        case PdmDpiX:
            return page_.logicalDpiX();
        case PdmDpiY:
            return page_.logicalDpiY();
        case PdmPhysicalDpiX:
            return page_.physicalDpiX();
        case PdmPhysicalDpiY:
            return page_.physicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(page_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            // Metrics are integers, so the ratio is carried times a fixed factor: 1.5 times 65536
            // gives 98304, and the half survives.
            return qRound(page_.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable OpaqueEngine engine_;
    const QPaintDevice& page_;
};

// An inactive painter has no engine and counts as not on paper. So does one on an OpaqueDevice,
// whose engine reports User: a frame the base style sends back through this style is not flattened
// twice.
bool onPaper(const QPainter* painter) {
    const QPaintEngine* engine = painter != nullptr ? painter->paintEngine() : nullptr;
    return engine != nullptr && engine->type() == QPaintEngine::Pdf; // QPdfWriter and QPrinter alike
}

class OpaqueOnPaperStyle : public QProxyStyle {
public:
    explicit OpaqueOnPaperStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameLineEdit || option == nullptr || !onPaper(painter)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame stands over the text box's own background.
        OpaqueDevice flattened(*painter, option->palette.color(QPalette::Base));
        // Declared after the device so that it is destroyed first and ends painting while the
        // device exists. A new painter starts with defaults, hence the hints and font copied over.
        QPainter flat(&flattened);
        flat.setRenderHints(painter->renderHints());
        flat.setFont(painter->font());
        QProxyStyle::drawPrimitive(element, option, &flat, widget);
    }
};

} // namespace

// The proxy takes ownership of base; the new style is the caller's to hand on or delete.
QStyle* opaqueOnPaper(QStyle* base) {
    return new OpaqueOnPaperStyle(base);
}

} // namespace toolkit
