#pragma once
// Asking the user where to save a file, in the desktop's own file chooser.

#include <QString>

class QWidget;

namespace toolkit {

// What the chooser is asked: its title, the folder and name it suggests, and the kind of file
// (its description and its pattern, "PDF document" and "*.pdf").
struct SaveQuestion {
    QString title;
    QString folder;
    QString name;
    QString kind;
    QString pattern;
};

// The folder a new document is suggested in: the user's Documents folder where there is one, else
// their home folder.
QString documentsFolder();

// Shows the chooser, modal over `parent` (by default the active window, else the first window on
// show): the XDG desktop portal's where one runs on the session bus, Qt's own dialog elsewhere. Returns the
// full path chosen, or an empty string when the user cancelled.
QString askWhereToSave(QWidget* parent, const SaveQuestion& question);

} // namespace toolkit
