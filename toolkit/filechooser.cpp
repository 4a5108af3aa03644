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

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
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

// Qt's own chooser over `parent`'s window, which takes no input while it is open but can still
// be closed, taking the chooser with it (a modal dialog would keep it from closing); returns at
// once.
void askQt(QWidget* parent, const SaveQuestion& question, const Chosen& chosen) {
    auto* dialog = new QFileDialog(parent, question.title, question.folder);
    dialog->setObjectName(QStringLiteral("saveFile"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("%1 (%2)").arg(question.kind, question.pattern));
    dialog->setDefaultSuffix(QFileInfo(question.pattern).suffix());
    dialog->selectFile(question.name);
    const QPointer<QWidget> over(parent);
    const QPointer<QWidget> blocked(parent != nullptr ? parent->window() : nullptr);
    if (blocked) {
        blocked->setEnabled(false);
        dialog->setEnabled(true); // a window of its own, enabled over its disabled parent
    }
    // However the dialog ends; before the answer's handler runs, which is queued, so that a box
    // the handler brings is not born disabled.
    QObject::connect(dialog, &QDialog::finished, dialog, [blocked] {
        if (blocked)
            blocked->setEnabled(true);
    });
    // Once the dialog has gone, so that a box about the choice stands alone, over the window.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, question, chosen, over] {
        const SaveAnswer given = SaveAnswer::file(QFile::encodeName(dialog->selectedFiles().value(0)), over);
        QMetaObject::invokeMethod(
            qApp, [question, chosen, given] { answer(question, chosen, given); }, Qt::QueuedConnection);
    });
    dialog->show();
    // The keyboard's, as a modal dialog's would be: the user types the name at once.
    dialog->raise();
    dialog->activateWindow();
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
        try {
            answer(question_, chosen_, SaveAnswer::file(localFileOf(uris.constFirst()), parent_));
        } catch (const ChooserFailure& unusable) {
            answer(question_, chosen_, SaveAnswer::unusable(unusable.kind(), unusable.names(), parent_));
        }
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

SaveAnswer::SaveAnswer(QByteArray path, bool unusable, ChooserReason reason, QStringList names,
                       QWidget* window)
    : path_(std::move(path)), unusable_(unusable), reason_(reason), names_(std::move(names)),
      window_(window) {}

SaveAnswer SaveAnswer::file(QByteArray path, QWidget* window) {
    return SaveAnswer(std::move(path), false, ChooserReason::NoFileChosen, {}, window);
}

SaveAnswer SaveAnswer::unusable(ChooserReason reason, QStringList names, QWidget* window) {
    return SaveAnswer(QByteArray(), true, reason, std::move(names), window);
}

QByteArray SaveAnswer::path() const {
    if (unusable_)
        throw ChooserFailure(reason_, names_);
    return path_;
}

namespace {

// Whether `scheme` is one as RFC 3986 spells it: a letter, then letters, digits, "+", "-" or ".".
bool isScheme(QStringView scheme) {
    const auto ascii = [](QChar c, bool first) {
        const char16_t u = c.unicode();
        return u < 128 &&
               (QChar::isLetter(u) || (!first && (QChar::isDigit(u) || u == u'+' || u == u'-' || u == u'.')));
    };
    if (scheme.isEmpty() || !ascii(scheme.front(), true))
        return false;
    return std::all_of(scheme.begin() + 1, scheme.end(), [&](QChar c) { return ascii(c, false); });
}

// The value of a hexadecimal digit, or -1.
int hexDigit(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isxdigit(u) == 0)
        return -1;
    return std::isdigit(u) != 0 ? u - '0' : std::tolower(u) - 'a' + 10;
}

// A URI's path, its escapes decoded as the bytes they stand for, whatever their encoding; none
// where it holds what no path a chooser gives holds: an escaped "/" (a chooser escapes none of a
// path's), a NUL, a query, a fragment, a broken escape, or a "." or ".." that leads round to
// the file instead of naming it.
std::optional<QByteArray> decodedPath(const QByteArray& text) {
    QByteArray path;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '?' || c == '#')
            return std::nullopt;
        if (c != '%') {
            path.append(c);
            continue;
        }
        const int high = i + 1 < text.size() ? hexDigit(text.at(i + 1)) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text.at(i + 2)) : -1;
        const int byte = high * 16 + low;
        if (high < 0 || low < 0 || byte == 0 || byte == '/')
            return std::nullopt;
        path.append(static_cast<char>(byte));
        i += 2;
    }
    const QByteArrayList parts = path.split('/');
    if (std::any_of(parts.begin(), parts.end(),
                    [](const QByteArray& part) { return part == "." || part == ".."; }))
        return std::nullopt;
    return path;
}

} // namespace

QByteArray localFileOf(const QString& uri) {
    const qsizetype colon = uri.indexOf(u':');
    if (colon <= 0 || !isScheme(QStringView(uri).left(colon)))
        throw ChooserFailure(ChooserReason::NotAFileName, {uri});
    if (uri.left(colon).compare(QStringLiteral("file"), Qt::CaseInsensitive) != 0)
        throw ChooserFailure(ChooserReason::NotOnThisComputer, {uri});
    // file://HOST/PATH, the host empty or this computer's own name for itself.
    if (!uri.mid(colon + 1).startsWith(QStringLiteral("//")))
        throw ChooserFailure(ChooserReason::NotAFileName, {uri});
    const qsizetype pathStart = uri.indexOf(u'/', colon + 3);
    const QString host = uri.mid(colon + 3, pathStart < 0 ? -1 : pathStart - colon - 3);
    if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0)
        throw ChooserFailure(ChooserReason::NotOnThisComputer, {uri});
    const std::optional<QByteArray> path =
        pathStart < 0 ? std::nullopt : decodedPath(uri.mid(pathStart).toUtf8());
    if (!path)
        throw ChooserFailure(ChooserReason::NotAFileName, {uri});
    return *path;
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
