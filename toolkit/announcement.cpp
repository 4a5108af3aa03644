#include "toolkit/announcement.h"

namespace toolkit {

Announcement::Announcement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// A notification is spoken each time it goes from hidden to shown, with the news it then holds.
void Announcement::tell(const QString& news) {
    news_ = news;
    hide();
    show();
}

void announce(QWidget& window, const QString& news) {
    if (!window.isVisible())
        return;
    auto* announcement = window.findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(&window);
    announcement->tell(news);
}

} // namespace toolkit
