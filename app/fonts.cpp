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

QFont fittedFont(const QFont& font, const QString& caption, int availableWidth) {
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

} // namespace tk
