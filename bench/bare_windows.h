#pragma once
// The floor the program's start-up is measured against: its two windows built in bare Qt, from
// the same layout tables read as data (place, caption, font size, kind), with Qt's own widget
// for each kind: push buttons, radio buttons, line edits, labels, and labels holding pictures.
// None of the program's own controls, colours or caption fitting is used.

#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <span>

namespace bench {

inline void fillBareWindow(QWidget& window, std::span<const toolkit::ControlSpec> layout,
                           const QPixmap& diagram) {
    QPalette orange = window.palette();
    orange.setColor(QPalette::Window, QColor(240, 122, 66));
    window.setPalette(orange);
    window.setAutoFillBackground(true);
    for (const toolkit::ControlSpec& row : layout) {
        const QString caption = toolkit::toQString(row.caption);
        QWidget* control = nullptr;
        switch (row.kind) {
        case toolkit::Kind::PictureBox: {
            auto* label = new QLabel(&window);
            label->setPixmap(diagram);
            control = label;
            break;
        }
        case toolkit::Kind::Image: {
            auto* label = new QLabel(&window);
            label->setScaledContents(row.stretch);
            label->setPixmap(QPixmap(caption));
            control = label;
            break;
        }
        case toolkit::Kind::GraphicalButton:
        case toolkit::Kind::StandardButton:
            control = new QPushButton(caption, &window);
            break;
        case toolkit::Kind::OptionButton:
            control = new QRadioButton(caption, &window);
            break;
        case toolkit::Kind::TextBox:
            control = new QLineEdit(caption, &window);
            break;
        case toolkit::Kind::Label:
            control = new QLabel(caption, &window);
            break;
        }
        control->setGeometry(toolkit::twipsToPixels(row.left), toolkit::twipsToPixels(row.top),
                             toolkit::twipsToPixels(row.width), toolkit::twipsToPixels(row.height));
        if (row.fontPoints > 0) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(static_cast<int>(std::lround(row.fontPoints * 4 / 3)));
            control->setFont(font);
        }
    }
}

} // namespace bench
