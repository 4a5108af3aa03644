#include "toolkit/colour.h"

namespace toolkit {

QPalette::ColorRole systemColourRole(ColourValue value) {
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
        return role == QPalette::NColorRoles ? QColor(Qt::black) : palette.color(QPalette::Active, role);
    }
    return QColor(static_cast<int>(value & 0xFFU), static_cast<int>((value >> 8) & 0xFFU),
                  static_cast<int>((value >> 16) & 0xFFU));
}

} // namespace toolkit
