#include "toolkit/fonts.h"

#include "toolkit/twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace toolkit {

bool installLayoutFont() {
    if (!QFontDatabase::families().contains(ScreenFace)) {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
        if (id < 0)
            return false;
    }
    QFont::insertSubstitution(LayoutFace, ScreenFace);
    return true;
}

QFont layoutFont(double points) {
    QFont font(LayoutFace);
    font.setPixelSize(pointsToPixels(points));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

namespace {

// Text that is drawn as its characters one after another, and measured so: no controls (tabs, line
// breaks, the length-variant separator), no format characters (soft hyphens, joiners, direction
// marks), no combining marks, no line or paragraph separators and nothing unassigned.
bool isPlainText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

// The one line QPainter::drawText() lays a caption out in, as wide as it runs.
constexpr qreal UnboundedWidth = 0x01000000;

// The flags whose drawing ShapedLine::draw() does itself; any other is left to the painter.
constexpr int OwnDrawingFlags = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute |
                                Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextSingleLine |
                                Qt::TextDontClip | Qt::TextIncludeTrailingSpaces | Qt::TextForceLeftToRight;

} // namespace

ShapedLine::ShapedLine(const QString& text, const QFont& font) : text_(text), font_(font) {
    // A font set in points is drawn on paper at the paper's resolution, in another shaping. Text
    // that starts right to left is laid out by the painter in the direction it is painted in.
    if (text.isEmpty() || font.pixelSize() <= 0 || !isPlainText(text) || text.isRightToLeft())
        return;
    layout_ = std::make_unique<QTextLayout>(text, font);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    line.setLineWidth(UnboundedWidth);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = line.textLength() == text.size();
    layout_->endLayout();
    if (!oneLine)
        layout_.reset();
}

ShapedLine::ShapedLine(ShapedLine&&) noexcept = default;
ShapedLine& ShapedLine::operator=(ShapedLine&&) noexcept = default;
ShapedLine::~ShapedLine() = default;

ShapedLine ShapedLine::in(const QFont& font) && {
    return font == font_ ? std::move(*this) : ShapedLine(text_, font);
}

qreal ShapedLine::advance() const {
    if (!layout_)
        return QFontMetricsF(font_).horizontalAdvance(text_);
    return layout_->lineAt(0).horizontalAdvance();
}

ShapedLine::Ink ShapedLine::ink() const {
    const QList<QGlyphRun> runs = layout_ ? layout_->lineAt(0).glyphRuns() : QList<QGlyphRun>();
    // Text in more than one run (more than one script, direction or face) has its ink combined
    // run by run, as the metrics do it.
    if (runs.size() != 1) {
        const QRectF ink = QFontMetricsF(font_).tightBoundingRect(text_);
        return {ink.top(), ink.bottom()};
    }
    // As the font engine has it: each glyph's ink box in whole pixels, set where shaping put the
    // glyph, its bottom taken from the whole pixel its top starts in; the bottom never above the
    // baseline.
    const QGlyphRun& run = runs.front();
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const qreal baseline = layout_->lineAt(0).ascent();
    qreal top = 100000;
    qreal bottom = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF box = face.boundingRect(glyphs[i]);
        const qreal y = positions[i].y() - baseline + box.y();
        top = std::min(top, y);
        bottom = std::max(bottom, std::ceil(y) + box.height());
    }
    return {top, std::max(top, bottom)};
}

void ShapedLine::draw(QPainter& painter, const QRectF& rect, int flags) const {
    painter.setFont(font_);
    // Laid out left to right, as a painter lays out such a text in any direction but right to left
    // (a widget's painter goes left to right, the page's takes the direction from the text).
    const bool leftToRight =
        (flags & Qt::TextForceLeftToRight) != 0 || painter.layoutDirection() != Qt::RightToLeft;
    if (!layout_ || (flags & ~OwnDrawingFlags) || !leftToRight || font_.underline() || font_.overline() ||
        font_.strikeOut()) {
        painter.drawText(rect, flags, text_);
        return;
    }
    if (painter.pen().style() == Qt::NoPen)
        return;
    // Placed in the rectangle, and clipped to it where it reaches out of it, as the painter does:
    // its ink width for the clip, its advance for the place across.
    const QTextLine line = layout_->lineAt(0);
    const qreal width = std::max<qreal>(0, line.naturalTextWidth());
    const qreal height = line.ascent() + line.descent();
    qreal down = 0;
    if (flags & Qt::AlignBottom)
        down = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        down = (rect.height() - height) / 2;
    qreal across = 0;
    if (flags & Qt::AlignRight)
        across = rect.width() - width;
    else if (flags & Qt::AlignHCenter)
        across = (rect.width() - width) / 2;
    const bool clip = (flags & Qt::TextDontClip) == 0 &&
                      !rect.contains(QRectF(rect.x() + across, rect.y() + down, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    const qreal advance = line.horizontalAdvance();
    across = 0;
    if (flags & Qt::AlignRight)
        across = rect.width() - advance;
    else if (flags & Qt::AlignHCenter)
        across = (rect.width() - advance) / 2;
    line.draw(&painter, QPointF(rect.x() + across, rect.y() + down));
    if (clip)
        painter.restore();
}

namespace {

// The caption shaped with just as much tighter letter spacing as it needs, down to 85 %, and
// whether it fits with it.
std::pair<ShapedLine, bool> tightened(const QFont& font, const QString& caption, int availableWidth) {
    ShapedLine line(caption, font);
    const qreal natural = line.advance();
    if (caption.isEmpty() || natural <= availableWidth)
        return {std::move(line), true};
    // Spacing is a percentage of each letter's own advance, so the advance shrinks with it.
    // Whole percentages, counted down to 85; 84 stands for none to try (no room at all, or no
    // measure of it).
    int percent = static_cast<int>(std::max(84.0, std::floor(100.0 * availableWidth / natural)));
    QFont tighter = font;
    for (; percent >= 85; --percent) {
        tighter.setLetterSpacing(QFont::PercentageSpacing, percent);
        line = ShapedLine(caption, tighter);
        if (line.advance() <= availableWidth)
            return {std::move(line), true};
    }
    return {std::move(line), false};
}

} // namespace

ShapedLine fittedLine(const QFont& font, const QString& caption, int availableWidth, int smallestPixelSize) {
    auto [fitted, fits] = tightened(font, caption, availableWidth);
    // Each size smaller tries the letter spacing at its own size first, then tighter.
    for (int pixels = font.pixelSize() - 1; !fits && smallestPixelSize > 0 && pixels >= smallestPixelSize;
         --pixels) {
        QFont smaller = font;
        smaller.setPixelSize(pixels);
        std::tie(fitted, fits) = tightened(smaller, caption, availableWidth);
    }
    return std::move(fitted);
}

QFont fittedFont(const QFont& font, const QString& caption, int availableWidth, int smallestPixelSize) {
    return fittedLine(font, caption, availableWidth, smallestPixelSize).font();
}

} // namespace toolkit
