#include "app/toolkit/fonts.h"

#include "app/toolkit/twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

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

// The font with just as much tighter letter spacing as the caption needs, down to 85 %, and
// whether the caption fits with it.
std::pair<QFont, bool> tightened(const QFont& font, const QString& caption, int availableWidth) {
    const qreal natural = QFontMetricsF(font).horizontalAdvance(caption);
    if (caption.isEmpty() || natural <= availableWidth)
        return {font, true};
    // Spacing is a percentage of each letter's own advance, so the advance shrinks with it.
    // Whole percentages, counted down to 85; 84 stands for none to try (no room at all, or no
    // measure of it).
    int percent = static_cast<int>(std::max(84.0, std::floor(100.0 * availableWidth / natural)));
    QFont tighter = font;
    for (; percent >= 85; --percent) {
        tighter.setLetterSpacing(QFont::PercentageSpacing, percent);
        if (QFontMetricsF(tighter).horizontalAdvance(caption) <= availableWidth)
            return {tighter, true};
    }
    return {tighter, false};
}

} // namespace

QFont fittedFont(const QFont& font, const QString& caption, int availableWidth, int smallestPixelSize) {
    auto [fitted, fits] = tightened(font, caption, availableWidth);
    // Each size smaller tries the letter spacing at its own size first, then tighter.
    for (int pixels = font.pixelSize() - 1; !fits && smallestPixelSize > 0 && pixels >= smallestPixelSize;
         --pixels) {
        QFont smaller = font;
        smaller.setPixelSize(pixels);
        std::tie(fitted, fits) = tightened(smaller, caption, availableWidth);
    }
    return fitted;
}

} // namespace toolkit
