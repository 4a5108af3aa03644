#pragma once
// Layouts are given in twips (1/1440 inch). Widgets work in device-independent pixels, of which
// there are 96 to the inch, so 15 twips make one pixel; on a high-dpi screen Qt scales the pixels.

namespace toolkit {

inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

// A length of the layout drawn at a scale (1 as the layout gives it).
constexpr int scaledTwipsToPixels(int twips, double scale) {
    if (scale == 1.0)
        return twipsToPixels(twips);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): lengths are positive, and std::lround is not constexpr
    return static_cast<int>(twips * scale / TwipsPerPixel + 0.5);
}

// Font sizes are given in points (1/72 inch); at 96 pixels to the inch a point is 4/3 of a pixel.
constexpr int pointsToPixels(double points) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): sizes are positive, and std::lround is not constexpr
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

} // namespace toolkit
