#include "toolkit/controls.h"

#include "toolkit/fonts.h"
#include "toolkit/picture.h"
#include "toolkit/translation.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace toolkit {

QString toQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

void Colours::applyColours(QWidget& widget, ColourValue back, ColourValue fore) {
    storeColours(back, fore);
    const QPalette base = QApplication::palette();
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(back, base));
    palette.setColor(QPalette::Button, toQColor(back, base));
    const QColor text = textColour(fore, back, base);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    widget.update();
}

namespace {

// Pixels kept clear at either side of a caption that had to be set smaller.
constexpr int FigureMargin = 1;

// Whether a control has the focus and the keyboard brought it there, which is when the focus is
// shown, as the style shows it.
bool showsKeyboardFocus(const QWidget& control) {
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// The focus ring: two pixels wide just inside `rect`, in an ink that stands out from the
// control's own colours. It is drawn over what is there, so nothing moves or changes size.
void drawFocusRing(QPainter& painter, const QRect& rect, const QColor& ink) {
    constexpr int width = 2;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), ink);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), ink);
    painter.fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), ink);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width),
                     ink);
}

// The ring's ink on a control drawn in the desktop's colours: its text colour, which the desktop
// chose to be read on its face, or black or white where it was not chosen well enough.
QColor focusInk(const QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole face) {
    return legibleOn(palette.color(text), palette.color(face), TextContrast);
}

// Tells screen readers that what a label reads changed from `before`; a label of a window that is
// not on show (the cutting sheet) has nothing to tell.
void announceTextChange(Label& label, const QString& before) {
    if (!QAccessible::isActive() || !label.isVisible())
        return;
    const QString after = label.spokenText();
    if (after == before)
        return;
    QAccessibleTextUpdateEvent event(&label, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMargin(0);
    setIndent(0);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    applyColours(*this, ButtonFace, ButtonText);
}

void Label::setLayoutFont(const QFont& font) {
    layoutFont_ = font;
    fitCaption();
}

void Label::setCaption(const QString& caption) {
    const QString before = spokenText();
    const bool couldSelect = canSelect();
    if (caption != text())
        deselect();
    setText(caption);
    fitCaption();
    announceTextChange(*this, before);
    tellSelectable(couldSelect);
}

// The pointer over a caption that can be selected is the text cursor, and screen readers are told
// when the caption becomes one that can be selected, or stops being one.
void Label::tellSelectable(bool before) {
    setCursor(canSelect() ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (canSelect() == before || !QAccessible::isActive() || !isVisible())
        return;
    QAccessible::State changed;
    changed.selectableText = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Label::setSelectable(bool selectable) {
    if (selectable == selectable_)
        return;
    const bool couldSelect = canSelect();
    selectable_ = selectable;
    deselect();
    tellSelectable(couldSelect);
    if (!selectable)
        return;
    // Another program's selection, or a text selected in this one, takes this one's place.
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::selectionChanged, this, [this, clipboard] {
        if (selected_ && (!clipboard->ownsSelection() || clipboard->text(QClipboard::Selection) != caption()))
            deselect();
    });
}

namespace {

// The label whose caption is selected: one at a time, as the desktop has one selection.
QPointer<Label>& selectedLabel() {
    static QPointer<Label> label;
    return label;
}

} // namespace

void Label::select() {
    if (!canSelect() || selected_)
        return;
    if (selectedLabel() && selectedLabel() != this)
        selectedLabel()->deselect();
    selectedLabel() = this;
    selected_ = true;
    update();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(caption(), QClipboard::Selection);
    tellSelection();
}

void Label::deselect() {
    if (!selected_)
        return;
    selected_ = false;
    update();
    tellSelection();
}

void Label::tellSelection() {
    if (!QAccessible::isActive() || !isVisible())
        return;
    QAccessibleTextSelectionEvent event(this, 0, selected_ ? static_cast<int>(spokenText().size()) : 0);
    QAccessible::updateAccessibility(&event);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (canSelect() && event->button() == Qt::LeftButton) {
        select();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

qreal Label::baseline() const {
    return y() + textTop() + QFontMetricsF(font()).ascent();
}

void alignBaselines(Label& first, Label& second) {
    first.shift_ = 0;
    second.shift_ = 0;
    const qreal apart = second.baseline() - first.baseline();
    if (std::abs(apart) < 0.5 || first.caption().isEmpty() || second.caption().isEmpty())
        return;
    Label& lower = apart > 0 ? second : first;
    Label& higher = apart > 0 ? first : second;
    // The room above and below the letters' ink, within each label as it is drawn now.
    const auto ink = [](const Label& label) {
        return QFontMetricsF(label.font()).tightBoundingRect(label.caption());
    };
    const qreal above = QFontMetricsF(lower.font()).ascent() + ink(lower).top() + lower.textTop();
    const qreal below = higher.height() -
                        (QFontMetricsF(higher.font()).ascent() + ink(higher).bottom() + higher.textTop());
    const qreal raise = std::clamp(std::abs(apart), 0.0, std::max(0.0, above));
    const qreal lowerBy = std::clamp(std::abs(apart) - raise, 0.0, std::max(0.0, below));
    lower.shift_ = raise;
    higher.shift_ = -lowerBy;
    lower.update();
    higher.update();
}

void Label::setReading(const QString& reading) {
    const QString before = spokenText();
    reading_ = reading;
    announceTextChange(*this, before);
}

void Label::paintColours(ColourValue back, ColourValue fore) {
    const bool wasPaintedOut = isPaintedOut();
    const bool couldSelect = canSelect();
    applyColours(*this, back, fore);
    if (isPaintedOut())
        deselect(); // a hidden caption is not there to copy
    tellSelectable(couldSelect);
    if (isPaintedOut() == wasPaintedOut || !QAccessible::isActive() || !isVisible())
        return;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// Across, the caption gets the letter spacing it needs to fit, and a caption wider still (a long
// figure) is set smaller, down to the smallest size; one that does not fit even then is cut at
// its end with an ellipsis, so that no figure loses its leading digits and reads as another
// number. Down, a label that reaches past its window's bottom edge has its text raised into the
// part that shows, and made as much smaller as it must, so that no letter is cut off. The caption
// is shaped once in the font it ends up in, for the measuring and for the drawing.
void Label::fitCaption() {
    const QString caption = text();
    ShapedLine line = fittedLine(layoutFont_, caption, width());
    elided_ = false;
    if (line.advance() > width()) {
        // Set smaller, a figure keeps a pixel clear at either side, as in a text box.
        line = fittedLine(layoutFont_, caption, width() - 2 * FigureMargin, smallestPixelSize(*this));
        elided_ = line.advance() > width() - 2 * FigureMargin;
    }
    qreal raise = 0;
    shift_ = 0; // until the program puts it on another label's baseline again
    const int room = parentWidget() ? std::min(height(), parentWidget()->height() - y()) : height();
    if (!caption.isEmpty() && room > 0) {
        // Raised by as much as the text reaches past the room, up to the empty space above the
        // letters; it fits when that is enough.
        struct Fit {
            qreal raise;
            bool fits;
            qreal inkHeight;
        };
        auto fitOf = [room](const ShapedLine& shaped) {
            const qreal ascent = QFontMetricsF(shaped.font()).ascent();
            const ShapedLine::Ink ink = shaped.ink();
            const qreal overflow = ascent + ink.bottom - room;
            const qreal leading = ascent + ink.top; // empty space above the letters
            const qreal raised = overflow > 0 ? std::min(overflow, leading) : 0;
            return Fit{raised, overflow <= raised, ink.bottom - ink.top};
        };
        Fit fit = fitOf(line);
        const int pixels = line.font().pixelSize();
        if (!fit.fits && pixels > 6) {
            // The letters' ink grows with the size, so the size it fits at follows from its height
            // at this one. Each letter's ink being whole pixels, that size is checked, and made one
            // smaller while it still does not fit. Where the ink grows in proportion, as the comment
            // line's does, that is the largest size at which it fits; where rounding to whole pixels
            // would have let a size above it fit too, it is that much smaller, never cut off.
            QFont smaller = line.font();
            smaller.setPixelSize(std::clamp(static_cast<int>(pixels * room / fit.inkHeight), 6, pixels - 1));
            for (;;) {
                line = ShapedLine(caption, smaller);
                fit = fitOf(line);
                if (fit.fits || smaller.pixelSize() <= 6)
                    break;
                smaller.setPixelSize(smaller.pixelSize() - 1);
            }
        }
        raise = fit.raise;
    }
    setFont(line.font());
    raise_ = raise;
    shaped_.reset();
    if (!elided_)
        shaped_.emplace(std::move(line).in(font()));
    update();
}

void Label::paintEvent(QPaintEvent*) {
    // A caption painted out by its colours is not drawn at all: it would show nothing, on screen
    // or on paper, yet a page would carry it as text that copying, searching or a reader's speech
    // finds. The background is the widget's own fill, drawn either way.
    if (isPaintedOut())
        return;
    // Captions are drawn from the top, on one line, like every label of the layouts; as they were
    // shaped when fitted, unless the caption or the font changed since.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // A raised caption starts above the label and still reaches to its foot, so that what the
    // raise made room for below is drawn, not clipped away.
    const QRectF box(0, textTop(), width(), height() - textTop());
    const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    if (selected_) {
        // A selected caption stands on the selection's colour, as a selected text does anywhere.
        const QRectF selection = QFontMetricsF(font()).boundingRect(box, flags, text()) & QRectF(rect());
        painter.fillRect(selection, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    }
    if (shaped_ && shaped_->isOf(text(), font())) {
        shaped_->draw(painter, box, flags);
        return;
    }
    const QString shown =
        elided_ ? QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, width() - 2 * FigureMargin)
                : text();
    painter.drawText(box, flags, shown);
}

CommandButton::CommandButton(QWidget* parent, bool graphical) : QPushButton(parent), graphical_(graphical) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButton::setBackColor(ColourValue value) {
    if (graphical_)
        applyColours(*this, value, ButtonText);
    else // a standard button is drawn in the platform's colours whatever its value
        storeColours(value, ButtonText);
}

void CommandButton::setChosen(bool chosen) {
    choice_ = true;
    if (chosen == chosen_)
        return;
    chosen_ = chosen;
    if (!QAccessible::isActive() || !isVisible())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

namespace {

// Return, or Enter on the keypad, with no modifier besides the keypad's.
bool isEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        setDown(true);
    event->accept();
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || !isDown())
        return;
    setDown(false);
    click();
}

void CommandButton::setLayoutFont(const QFont& font) {
    layoutFont_ = font;
    ShapedLine line = fittedLine(font, text(), width() - 8, smallestPixelSize(*this));
    setFont(line.font());
    shaped_.emplace(std::move(line).in(this->font()));
}

void CommandButton::paintEvent(QPaintEvent* event) {
    // The ring goes inside the style's frame and its inner line, and outside the caption, which is
    // fitted to leave four pixels at either side.
    constexpr int ringInset = 2;
    if (!graphical_) {
        QPushButton::paintEvent(event);
        if (showsKeyboardFocus(*this)) {
            QPainter painter(this);
            drawFocusRing(painter, rect().adjusted(ringInset, ringInset, -ringInset, -ringInset),
                          focusInk(palette(), QPalette::ButtonText, QPalette::Button));
        }
        return;
    }
    // A graphical button shows its own back colour under a raised (or, held down, sunken) bevel.
    QPainter painter(this);
    const QRect r = rect();
    const QPalette base = QApplication::palette();
    painter.fillRect(r, toQColor(backColor(), base));
    const bool down = isDown() || isChecked();
    const QColor outerLight = down ? QColor(Qt::black) : QColor(Qt::white);
    const QColor outerDark = down ? QColor(Qt::white) : QColor(Qt::black);
    const QColor innerDark(128, 128, 128);
    painter.setPen(outerLight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(outerDark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (!down) {
        painter.setPen(innerDark);
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
    // The caption in the colour that reads on the button's own colour (Colours::applyColours).
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    const QRect textRect = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    if (shaped_ && shaped_->isOf(text(), font()))
        shaped_->draw(painter, textRect, Qt::AlignCenter);
    else
        painter.drawText(textRect, Qt::AlignCenter, text());
    if (showsKeyboardFocus(*this))
        drawFocusRing(painter, r.adjusted(ringInset, ringInset, -ringInset, -ringInset),
                      palette().color(QPalette::ButtonText));
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    applyColours(*this, ButtonFace, ButtonText);
}

int OptionButton::captionWidth() const {
    QStyleOptionButton option;
    option.initFrom(this);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    return width() - indicator - spacing - 2;
}

void OptionButton::setLayoutFont(const QFont& font) {
    layoutFont_ = font;
    setFont(fittedFont(font, text(), captionWidth(), smallestPixelSize(*this)));
}

void OptionButton::paintEvent(QPaintEvent* event) {
    QRadioButton::paintEvent(event);
    if (!showsKeyboardFocus(*this))
        return;
    // Around the caption, where the style puts its own (faint) focus frame.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
    QPainter painter(this);
    drawFocusRing(painter, caption.intersected(rect()),
                  focusInk(palette(), QPalette::WindowText, QPalette::Window));
}

namespace {

// Longer than any text that fits a text box at the smallest size; such a text is not measured.
constexpr qsizetype LongestFittingText = 200;

// The width QLineEdit lays a line of text out at.
qreal naturalWidth(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setFocusPolicy(Qt::StrongFocus);
    // Once the user edits it, the text is theirs: shown at the layout's size, scrolling as typed.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (programText_) {
            programText_ = false;
            fitText();
        }
    });
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // AltGr is Ctrl+Alt on some keyboards, and types its characters: it is let through.
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool windowKey =
        (held & (Qt::AltModifier | Qt::MetaModifier)) != 0 && (held & Qt::ControlModifier) == 0;
    if (windowKey && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::setLayoutFont(const QFont& font) {
    layoutFont_ = font;
    setFont(font);
    fitText();
}

void TextBox::setText(const QString& text) {
    QLineEdit::setText(text);
    // A line edit leaves the cursor at the end, which scrolls a text wider than the box so that
    // only its tail shows; the program's text is read from its start.
    setCursorPosition(0);
    programText_ = true;
    fitText();
}

// Where QLineEdit draws the line of text: its contents less the text margins and its own margin
// of two pixels at either side.
QRect TextBox::lineRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    constexpr int margin = 2;
    return contents.adjusted(margin, 0, -margin, 0);
}

void TextBox::fitText() {
    QFont font = layoutFont_;
    elided_ = false;
    const QString shown = text();
    if (programText_ && !shown.isEmpty()) {
        // The test QLineEdit makes before it scrolls: the text and one pixel for the cursor.
        const int room = lineRect().width();
        auto fits = [&](const QFont& f) { return qRound(naturalWidth(f, shown)) + 1 <= room; };
        if (shown.size() > LongestFittingText) {
            font.setPixelSize(smallestPixelSize(*this));
            elided_ = true;
        } else if (!fits(font)) {
            font = fittedFont(layoutFont_, shown, room - 1, smallestPixelSize(*this));
            elided_ = !fits(font);
        }
    }
    if (font != this->font())
        setFont(font);
    update();
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void TextBox::paintEvent(QPaintEvent* event) {
    // While the user is in the box it is a plain line edit, cursor and all, and with the focus from
    // the keyboard it wears the ring over its frame.
    if (!elided_ || hasFocus()) {
        QLineEdit::paintEvent(event);
        if (showsKeyboardFocus(*this)) {
            QPainter painter(this);
            drawFocusRing(painter, rect(), focusInk(palette(), QPalette::Text, QPalette::Base));
        }
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = lineRect();
    painter.setClipRect(line);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const QString shown =
        QFontMetricsF(font()).elidedText(text().left(LongestFittingText), Qt::ElideRight, line.width() - 1);
    painter.drawText(
        line, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine,
        shown);
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    const QSize natural = picture_.deviceIndependentSize().toSize();
    if (natural.width() <= inside.width() && natural.height() <= inside.height()) {
        painter.drawPixmap(QRect(inside.topLeft(), natural), picture_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = natural.scaled(inside.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(inside.topLeft(), fitted), picture_);
}

Image::Image(QWidget* parent, const QPixmap& picture, bool stretch) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setMargin(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(stretch);
    setPixmap(picture);
}

void Image::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (painter.paintEngine()->type() != QPaintEngine::Pdf) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    // On paper the built-in picture goes in pixel for pixel, at its own resolution, and the page
    // shrinks it: the ruler's graduations and the table's figures stay sharp, with none of the
    // smudges a JPEG copy would add.
    const QPixmap picture = pixmap();
    const QRect box = contentsRect();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (hasScaledContents())
        painter.drawPixmap(box, picture);
    else
        painter.drawPixmap(box.topLeft(), picture);
}

namespace {

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left:
    case Align::None:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QRect placeOf(const ControlSpec& spec, qreal scale) {
    return {scaledTwipsToPixels(spec.left, scale), scaledTwipsToPixels(spec.top, scale),
            scaledTwipsToPixels(spec.width, scale), scaledTwipsToPixels(spec.height, scale)};
}

// A control of the window, put in its place and given its size before anything in it is fitted
// to them.
template <class Control, class... Arguments>
Control* placed(QWidget& window, const ControlSpec& spec, Arguments&&... arguments) {
    auto* control = new Control(&window, std::forward<Arguments>(arguments)...);
    control->setGeometry(placeOf(spec, 1));
    return control;
}

QWidget* makeControl(QWidget& window, const ControlSpec& spec, const char* context) {
    // A caption is looked up only where there is a catalogue to look in: the English start
    // costs nothing more.
    const bool lookUp =
        context != nullptr && spec.kind != Kind::Image && !spec.caption.empty() && translationsInstalled();
    const QString caption =
        lookUp ? QCoreApplication::translate(context, toQString(spec.caption).toUtf8().constData())
               : toQString(spec.caption);
    const QFont font = spec.fontPoints > 0 ? layoutFont(spec.fontPoints) : QFont();
    switch (spec.kind) {
    case Kind::PictureBox:
        return placed<PictureBox>(window, spec);
    case Kind::Image:
        // The picture of the language the words are in, where it has one of its own.
        return placed<Image>(window, spec, QPixmap(inWordsLanguage(caption)), spec.stretch);
    case Kind::GraphicalButton:
    case Kind::StandardButton: {
        auto* button = placed<CommandButton>(window, spec, spec.kind == Kind::GraphicalButton);
        button->setText(caption);
        button->setLayoutFont(font);
        if (spec.backColour != Standard)
            button->setBackColor(spec.backColour);
        return button;
    }
    case Kind::OptionButton: {
        auto* option = placed<OptionButton>(window, spec);
        option->setText(caption);
        option->setLayoutFont(font);
        option->setChecked(spec.selected);
        return option;
    }
    case Kind::TextBox: {
        auto* box = placed<TextBox>(window, spec);
        box->setLayoutFont(font);
        box->setText(caption);
        box->setAlignment(spec.align == Align::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        return box;
    }
    case Kind::Label: {
        auto* label = placed<Label>(window, spec);
        label->setText(caption);
        label->setLayoutFont(font);
        label->setAlignment(alignmentOf(spec.align));
        if (spec.backColour != Standard)
            label->setBackColor(spec.backColour);
        return label;
    }
    }
    return nullptr;
}

} // namespace

void placeControls(QWidget& window, std::span<const ControlSpec> table, qreal scale) {
    for (const ControlSpec& spec : table) {
        auto* control = window.findChild<QWidget*>(toQString(spec.name), Qt::FindDirectChildrenOnly);
        if (control == nullptr)
            continue;
        control->setGeometry(placeOf(spec, scale));
        if (spec.fontPoints <= 0)
            continue;
        const QFont font = layoutFont(spec.fontPoints * scale);
        if (auto* label = qobject_cast<Label*>(control))
            label->setLayoutFont(font);
        else if (auto* button = qobject_cast<CommandButton*>(control))
            button->setLayoutFont(font);
        else if (auto* option = qobject_cast<OptionButton*>(control))
            option->setLayoutFont(font);
        else if (auto* box = qobject_cast<TextBox*>(control))
            box->setLayoutFont(font);
    }
}

int smallestPixelSize(const QWidget& control) {
    return qRound(SmallestPixelSize * layoutScaleOf(control));
}

void buildControls(QWidget& window, std::span<const ControlSpec> table, const char* context) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlSpec& spec : table) {
        QWidget* control = makeControl(window, spec, context);
        control->setObjectName(toQString(spec.name));
        if (spec.tabIndex >= 0 && control->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(spec.tabIndex, control);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

} // namespace toolkit
