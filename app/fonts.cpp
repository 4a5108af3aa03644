/*
 * Makes the layout face resolve to one that is present and fits captions to their controls.
 * installLayoutFont should run before text is measured, since layoutFont asks for a face that
 * resolves through its substitution. fittedFont narrows the letter spacing at the font's own size
 * first and drops to smaller sizes only if that is not enough.
 */
#include "app/fonts.h"

#include "app/twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace tk {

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

// A caption 200 pixels wide in a space of 180 starts at 90 %, then tries 89 and so on down to 85
// while it still measures too wide. The result may not fit, so the caller measures it again.
QFont tightened(const QFont& font, const QString& caption, int availableWidth) {
    const qreal natural = QFontMetricsF(font).horizontalAdvance(caption);
    if (caption.isEmpty() || natural <= availableWidth)
        return font;
    // Spacing is a percentage of each letter's own advance, so the advance shrinks with it.
    qreal percent = std::floor(100.0 * availableWidth / natural);
    QFont tighter = font;
    for (; percent >= 85.0; percent -= 1.0) {
        tighter.setLetterSpacing(QFont::PercentageSpacing, percent);
        if (QFontMetricsF(tighter).horizontalAdvance(caption) <= availableWidth)
            break;
    }
    return tighter;
}

} // namespace

// The font must be sized in pixels: one sized in points reports -1, and no smaller size is tried.
// From 20 with a smallest of 16 the tries are 19 to 16, and the last is returned even if too wide.
QFont fittedFont(const QFont& font, const QString& caption, int availableWidth, int smallestPixelSize) {
    QFont fitted = tightened(font, caption, availableWidth);
    if (smallestPixelSize <= 0 || QFontMetricsF(fitted).horizontalAdvance(caption) <= availableWidth)
        return fitted;
    // Each size smaller tries the letter spacing at its own size first, then tighter.
    for (int pixels = font.pixelSize() - 1; pixels >= smallestPixelSize; --pixels) {
        QFont smaller = font;
        smaller.setPixelSize(pixels);
        fitted = tightened(smaller, caption, availableWidth);
        if (QFontMetricsF(fitted).horizontalAdvance(caption) <= availableWidth)
            break;
    }
    return fitted;
}

} // namespace tk
