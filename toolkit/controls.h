#pragma once
// The controls a window is made of, and the table that lays them out. A window's layout is one
// table of ControlSpec rows in twips, in the order the layout holds them; buildControls() makes
// the widgets from it, and the tests hold the built window against the same table.

#include "toolkit/colour.h"
#include "toolkit/fonts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <span>
#include <string_view>

namespace toolkit {

enum class Kind { PictureBox, GraphicalButton, StandardButton, OptionButton, TextBox, Label, Image };
enum class Align { None, Left, Centre };

// Back colour of a control drawn in the platform's own colours for its kind.
inline constexpr ColourValue Standard = 0xFFFFFFFFU;

struct ControlSpec {
    std::u16string_view name;
    Kind kind;
    std::u16string_view caption;  // caption or text; the resource path of an image's picture
    int left, top, width, height; // twips, from the client area's top-left corner
    double fontPoints;            // 0 for a control that shows no text
    ColourValue backColour;       // Standard for the platform's colours
    Align align;
    int tabIndex;          // -1 for a control without one
    bool selected = false; // an option button's start value
    bool stretch = false;  // an image stretched to the control's size
};

// A caption of a layout table as it stands in English, marked for the program's catalogue under
// its window's context (lupdate reads it as QT_TRANSLATE_NOOP); buildControls() looks it up there.
#define LAYOUT_TEXT(context, text) u"" text // NOLINT(cppcoreguidelines-macro-usage): lupdate reads a macro

QString toQString(std::u16string_view text);

// What the colour-carrying controls share: a back and a fore colour value, shown through the
// widget's palette, and read back as the value that was put.
class Colours {
public:
    ColourValue backColor() const { return back_; }
    ColourValue foreColor() const { return fore_; }

protected:
    void applyColours(QWidget& widget, ColourValue back, ColourValue fore);
    void storeColours(ColourValue back, ColourValue fore) { back_ = back, fore_ = fore; }

private:
    ColourValue back_ = ButtonFace;
    ColourValue fore_ = ButtonText;
};

class Label : public QLabel, public Colours {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setBackColor(ColourValue value) { paintColours(value, foreColor()); }
    void setForeColor(ColourValue value) { paintColours(backColor(), value); }
    // Text in the label's own back colour, which no eye can read.
    bool isPaintedOut() const { return foreColor() == backColor(); }
    // What a screen reader reads as the label's text where that is more than its caption (a
    // figure with its unit); a null text reads the caption.
    void setReading(const QString& reading);
    QString spokenText() const { return reading_.isNull() ? caption() : reading_; }
    void setLayoutFont(const QFont& font);
    const QFont& layoutFont() const { return layoutFont_; }
    // Where the first line of the caption starts, from the label's top (negative when raised).
    qreal textTop() const { return -raise_ - shift_; }
    // Where the caption's baseline is, from the parent's top.
    qreal baseline() const;
    // Whether the caption is too wide even at the smallest size, and cut with an ellipsis.
    bool isCut() const { return elided_; }
    // A label whose caption can be selected with the mouse: a press selects the whole caption
    // (never part of it: a figure is copied whole or not at all), shown in the selection's
    // colours, and offers it where the desktop has a selection to paste (X11's middle button).
    // The selection goes when the caption changes or the desktop's selection is taken by another.
    void setSelectable(bool selectable);
    bool isSelectable() const { return selectable_; }
    // Whether the caption can be selected as it stands: selectable, with a caption that shows.
    bool canSelect() const { return selectable_ && !caption().isEmpty() && !isPaintedOut(); }
    bool isSelected() const { return selected_; }
    void select();
    void deselect();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitCaption();
    void paintColours(ColourValue back, ColourValue fore);
    void tellSelection();
    void tellSelectable(bool before);

    QFont layoutFont_;
    QString reading_;
    qreal raise_ = 0;
    qreal shift_ = 0; // raised further (lowered, where negative) to share a baseline with another
    friend void alignBaselines(Label& first, Label& second);
    bool elided_ = false; // too wide even at the smallest size: cut at its end with an ellipsis
    bool selectable_ = false;
    bool selected_ = false;
    // The caption as fitted, shaped once for both fitting and drawing; none for one cut with an
    // ellipsis, which is cut to the width the label has when it is drawn.
    std::optional<ShapedLine> shaped_;
};

// Puts two labels read as one phrase, a caption and the unit after it, on one baseline, however
// each was fitted: the lower is raised as far as the room above its letters allows, and the other
// lowered as far as the room below its letters allows for the rest. Called again whenever either
// caption changes.
void alignBaselines(Label& first, Label& second);

class CommandButton : public QPushButton, public Colours {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, bool graphical);
    bool isGraphical() const { return graphical_; }
    void setBackColor(ColourValue value);
    void setLayoutFont(const QFont& font);
    const QFont& layoutFont() const { return layoutFont_; }
    // A button that stands for one choice of several (as its colour marks it) is read by screen
    // readers as the choice it is, checked while it is the choice made; it looks and clicks as
    // before.
    void setChosen(bool chosen);
    bool isChoice() const { return choice_; }
    bool isChosen() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses a focused button as Space does: down while the key is held, clicked when it
    // comes up, so that a box the click opens never takes the key's repeats as its answer.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool graphical_;
    bool choice_ = false;
    bool chosen_ = false;
    QFont layoutFont_;
    std::optional<ShapedLine> shaped_; // the caption as fitted, drawn from there on a graphical button
};

class OptionButton : public QRadioButton, public Colours {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
    void setLayoutFont(const QFont& font);
    const QFont& layoutFont() const { return layoutFont_; }
    // Width left for the caption beside the round indicator.
    int captionWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont layoutFont_;
};

// A text the program puts into a text box is shown from its first character. If it is wider than
// the box it is set smaller, just enough to fit, down to the smallest size, and beyond that cut
// at its end with an ellipsis while the box is not being typed in. What the user types is shown
// at the layout's size and scrolls as in any line edit.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    // Hides QLineEdit::setText: every text the program puts goes through here.
    void setText(const QString& text);
    void setLayoutFont(const QFont& font);
    const QFont& layoutFont() const { return layoutFont_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A letter typed with Alt (or Meta) is a key for the window, never a character of the text:
    // where nothing in the window takes it, it is dropped.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect lineRect() const;
    void fitText();

    QFont layoutFont_;
    bool programText_ = false; // the text is the program's, not yet edited by the user
    bool elided_ = false;
};

// Holds one picture, drawn at its natural size from the top-left corner; a picture larger than
// the box is shrunk to fit, keeping its proportions.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

class Image : public QLabel {
    Q_OBJECT
public:
    Image(QWidget* parent, const QPixmap& picture, bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Makes the controls of one table as children of a window, in table order, and sets the tab
// order from the tab indexes. With a context, each caption is the translation the catalogues
// loaded give it there (the caption itself when there is none).
void buildControls(QWidget& window, std::span<const ControlSpec> table, const char* context = nullptr);

// Lays the window's controls out again from their table at a scale (1 as the layout gives it):
// each control's place and size, and its text set and fitted at the scaled size.
void placeControls(QWidget& window, std::span<const ControlSpec> table, qreal scale);

// The scale at which the window that holds a control is laid out (forms.cpp), and the smallest
// pixel size its text is set smaller to at that scale.
qreal layoutScaleOf(const QWidget& control);
int smallestPixelSize(const QWidget& control);

} // namespace toolkit
