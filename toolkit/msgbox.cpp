/*
 * Turns a style number into a modal Qt message box and the pressed button back into a result
 * number. The low three bits pick the buttons and the next three the icon, so 36 (32 + 4) gives
 * Yes and No with a question icon. A prepared answer function, shared by the whole process, is
 * asked first, and then no box is made.
 */
#include "toolkit/msgbox.h"

#include "toolkit/termination.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace toolkit {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int result;
};

// The order matters to MsgBox: the first entry becomes the default button, the last is the result
// for Escape, a program that is ending or no matching button. A number without a case gets OK
// alone, so the list is never empty and front() and back() need no check.
std::vector<ButtonChoice> buttonsFor(int style) {
    switch (style & 0x7) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Empty until set, and an empty function tests false in MsgBox, which then shows the box.
MessageBoxAnswer& preparedAnswer() {
    static MessageBoxAnswer answer;
    return answer;
}

} // namespace

void answerMessageBoxesWith(MessageBoxAnswer answer) {
    preparedAnswer() = std::move(answer);
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    if (preparedAnswer())
        return preparedAnswer()(prompt, style, title);
    const std::vector<ButtonChoice> choices = buttonsFor(style);
    if (terminationRequested())
        return choices.back().result; // the program is ending: the answer a closed box gives
    QMessageBox box(iconFor(style), title.isEmpty() ? QApplication::applicationName() : title, prompt,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("msgBox"));
    box.setWindowModality(Qt::ApplicationModal);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    box.setDefaultButton(choices.front().button);
    // Escape is the last button (No, Cancel) where there is a choice, and OK where there is not.
    box.setEscapeButton(box.button(choices.back().button));
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices)
        if (choice.button == pressed)
            return choice.result;
    return choices.back().result;
}

} // namespace toolkit
