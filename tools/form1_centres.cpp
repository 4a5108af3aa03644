// Prints where each control of the calculator window sits, from its layout table: one line per
// control, its name and its centre in pixels from the window's top-left corner ("Text1 160 132").
// tools/screenshots.sh clicks there.
#include "toolkit/twips.h"
#include "calculator/form1.h"

#include <QRect>
#include <QTextStream>

int main() {
    using toolkit::twipsToPixels;
    QTextStream out(stdout);
    for (const toolkit::ControlSpec& spec : calculator::form1Layout()) {
        const QRect area(twipsToPixels(spec.left), twipsToPixels(spec.top), twipsToPixels(spec.width),
                         twipsToPixels(spec.height));
        out << toolkit::toQString(spec.name) << ' ' << area.center().x() << ' ' << area.center().y() << '\n';
    }
    return 0;
}
