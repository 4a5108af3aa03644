#pragma once
// Modal message boxes in the style-number form the handlers use: the low bits choose the
// buttons, the next ones the icon; the first button is the default. The result is the number of
// the button pressed (6 for Yes).

#include <QString>

#include <functional>

namespace toolkit {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbRetry = 4, vbYes = 6, vbNo = 7 };

// Shows the box and waits for the answer. An empty title gives the application's name, as
// installToolkit set it.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Measurements answer the boxes at once instead of showing them: while set, MsgBox returns what
// this gives. An empty function shows the boxes again.
using MessageBoxAnswer = std::function<int(const QString& prompt, int style, const QString& title)>;
void answerMessageBoxesWith(MessageBoxAnswer answer);

} // namespace toolkit
