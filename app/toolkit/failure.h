#pragma once
// How the toolkit tells what went wrong. Every operation that can fail throws toolkit::Failure with a
// code and a plain sentence for the user. A handler either lets it pass, and runHandler then shows
// it in a message box titled "Zeltrop" while the program goes on, or runs in resume-next mode,
// where resumeNext() skips the failing step silently.

#include <QString>

#include <exception>
#include <functional>

namespace toolkit {

class Failure : public std::exception {
public:
    enum class Code {
        FileNotFound = 53,
        PermissionDenied = 70,
        PathNotFound = 76,
        InvalidPicture = 481,
        PrinterError = 482,
        DivisionByZero = 11,
        Overflow = 6,
        TypeMismatch = 13,
        NoSuchControl = 730,
    };

    Failure(Code code, QString message);

    Code code() const noexcept { return code_; }
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    Code code_;
    QString message_;
    QByteArray utf8_;
};

// Runs one handler to completion. A failure it does not catch is reported in a modal message box
// titled "Zeltrop", naming the command; the program then goes on running.
void runHandler(const QString& command, const std::function<void()>& handler);

// Shows the report of a failure that no handler caught. Returns once the user has closed it.
void reportUnhandledFailure(const QString& command, const QString& message);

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
