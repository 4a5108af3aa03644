/*
 * Gives a Qt Test function ready-made checks of a form against the span of rows that describe its
 * controls. checkBuiltFromTable starts with checkHoldsOnlyItsRows, stops if that failed, then
 * compares each row with the widget of the same name and walks the focus chain. checkCaptionsFit
 * measures the captions separately and looks its widgets up by name, so it belongs after
 * checkBuiltFromTable has shown that every row has its control. The QVERIFY and QCOMPARE macros
 * leave only the function they stand in, so a caller with more to do afterwards has to ask
 * QTest::currentTestFailed() itself.
 */
#pragma once
// Holds a built window against the table it was built from: every control's name, kind, caption,
// geometry, font, colours and alignment, the tab order, and that no fixed caption is cut off.

#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/forms.h"
#include "toolkit/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <array>
#include <vector>

namespace testing {

// Judges by the widget's dynamic type, so a subclass counts as its base kind and a null pointer as
// no kind. The two button kinds share one class and are told apart by isGraphical() alone.
inline bool isKind(const QWidget* w, toolkit::Kind kind) {
    switch (kind) {
    case toolkit::Kind::PictureBox:
        return qobject_cast<const toolkit::PictureBox*>(w) != nullptr;
    case toolkit::Kind::GraphicalButton: {
        const auto* b = qobject_cast<const toolkit::CommandButton*>(w);
        return b != nullptr && b->isGraphical();
    }
    case toolkit::Kind::StandardButton: {
        const auto* b = qobject_cast<const toolkit::CommandButton*>(w);
        return b != nullptr && !b->isGraphical();
    }
    case toolkit::Kind::OptionButton:
        return qobject_cast<const toolkit::OptionButton*>(w) != nullptr;
    case toolkit::Kind::TextBox:
        return qobject_cast<const toolkit::TextBox*>(w) != nullptr;
    case toolkit::Kind::Label:
        return qobject_cast<const toolkit::Label*>(w) != nullptr;
    case toolkit::Kind::Image:
        return qobject_cast<const toolkit::Image*>(w) != nullptr;
    }
    // Reached for a kind that has no case above; a kind added to the enumeration fails here until
    // it gets one.
    return false;
}

// Kept in step with isKind by hand: a kind left out here would let a stray control of that kind
// pass checkHoldsOnlyItsRows unnoticed.
inline constexpr std::array AllKinds{toolkit::Kind::PictureBox, toolkit::Kind::GraphicalButton,
                                     toolkit::Kind::StandardButton, toolkit::Kind::OptionButton,
                                     toolkit::Kind::TextBox, toolkit::Kind::Label, toolkit::Kind::Image};

// Asks for QAbstractButton rather than the toolkit's own classes, so one branch serves every kind
// of button. A widget that is no label, button or text box gives a null string.
inline QString shownText(const QWidget* w) {
    if (const auto* label = qobject_cast<const toolkit::Label*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* box = qobject_cast<const toolkit::TextBox*>(w))
        return box->text();
    return QString();
}

// Width a caption may take inside its control.
inline int captionRoom(const QWidget* w) {
    if (const auto* option = qobject_cast<const toolkit::OptionButton*>(w))
        return option->captionWidth();
    // Eight pixels of the button's width are not available to the caption: a button 80 px wide has
    // room for 72.
    if (qobject_cast<const toolkit::CommandButton*>(w))
        return w->width() - 8;
    return w->width();
}

// The font the layout asked for, which may differ from w->font(), the one drawn with after any
// tightening or shrinking. A control that keeps no separate layout font answers with its ordinary
// one.
inline QFont layoutFontOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const toolkit::Label*>(w))
        return label->layoutFont();
    if (const auto* button = qobject_cast<const toolkit::CommandButton*>(w))
        return button->layoutFont();
    if (const auto* option = qobject_cast<const toolkit::OptionButton*>(w))
        return option->layoutFont();
    return w->font();
}

// The window holds the table's controls and no others: each row names a control of its own,
// takes a tab index of its own, and every control on the window is a row.
inline void checkHoldsOnlyItsRows(const toolkit::Form& form, std::span<const toolkit::ControlSpec> table) {
    QStringList names;
    std::vector<int> tabIndexes;
    for (const toolkit::ControlSpec& spec : table) {
        const QString name = toolkit::toQString(spec.name);
        QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("two rows named %1").arg(name)));
        names.append(name);
        // Rows with a negative index stand outside the tab order, so several of them may share the
        // same value.
        if (spec.tabIndex >= 0) {
            QVERIFY2(std::find(tabIndexes.begin(), tabIndexes.end(), spec.tabIndex) == tabIndexes.end(),
                     qPrintable(QStringLiteral("%1 shares its tab index %2").arg(name).arg(spec.tabIndex)));
            tabIndexes.push_back(spec.tabIndex);
        }
    }
    // Direct children only: widgets that a control holds inside itself are not rows and must not
    // be reported.
    for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that matches none of the kinds is passed over, so plain helper widgets on the
        // form need no row.
        if (std::any_of(AllKinds.begin(), AllKinds.end(), [w](toolkit::Kind kind) { return isKind(w, kind); }))
            QVERIFY2(names.contains(w->objectName()),
                     qPrintable(QStringLiteral("the control \"%1\" is no row of the table").arg(w->objectName())));
    }
}

inline void checkBuiltFromTable(const toolkit::Form& form, std::span<const toolkit::ControlSpec> table) {
    checkHoldsOnlyItsRows(form, table);
    // A failed check inside the helper returns from the helper only; without this test the
    // comparison would go on with a table already known to be wrong.
    if (QTest::currentTestFailed())
        return;
    for (const toolkit::ControlSpec& spec : table) {
        const QString name = toolkit::toQString(spec.name);
        auto* w = form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(w != nullptr, qPrintable(name));
        QVERIFY2(isKind(w, spec.kind), qPrintable(name));
        // Position and size are converted one by one, so the expected width is the converted width
        // and not the distance between two converted edges.
        QCOMPARE(w->geometry(),
                 QRect(toolkit::twipsToPixels(spec.left), toolkit::twipsToPixels(spec.top),
                       toolkit::twipsToPixels(spec.width), toolkit::twipsToPixels(spec.height)));
        // shownText has nothing to read from these two kinds, so a caption in their rows is not
        // compared.
        if (spec.kind != toolkit::Kind::Image && spec.kind != toolkit::Kind::PictureBox)
            QCOMPARE(shownText(w), toolkit::toQString(spec.caption));
        // A size of zero or less means that the row fixes no font, and all the font checks are
        // skipped.
        if (spec.fontPoints > 0) {
            const QFont font = layoutFontOf(w);
            QCOMPARE(font.family(), toolkit::LayoutFace);
            // Points become pixels at 96 to the inch, 96/72 being 4/3: 12 points give 16 px, and
            // 10 points give 13.33, rounded to 13.
            QCOMPARE(font.pixelSize(), qRound(spec.fontPoints * 4.0 / 3.0));
            QCOMPARE(font.weight(), QFont::Normal);
            QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
            // QFont::family() repeats the name asked for, while QFontInfo tells which face was
            // really matched, so a substituted font fails here though the comparison of names
            // passed.
            QCOMPARE(QFontInfo(font).family(), toolkit::ScreenFace);
            // What is drawn is the same face, at most made a little tighter or smaller to fit.
            QCOMPARE(QFontInfo(w->font()).family(), toolkit::ScreenFace);
            // With a layout font of 16 px, a drawn font of 13 to 16 px passes.
            QVERIFY(w->font().pixelSize() <= font.pixelSize() &&
                    w->font().pixelSize() >= font.pixelSize() - 3);
        }
        if (const auto* label = qobject_cast<const toolkit::Label*>(w)) {
            // The label must hold the table's own colour value, and below its palette must hold
            // the QColor that value resolves to.
            QCOMPARE(label->backColor(), spec.backColour);
            QCOMPARE(label->foreColor(), toolkit::ButtonText);
            QCOMPARE(label->palette().color(QPalette::Window),
                     toolkit::toQColor(spec.backColour, QApplication::palette()));
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // alignment() carries vertical flags as well, which would spoil a plain comparison.
            const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
            QCOMPARE(horizontal, spec.align == toolkit::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        if (const auto* button = qobject_cast<const toolkit::CommandButton*>(w);
            button && button->isGraphical())
            QCOMPARE(button->backColor(), spec.backColour);
        if (const auto* option = qobject_cast<const toolkit::OptionButton*>(w))
            QCOMPARE(option->isChecked(), spec.selected);
        // Text boxes are expected to be centred whatever the row's align says.
        if (const auto* box = qobject_cast<const toolkit::TextBox*>(w))
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // The keyboard walks the controls that take focus in the order of their tab indexes.
    std::vector<const toolkit::ControlSpec*> focusable;
    // Collects pointers into the caller's table, which stays in place for the whole call. Controls
    // that refuse focus, such as labels, are left out even if they have a tab index.
    for (const toolkit::ControlSpec& spec : table) {
        auto* w = form.findChild<QWidget*>(toolkit::toQString(spec.name));
        if (spec.tabIndex >= 0 && w->focusPolicy() != Qt::NoFocus)
            focusable.push_back(&spec);
    }
    // checkHoldsOnlyItsRows has ruled out shared indexes, so the order is unique.
    std::sort(focusable.begin(), focusable.end(),
              [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    // Must come before front(), which has no meaning on an empty vector.
    QVERIFY(!focusable.empty());
    const QWidget* first = form.findChild<QWidget*>(toolkit::toQString(focusable.front()->name));
    const QWidget* w = first;
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        // The focus chain is a ring that also holds the form and widgets without focus, so these
        // are stepped over. The walk ends because the first control takes focus itself: at worst
        // it comes round to that one, and the name comparison fails.
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus || w == &form);
        QCOMPARE(w->objectName(), toolkit::toQString(focusable[i]->name));
    }
}

// Every caption the layout fixes fits its control: across, at the font the control draws with,
// and down, the ink of its letters inside the control's height.
inline void checkCaptionsFit(const toolkit::Form& form, std::span<const toolkit::ControlSpec> table) {
    for (const toolkit::ControlSpec& spec : table) {
        const QString caption = toolkit::toQString(spec.caption);
        // What a text box holds is not a fixed caption, so its width proves nothing about the
        // layout.
        if (spec.fontPoints <= 0 || caption.isEmpty() || spec.kind == toolkit::Kind::TextBox)
            continue;
        auto* w = form.findChild<QWidget*>(toolkit::toQString(spec.name));
        const QFontMetricsF metrics(w->font());
        const qreal across = metrics.horizontalAdvance(caption);
        QVERIFY2(
            across <= captionRoom(w),
            qPrintable(
                QStringLiteral("%1: %2 px for %3 px").arg(w->objectName()).arg(across).arg(captionRoom(w))));
        // Letters drawn closer together, where needed, keep at least 85 % of their spacing.
        if (w->font().letterSpacingType() == QFont::PercentageSpacing)
            QVERIFY2(w->font().letterSpacing() >= 85.0 || w->font().letterSpacing() == 0.0,
                     qPrintable(w->objectName()));
        // tightBoundingRect measures from the baseline, which puts most ink at negative heights;
        // adding the ascent and the label's text top turns that into distances from the label's
        // upper edge.
        if (qobject_cast<const toolkit::Label*>(w)) {
            // Drawn from the top of the label's contents; the part that shows ends at the label's
            // bottom or at the window's, whichever comes first.
            const QRectF ink = metrics.tightBoundingRect(caption).translated(
                0, qobject_cast<const toolkit::Label*>(w)->textTop() + metrics.ascent());
            // A label 40 px high at y = 280 in a form 300 px high shows only 20 px, and the ink
            // has to end within those.
            const int shown = std::min(w->height(), form.height() - w->y());
            QVERIFY2(ink.top() >= 0 && ink.bottom() <= shown,
                     qPrintable(QStringLiteral("%1: ink %2..%3 in %4 px")
                                    .arg(w->objectName())
                                    .arg(ink.top())
                                    .arg(ink.bottom())
                                    .arg(shown)));
        }
    }
}

} // namespace testing
