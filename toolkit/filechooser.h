#pragma once
// Asking the user where to save a file, in the desktop's own file chooser, without ever holding
// up the program: the question goes out, the program goes on, and the answer comes back as a
// handler of its own.

#include "toolkit/reason.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace toolkit {

// What the chooser is asked: its title, the folder and name it suggests, and the kind of file
// (its description and its pattern, "PDF document" and "*.pdf"); `command` names, on the box of
// a failure, what the answer's handler was doing ("Save as PDF").
struct SaveQuestion {
    QString title;
    QString folder;
    QString name;
    QString kind;
    QString pattern;
    QString command;
};

// Why the chooser's answer cannot be used, with the names its sentence takes.
enum class ChooserReason {
    NoFileChosen,      // (none): the chooser ended some other way, or gave no file
    NotOnThisComputer, // the place chosen, such as sftp://host/sheet.pdf or file://host/sheet.pdf
    NotAFileName,      // what the chooser gave, as it gave it: no file:// URI, a path that is not
                       // absolute, or one that names no file a user could have picked
};
inline constexpr int ChooserReasonCount = static_cast<int>(ChooserReason::NotAFileName) + 1;
using ChooserFailure = Reasoned<ChooserReason>;

// The user's choice: a file on this computer, or an answer the program cannot use (a place that
// is not a file of this computer, a chooser that ended without a choice).
class SaveAnswer {
public:
    // `path` as the file system's own bytes.
    static SaveAnswer file(QByteArray path, QWidget* window);
    static SaveAnswer unusable(ChooserReason reason, QStringList names, QWidget* window);

    // The full path chosen, as the file system's own bytes (which need not be UTF-8). An answer
    // that cannot be used throws a ChooserFailure saying why.
    QByteArray path() const;
    // The window the chooser was over, while it is there.
    QWidget* window() const { return window_; }

private:
    SaveAnswer(QByteArray path, bool unusable, ChooserReason reason, QStringList names, QWidget* window);
    QByteArray path_;
    bool unusable_ = false;
    ChooserReason reason_ = ChooserReason::NoFileChosen;
    QStringList names_;
    QPointer<QWidget> window_;
};

// The portal's answer, a URI, as a file of this computer: only a file:// URI with no host or
// "localhost" and an absolute path, its escapes decoded as the bytes they stand for. Any other
// answer throws a ChooserFailure naming what was given.
QByteArray localFileOf(const QString& uri);

// The folder a new document is suggested in: the user's Documents folder where there is one, else
// their home folder.
QString documentsFolder();

// Opens the chooser over `parent` (by default the active window, else the first window on show)
// and returns at once: the XDG desktop portal's where the session bus has one running or can start
// one, Qt's own dialog where it has none. The chooser may take as long as the user likes; the
// window it is over takes no input meanwhile but can be closed, which withdraws the portal's
// question or closes Qt's chooser with it. Once the user has chosen, `chosen` runs as the handler of
// `question.command` (a failure it throws gets its box); cancelling runs nothing.
void askWhereToSave(QWidget* parent, const SaveQuestion& question,
                    const std::function<void(const SaveAnswer&)>& chosen);

} // namespace toolkit
