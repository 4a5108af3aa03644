#pragma once
// A window built from its layout table, the collection of open windows, and closing one.

#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/failure.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <span>

namespace toolkit {

class Form : public QWidget {
    Q_OBJECT
public:
    // The captions of the layout are looked up in the program's catalogue under the context.
    Form(const QString& caption, ColourValue backColour, int widthTwips, int heightTwips,
         std::span<const ControlSpec> layout, const char* textContext = nullptr);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool isUnloaded() const { return unloaded_; }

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

private:
    bool unloaded_ = false;
};

// The windows that are open now, oldest first. A window closed while the list is walked stays in
// it as a null pointer or as an unloaded window, which Unload passes over.
QList<QPointer<Form>> Forms();

// Closes a window and frees it; once no visible window is left the program ends.
void Unload(Form* form);

} // namespace toolkit
