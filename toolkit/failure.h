#pragma once
// How the toolkit tells what went wrong. Every operation that can fail throws toolkit::Failure with
// a plain sentence for the user. A handler either lets it pass, and runHandler then shows it in a
// message box titled with the application's name while the program goes on, or runs in
// resume-next mode, where resumeNext() skips the failing step silently.

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

namespace toolkit {

// What the user can do instead of what failed, offered by the failure's box as a button of its
// own: its caption (with its "&" mnemonic), the name a screen reader speaks for it, the command it
// runs as (named in the report of its own failure) and the step itself.
struct Remedy {
    QString button;
    QString accessibleName;
    QString command;
    std::function<void()> action;
};

class Failure : public std::exception {
public:
    explicit Failure(QString message, Remedy remedy = {});

    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }
    // Empty (no action) where the box offers nothing but closing it.
    const Remedy& remedy() const noexcept { return remedy_; }

private:
    QString message_;
    QByteArray utf8_;
    Remedy remedy_;
};

// Runs one handler to completion. A failure it does not catch is reported in a modal message box
// titled with the application's name: "<command> could not be completed.", then the failure's
// message; the program then goes on running. The command is the caption of the control whose
// handler it is ("Calculate"), a name. A failure that offers a remedy gets its button beside OK;
// pressed, the remedy runs as a handler of its own once the box has closed.
void runHandler(const QString& command, const std::function<void()>& handler);

// The same for a step that is no control's command (the window's start): its report opens with
// `notCompleted`, the whole sentence that says what could not be completed.
void runStep(const QString& notCompleted, const std::function<void()>& step);

// One step of a resume-next handler: a failing step is abandoned, the handler goes on with the
// next one. Returns whether the step ran to its end.
template <typename Step> bool resumeNext(Step&& step) {
    try {
        step();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace toolkit
