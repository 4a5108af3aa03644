/*
 * Turns layout colour numbers into QColor and picks a readable ink by measured contrast.
 * textColour converts both values through toQColor and, only for a system ink on a fixed back,
 * passes them to legibleOn, which compares contrastRatio results. No state is kept, so a result
 * follows from the arguments alone.
 */
#include "toolkit/colour.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

QPalette::ColorRole systemColourRole(ColourValue value) {
    // Only the low byte is looked at, so callers test isSystemColour first; a plain colour ending
    // in 05 would otherwise match Base.
    switch (value & 0xFFU) {
    case 0x05:
        return QPalette::Base; // window background
    case 0x08:
        return QPalette::Text; // window text
    case 0x0F:
        return QPalette::Button; // button face
    case 0x12:
        return QPalette::ButtonText; // button text
    case 0x0D:
        return QPalette::Highlight; // highlight
    case 0x0E:
        return QPalette::HighlightedText; // highlighted text
    case 0x10:
        return QPalette::Dark; // button shadow
    case 0x14:
        return QPalette::Light; // button highlight
    default:
        return QPalette::NColorRoles;
    }
}

QColor toQColor(ColourValue value, const QPalette& palette) {
    if (isSystemColour(value)) {
        const QPalette::ColorRole role = systemColourRole(value);
        // An unmapped number gives black, and the Active group keeps the colour the same when the
        // window loses focus.
        return role == QPalette::NColorRoles ? QColor(Qt::black) : palette.color(QPalette::Active, role);
    }
    // Red is the lowest byte: 0x00427AF0 gives red 240, green 122, blue 66.
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                  static_cast<int>((value >> 16) & 0xFFU));
}

double relativeLuminance(const QColor& colour) {
    auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& one, const QColor& other) {
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    // Taking the larger first makes the argument order irrelevant; black with white gives 1.05 /
    // 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor legibleOn(const QColor& ink, const QColor& back, double needed) {
    if (contrastRatio(ink, back) >= needed)
        return ink;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On that orange black reaches about 7.6 and white 2.8, so black is returned; a tie also goes
    // to black. The better of the two is never below about 4.58, which covers TextContrast.
    return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}

QColor textColour(ColourValue fore, ColourValue back, const QPalette& palette) {
    const QColor ink = toQColor(fore, palette);
    if (!isSystemColour(fore) || isSystemColour(back))
        return ink;
    return legibleOn(ink, toQColor(back, palette), TextContrast);
}

} // namespace toolkit
