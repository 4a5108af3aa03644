#include "toolkit/filechooser.h"

#include "toolkit/failure.h"
#include "toolkit/forms.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <climits>
#include <utility>

namespace toolkit {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalFileChooser = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString PortalRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString BusService = QStringLiteral("org.freedesktop.DBus");
const QString BusPath = QStringLiteral("/org/freedesktop/DBus");
// The user may take as long as they like: a question to the portal never times out.
constexpr int NoTimeout = INT_MAX; // libdbus's DBUS_TIMEOUT_INFINITE

using Chosen = std::function<void(const SaveAnswer&)>;

// A kind of file as the portal's chooser offers it, (sa(us)): its name, and patterns, each a glob
// (0) or a MIME type (1).
constexpr uint GlobPattern = 0;
struct FilePattern {
    uint type = GlobPattern;
    QString pattern;
};
struct FileFilter {
    QString name;
    QList<FilePattern> patterns;
};

QDBusArgument& operator<<(QDBusArgument& out, const FilePattern& pattern) {
    out.beginStructure();
    out << pattern.type << pattern.pattern;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, FilePattern& pattern) {
    in.beginStructure();
    in >> pattern.type >> pattern.pattern;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const FileFilter& filter) {
    out.beginStructure();
    out << filter.name << filter.patterns;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, FileFilter& filter) {
    in.beginStructure();
    in >> filter.name >> filter.patterns;
    in.endStructure();
    return in;
}

// The answer's handler, run as a handler of its own once the chooser has closed.
void answer(const SaveQuestion& question, const Chosen& chosen, const SaveAnswer& given) {
    runHandler(question.command, [&] { chosen(given); });
}

// Qt's own chooser, modal over the program's windows; returns at once.
void askQt(QWidget* parent, const SaveQuestion& question, const Chosen& chosen) {
    auto* dialog = new QFileDialog(parent, question.title, question.folder);
    dialog->setObjectName(QStringLiteral("saveFile"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("%1 (%2)").arg(question.kind, question.pattern));
    dialog->setDefaultSuffix(QFileInfo(question.pattern).suffix());
    dialog->selectFile(question.name);
    const QPointer<QWidget> over(parent);
    // Once the dialog has gone from the screen, so that a box about the choice stands alone.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, question, chosen, over] {
        answer(question, chosen, SaveAnswer::file(dialog->selectedFiles().value(0), over));
    });
    dialog->show();
}

// One question to the desktop portal's chooser, from the moment it is known whether a portal
// runs to its answer. It lives as long as the window it is over, and withdraws the question
// from the portal if the window goes first.
class PortalQuestion : public QObject {
    Q_OBJECT
public:
    PortalQuestion(QDBusConnection bus, QWidget* parent, SaveQuestion question, Chosen chosen)
        : QObject(parent != nullptr ? parent->window() : nullptr), bus_(std::move(bus)), parent_(parent),
          question_(std::move(question)), chosen_(std::move(chosen)),
          watcher_(PortalService, bus_, QDBusServiceWatcher::WatchForUnregistration) {
        connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            if (asked_)
                finish(2, {}); // the portal left without an answer
        });
    }
    PortalQuestion(const PortalQuestion&) = delete;
    PortalQuestion& operator=(const PortalQuestion&) = delete;
    ~PortalQuestion() override {
        // The window went while the chooser was open (the window itself needs enabling no more).
        if (asked_ && !handle_.isEmpty())
            bus_.asyncCall(QDBusMessage::createMethodCall(PortalService, handle_, PortalRequest,
                                                          QStringLiteral("Close")));
    }

    // Whether a portal runs on the bus, or the bus can start one: asked of the bus itself,
    // which answers at once whatever the portal does.
    void start() {
        call(QDBusMessage::createMethodCall(BusService, BusPath, BusService, QStringLiteral("NameHasOwner"))
                 << PortalService,
             [this](const QDBusMessage& reply) {
                 if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool())
                     return ask();
                 call(QDBusMessage::createMethodCall(BusService, BusPath, BusService,
                                                     QStringLiteral("ListActivatableNames")),
                      [this](const QDBusMessage& names) {
                          if (names.type() == QDBusMessage::ReplyMessage &&
                              names.arguments().value(0).toStringList().contains(PortalService))
                              return ask();
                          useQt();
                      });
             });
    }

public Q_SLOTS: // NOLINT(readability-redundant-access-specifiers): the slot the bus calls by name
    void response(uint code, const QVariantMap& results) { finish(code, results); }

private:
    template <typename Then> void call(const QDBusMessage& message, Then then, int timeout = -1) {
        auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(message, timeout), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [pending, then] {
            pending->deleteLater();
            then(pending->reply());
        });
    }

    // The request's object is named after our name on the bus and the token: listened to before
    // it is asked, so that no answer comes before anyone listens.
    bool listen(const QString& path) {
        return bus_.connect(QString(), path, PortalRequest, QStringLiteral("Response"), this,
                            SLOT(response(uint, QVariantMap)));
    }

    void ask() {
        const QString token = QStringLiteral("zeltrop%1").arg(QRandomGenerator::global()->generate());
        const QString sender = bus_.baseService().mid(1).replace(u'.', u'_');
        const QString request = QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token);
        if (!listen(request))
            return useQt();
        QVariantMap options;
        options.insert(QStringLiteral("handle_token"), token);
        options.insert(QStringLiteral("modal"), true);
        options.insert(QStringLiteral("current_name"), question_.name);
        options.insert(QStringLiteral("current_folder"), QFile::encodeName(question_.folder) + '\0');
        // The kind of file, offered and chosen.
        const FileFilter kind{question_.kind, {{GlobPattern, question_.pattern}}};
        options.insert(QStringLiteral("filters"), QVariant::fromValue(QList<FileFilter>{kind}));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(kind));
        QString window;
        if (!parent_.isNull() && QGuiApplication::platformName() == QStringLiteral("xcb"))
            window = QStringLiteral("x11:%1").arg(parent_->window()->winId(), 0, 16);
        QDBusMessage message = QDBusMessage::createMethodCall(PortalService, PortalPath, PortalFileChooser,
                                                              QStringLiteral("SaveFile"));
        message << window << question_.title << options;

        // The program's windows take no input while the chooser is open, as under a dialog of its
        // own; they still repaint, and can be closed.
        if (parent_) {
            blocked_ = parent_->window();
            blocked_->setEnabled(false);
        }
        asked_ = true;
        handle_ = request;
        call(
            message,
            [this, request](const QDBusMessage& reply) {
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                    // No file chooser on this portal: Qt's own, the one chooser there is.
                    asked_ = false;
                    return useQt();
                }
                const QString handle = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
                if (handle != request) { // an older portal names the request its own way
                    handle_ = handle;
                    listen(handle);
                }
            },
            NoTimeout);
    }

    void useQt() {
        release();
        askQt(parent_, question_, chosen_);
        deleteLater();
    }

    void release() {
        if (blocked_)
            blocked_->setEnabled(true);
        blocked_.clear();
    }

    // The portal's answer: 0 chosen, 1 cancelled, anything else ended some other way.
    void finish(uint code, const QVariantMap& results) {
        if (!asked_)
            return;
        asked_ = false;
        release();
        deleteLater();
        if (code == 1)
            return; // cancelled: nothing is written
        const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
        if (code != 0 || uris.isEmpty())
            return answer(question_, chosen_, SaveAnswer::unusable(ChooserReason::NoFileChosen, {}, parent_));
        const QUrl url(uris.constFirst());
        if (!url.isLocalFile())
            return answer(
                question_, chosen_,
                SaveAnswer::unusable(ChooserReason::NotOnThisComputer, {url.toDisplayString()}, parent_));
        answer(question_, chosen_, SaveAnswer::file(url.toLocalFile(), parent_));
    }

    QDBusConnection bus_;
    QPointer<QWidget> parent_;
    QPointer<QWidget> blocked_;
    SaveQuestion question_;
    Chosen chosen_;
    QDBusServiceWatcher watcher_;
    bool asked_ = false;
    QString handle_;
};

} // namespace

SaveAnswer::SaveAnswer(QString path, bool unusable, ChooserReason reason, QStringList names, QWidget* window)
    : path_(std::move(path)), unusable_(unusable), reason_(reason), names_(std::move(names)),
      window_(window) {}

SaveAnswer SaveAnswer::file(QString path, QWidget* window) {
    return SaveAnswer(std::move(path), false, ChooserReason::NoFileChosen, {}, window);
}

SaveAnswer SaveAnswer::unusable(ChooserReason reason, QStringList names, QWidget* window) {
    return SaveAnswer(QString(), true, reason, std::move(names), window);
}

QString SaveAnswer::path() const {
    if (unusable_)
        throw ChooserFailure(reason_, names_);
    return path_;
}

QString documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() &&
        QDir::cleanPath(documents) != QDir::homePath())
        return documents;
    return QDir::homePath();
}

void askWhereToSave(QWidget* parent, const SaveQuestion& question, const Chosen& chosen) {
    // Over the window the user works in: the active one, else the first window on show (a box
    // that has just closed leaves none active for a moment).
    if (parent == nullptr)
        parent = QApplication::activeWindow();
    for (const QPointer<Form>& form : Forms())
        if (parent == nullptr && form && form->isVisible())
            parent = form;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return askQt(parent, question, chosen);
    static const bool registered = [] {
        qDBusRegisterMetaType<FilePattern>();
        qDBusRegisterMetaType<QList<FilePattern>>();
        qDBusRegisterMetaType<FileFilter>();
        qDBusRegisterMetaType<QList<FileFilter>>();
        return true;
    }();
    Q_UNUSED(registered)
    (new PortalQuestion(bus, parent, question, chosen))->start();
}

} // namespace toolkit

#include "filechooser.moc"
