// How the controls are read by screen readers: each control's role, name, text and state.

#include "toolkit/accessibility.h"

#include "toolkit/announcement.h"
#include "toolkit/controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace toolkit {

namespace {

// A label is read as text: its caption, or for a label that carries a reading (a figure with its
// unit) that reading, so a screen reader finds what the eye sees beside the label's name.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return label().accessibleName().isEmpty() ? label().caption() : label().accessibleName();
        if (t == QAccessible::Value)
            return label().accessibleName().isEmpty() ? QString() : label().caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (label().isPaintedOut())
            state.invisible = true;
        // A caption that can be selected, and so copied, is said to be one.
        if (label().canSelect())
            state.selectableText = true;
        return state;
    }

    // The text interface, read only, over the spoken text.
    QString text(int startOffset, int endOffset) const override {
        return spoken().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(spoken().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A caption is selected whole or not at all, and so is what is read of it.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = label().isSelected() ? characterCount() : 0;
    }
    int selectionCount() const override { return label().isSelected() ? 1 : 0; }
    void addSelection(int, int) override { mutableLabel().select(); }
    void removeSelection(int) override { mutableLabel().deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        if (startOffset == endOffset)
            mutableLabel().deselect();
        else
            mutableLabel().select();
    }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    const Label& label() const { return *static_cast<const Label*>(widget()); }
    Label& mutableLabel() { return *static_cast<Label*>(widget()); }
    QString spoken() const { return label().spokenText(); }
};

// An option is chosen through the action interface as by a click, so its handler runs: Qt's own
// toggle would select it without the click that the handlers are bound to.
class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(OptionButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && option().accessibleName().isEmpty())
            return option().text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option().isChecked();
        return state;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (option().isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (option().isEnabled())
                option().click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    OptionButton& option() const { return *static_cast<OptionButton*>(widget()); }
};

// A message box that tells is an alert, even where it offers another way on (Save as PDF); one
// that asks, with an answer that declines (No, Cancel), is a dialog. Both are
// named by their title; their prompt is the text of the label they hold, and is read from there
// alone: given again as the description, a screen reader says it twice.
class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QAccessible::Role role() const override {
        for (QAbstractButton* button : box().buttons()) {
            const QMessageBox::ButtonRole answer = box().buttonRole(button);
            if (answer == QMessageBox::NoRole || answer == QMessageBox::RejectRole)
                return QAccessible::Dialog;
        }
        return QAccessible::AlertMessage;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return box().windowTitle();
        case QAccessible::Value:
            return box().text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

private:
    const QMessageBox& box() const { return *static_cast<const QMessageBox*>(widget()); }
};

// The news of the window, a notification that no eye sees: its name is the news it holds.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcement*>(widget())->news();
        return QAccessibleWidget::text(t);
    }
};

// A command button is pressed through its click, as Qt presses one. One that stands for a choice
// of several is read as the choice it is, a radio button, checked while its choice is the one made.
class AccessibleCommandButton : public QAccessibleWidget {
public:
    explicit AccessibleCommandButton(CommandButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}
    QAccessible::Role role() const override {
        return button().isChoice() ? QAccessible::RadioButton : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button().accessibleName().isEmpty())
            return button().text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (button().isChoice()) {
            state.checkable = true;
            state.checked = button().isChosen();
        }
        return state;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (button().isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        // Pressed as Qt presses a button for a screen reader, after the call returns: a click that
        // opens a modal box would hold the screen reader's call until the box is closed.
        if (action == pressAction() || action == toggleAction()) {
            if (button().isEnabled())
                button().animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    CommandButton& button() const { return *static_cast<CommandButton*>(widget()); }
};

QAccessibleInterface* accessibleControls(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("toolkit::Label"))
        return new AccessibleLabel(static_cast<Label*>(object));
    if (className == QLatin1String("toolkit::Announcement"))
        return new AccessibleAnnouncement(static_cast<Announcement*>(object));
    if (className == QLatin1String("toolkit::CommandButton"))
        return new AccessibleCommandButton(static_cast<CommandButton*>(object));
    if (className == QLatin1String("toolkit::OptionButton"))
        return new AccessibleOption(static_cast<OptionButton*>(object));
    // The diagram box is an image, described by what it shows.
    if (className == QLatin1String("toolkit::PictureBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // A window of ours is a frame with its caption for a title, not an anonymous filler.
    if (className == QLatin1String("toolkit::Form"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("QMessageBox"))
        return new AccessibleMessageBox(static_cast<QMessageBox*>(object));
    return nullptr;
}

// Qt tells a screen reader that a window became active only if its link to the accessibility bus
// is up when the window manager activates the window. That link is made by a round trip to the
// session bus that runs beside the program's start; on a busy machine, or when the screen reader
// starts after the program, the desktop can activate the window first, and the screen reader
// would hear nothing of it until a key is pressed. So a window already active when the link comes
// up is told as activated then, with its focused control, as Qt tells an activation.
void tellActivated(QWidget* window) {
    if (!window->isActiveWindow())
        return;
    QAccessible::State activated;
    activated.active = true;
    QAccessibleStateChangeEvent windowEvent(window, activated);
    QAccessible::updateAccessibility(&windowEvent);
    if (QWidget* focused = window->focusWidget(); focused != nullptr && focused->hasFocus()) {
        QAccessibleEvent focusEvent(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focusEvent);
    }
}

class ActiveWindowTeller : public QAccessible::ActivationObserver {
public:
    // Called as Qt turns accessibility on, before its link has learnt what the screen reader
    // listens to; so the telling waits until that is done. A window that becomes active only
    // later is told by Qt itself.
    void accessibilityActiveChanged(bool active) override {
        if (!active || QCoreApplication::instance() == nullptr)
            return;
        if (QWidget* window = QApplication::activeWindow()) {
            auto* later = new QTimer(window);
            later->setSingleShot(true);
            QObject::connect(later, &QTimer::timeout, window, [window, later] {
                later->deleteLater();
                tellActivated(window);
            });
            later->start(0);
        }
    }
};

} // namespace

void installAccessibility() {
    QAccessible::installFactory(accessibleControls);
    // Never destroyed: Qt may read its list of observers until the process ends, after every
    // static of ours (and an application held in a static) is gone.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): Qt's list holds it to the end
    static auto* const teller = new ActiveWindowTeller;
    QAccessible::installActivationObserver(teller);
}

} // namespace toolkit
