#pragma once
// The layouts ask for "MS Sans Serif", a face Linux desktops do not have. We draw it with
// Liberation Sans, which has Arial's metrics, found through fontconfig by name and loaded from
// Debian's fonts-liberation package when fontconfig does not know it. A caption that would still
// be wider than its control is set with its letters drawn closer together; a figure, such as a
// frequency or a length, that is wider still is set smaller.

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QTextLayout;

namespace toolkit {

inline const QString LayoutFace = QStringLiteral("MS Sans Serif");
inline const QString ScreenFace = QStringLiteral("Liberation Sans");

// Makes the layout face resolve to the screen face. Returns false when neither fontconfig nor the
// package's font file provides it (the program then runs with fontconfig's nearest face).
bool installLayoutFont();

// The layout face at a size in points, normal weight, as a pixel size so that the layout stays
// the same on every screen whatever its reported resolution.
QFont layoutFont(double points);

// A caption laid out on one line in one font, shaped once: what measures it across and down and
// what draws it all read that one shaping. Each gives what Qt's font metrics and painter would give
// for the caption in that font. A caption that is not plain text (one with a tab, a line break, a
// format character or a combining mark, which the metrics and the painter each treat in their own
// way), one that starts right to left, or a font set in points, is measured and drawn by them each
// time instead.
class ShapedLine {
public:
    ShapedLine(const QString& text, const QFont& font);
    ShapedLine(const ShapedLine&) = delete;
    ShapedLine& operator=(const ShapedLine&) = delete;
    ShapedLine(ShapedLine&&) noexcept;
    ShapedLine& operator=(ShapedLine&&) noexcept;
    ~ShapedLine();

    const QString& text() const { return text_; }
    const QFont& font() const { return font_; }
    // Whether this is the shaping of that text in that font, for a widget to draw what it holds.
    bool isOf(const QString& text, const QFont& font) const { return text_ == text && font_ == font; }
    // The same caption in the font a widget was given with it (the widget's own font, which may
    // take more from its parent): this one, unless that is another font.
    ShapedLine in(const QFont& font) &&;
    // How far the caption reaches across, as QFontMetricsF::horizontalAdvance() has it.
    qreal advance() const;
    // Where the ink of its letters starts and ends down, from the baseline (negative above it), as
    // QFontMetricsF::tightBoundingRect() has it: each letter's ink in whole pixels.
    struct Ink {
        qreal top;
        qreal bottom;
    };
    Ink ink() const;
    // Draws it in its font as QPainter::drawText(rect, flags, text) would.
    void draw(QPainter& painter, const QRectF& rect, int flags) const;

private:
    QString text_;
    QFont font_;
    std::unique_ptr<QTextLayout> layout_; // none for a caption measured and drawn by Qt each time
};

// The caption shaped in the font to draw it with inside a given width: the font itself if the
// caption fits, or the same face with just as much tighter letter spacing as it needs (down to
// 85 %). Given a smallest pixel size, a caption that is still too wide is also set smaller, a pixel
// at a time, just enough to fit, but never below that size; the caller checks whether it then fits.
ShapedLine fittedLine(const QFont& font, const QString& caption, int availableWidth,
                      int smallestPixelSize = 0);

// Only the font of fittedLine(), for a control that has its text drawn by the style.
QFont fittedFont(const QFont& font, const QString& caption, int availableWidth, int smallestPixelSize = 0);

// Nothing is set smaller than the layouts' smallest text, 12 points (16 pixels): a figure too
// wide for its control at that size is cut at its end with an ellipsis instead.
inline constexpr int SmallestPixelSize = 16;

} // namespace toolkit
