#pragma once
// The news a screen reader is told while the object lives: each time a window's notification
// goes from hidden to shown, which is when a screen reader speaks it, the news it then holds is
// kept, in order.

#include "toolkit/announcement.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>

#include <utility>

namespace toolkit {

class HeardNews : public QObject {
public:
    HeardNews() { qApp->installEventFilter(this); }
    ~HeardNews() override { qApp->removeEventFilter(this); }
    HeardNews(const HeardNews&) = delete;
    HeardNews& operator=(const HeardNews&) = delete;

    // The news told since the start or the last take, and forgets them.
    QStringList take() { return std::exchange(heard_, QStringList()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (const auto* told = qobject_cast<toolkit::Announcement*>(watched))
                heard_.append(told->news());
        return false;
    }

private:
    QStringList heard_;
};

} // namespace toolkit
