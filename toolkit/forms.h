#pragma once
// A window built from its layout table, the collection of open windows, and closing one.
//
// A window keeps its layout's size, and offers the desktop no maximise button. Whatever the desktop
// does with it anyway (maximise, fullscreen, tiling, a resize) it answers as its protocol allows:
// under X11 the size stays fixed and the window manager is left to frame it; under Wayland a
// configured size must be taken as given (a maximised one exactly), so there the window may grow,
// its controls staying where the layout puts them on the window's own colour.

#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/failure.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <span>
#include <string_view>
#include <type_traits>

namespace toolkit {

class Form : public QWidget, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // The captions of the layout are looked up in the program's catalogue under the context.
    Form(const QString& caption, ColourValue backColour, int widthTwips, int heightTwips,
         std::span<const ControlSpec> layout, const char* textContext = nullptr);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool isUnloaded() const { return unloaded_; }
    // The scale the window and its controls are drawn at: 1, the layout's own, wherever the
    // window fits the available area of its screen; else the largest at which it fits, frame and
    // all, laid out again from the table at that scale.
    qreal layoutScale() const { return scale_; }

    // A control by its name; a name the window does not have is a failure.
    template <typename Control> Control& control(const QString& name) const {
        if (auto* found = findChild<Control*>(name, Qt::FindDirectChildrenOnly))
            return *found;
        throw Failure(QCoreApplication::translate("toolkit", "The window \"%1\" has no control called %2.")
                          .arg(windowTitle(), name));
    }
    Label& label(const QString& name) const { return control<Label>(name); }
    CommandButton& button(const QString& name) const { return control<CommandButton>(name); }
    OptionButton& option(const QString& name) const { return control<OptionButton>(name); }
    TextBox& textBox(const QString& name) const { return control<TextBox>(name); }
    PictureBox& pictureBox(const QString& name) const { return control<PictureBox>(name); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void fitScreen();
    void fitScreenShown();

    std::span<const ControlSpec> layout_;
    QSize layoutSize_;
    qreal scale_ = 1;
    QTimer refit_; // a fit once the events now waiting have been handled
    bool unloaded_ = false;
};

// The window flags of a top-level window of fixed size: a title, the window menu, minimise and
// close, and no maximise.
Qt::WindowFlags fixedSizeWindowFlags();

// Holds a window to a size: fixed where the platform lets a window keep the size it asks for;
// under Wayland a size it may grow from, since Qt's Wayland plugin bounds every size the
// compositor configures by the window's maximum, and a maximised window that commits a smaller
// size than it was configured to is a protocol error that ends the connection.
void holdSize(QWidget& window, QSize size);

// A control of one window's layout, reached by what it is for: its row's name in the layout table
// (the id the control is built with and that screen readers and tests know it by), the window it
// is on and its type. A handle of one window does not reach into another.
template <typename Window, typename Control> struct Handle {
    std::u16string_view name;

    Control& in(const Window& window) const { return window.template control<Control>(toQString(name)); }
};

// Whether a layout table has a handle's control: a row of the handle's name, of a kind that builds
// the handle's type. The layout's own file holds each handle against its table at compile time.
template <typename Window, typename Control>
constexpr bool isRowOf(const Handle<Window, Control>& handle, std::span<const ControlSpec> table) {
    for (const ControlSpec& row : table) {
        if (row.name != handle.name)
            continue;
        if constexpr (std::is_same_v<Control, Label>)
            return row.kind == Kind::Label;
        else if constexpr (std::is_same_v<Control, CommandButton>)
            return row.kind == Kind::StandardButton || row.kind == Kind::GraphicalButton;
        else if constexpr (std::is_same_v<Control, OptionButton>)
            return row.kind == Kind::OptionButton;
        else if constexpr (std::is_same_v<Control, TextBox>)
            return row.kind == Kind::TextBox;
        else if constexpr (std::is_same_v<Control, PictureBox>)
            return row.kind == Kind::PictureBox;
        else if constexpr (std::is_same_v<Control, Image>)
            return row.kind == Kind::Image;
        else
            static_assert(std::is_same_v<Control, void>, "no kind of control builds this type");
    }
    return false;
}

// The windows that are open now, oldest first. A window closed while the list is walked stays in
// it as a null pointer or as an unloaded window, which Unload passes over.
QList<QPointer<Form>> Forms();

// Closes a window and frees it; once no visible window is left the program ends.
void Unload(Form* form);

} // namespace toolkit
