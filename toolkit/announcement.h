#pragma once
// News for screen readers the moment it happens, wherever the keyboard focus is in the window: a
// result that appeared, figures that were emptied, a page sent to the printer. A screen reader
// speaks a text change only of the focused control, so the news goes out as a notification: an
// object of the window that paints nothing and takes no room, shown anew with each piece of news.
// The eye sees nothing of it; the wording is the program's.

#include <QString>
#include <QWidget>

namespace toolkit {

class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window);
    const QString& news() const { return news_; }
    void tell(const QString& news);

private:
    QString news_;
};

// Has a screen reader say `news` at once, as a notification of `window`. A window that is not on
// show (the cutting sheet, a window a test never shows) tells nothing.
void announce(QWidget& window, const QString& news);

} // namespace toolkit
