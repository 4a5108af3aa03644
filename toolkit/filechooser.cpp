#include "toolkit/filechooser.h"

#include "toolkit/forms.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace toolkit {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalFileChooser = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString PortalRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr int PortalTimeoutMs = 5000;

// Whether a desktop portal with a file chooser answers on the session bus (starting it where the
// bus starts it on demand).
bool portalRuns(QDBusConnection& bus) {
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << PortalFileChooser << QStringLiteral("version");
    return bus.call(ask, QDBus::Block, PortalTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// The answer of one portal request: its Response signal, or the portal leaving the bus.
class PortalAnswer : public QObject {
    Q_OBJECT
public:
    explicit PortalAnswer(QDBusConnection& bus)
        : watcher_(PortalService, bus, QDBusServiceWatcher::WatchForUnregistration) {
        connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, &loop_, [this] { loop_.quit(); });
    }
    // Waits for the answer; the path chosen, or nothing when the user cancelled or the portal went.
    QString wait() {
        if (!answered_)
            loop_.exec();
        return path_;
    }

public Q_SLOTS: // NOLINT(readability-redundant-access-specifiers): the slots the bus calls by name
    void response(uint code, const QVariantMap& results) {
        answered_ = true;
        const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
        if (code == 0 && !uris.isEmpty())
            path_ = QUrl(uris.constFirst()).toLocalFile();
        loop_.quit();
    }

private:
    QDBusServiceWatcher watcher_;
    QEventLoop loop_;
    bool answered_ = false;
    QString path_;
};

// The portal's chooser; nothing when the portal could not be asked.
std::optional<QString> askThePortal(QDBusConnection& bus, QWidget* parent, const SaveQuestion& question) {
    const QString token = QStringLiteral("zeltrop%1").arg(QRandomGenerator::global()->generate());
    // The request's object is named after our name on the bus and the token: listened to before
    // it is asked, so that no answer comes before anyone listens.
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    const QString request = QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token);
    PortalAnswer answer(bus);
    const auto listen = [&](const QString& path) {
        return bus.connect(PortalService, path, PortalRequest, QStringLiteral("Response"), &answer,
                           SLOT(response(uint, QVariantMap)));
    };
    if (!listen(request))
        return std::nullopt;

    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    options.insert(QStringLiteral("current_name"), question.name);
    options.insert(QStringLiteral("current_folder"), QFile::encodeName(question.folder) + '\0');
    QString window;
    if (parent != nullptr && QGuiApplication::platformName() == QStringLiteral("xcb"))
        window = QStringLiteral("x11:%1").arg(parent->window()->winId(), 0, 16);
    QDBusMessage ask = QDBusMessage::createMethodCall(PortalService, PortalPath, PortalFileChooser,
                                                      QStringLiteral("SaveFile"));
    ask << window << question.title << options;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, PortalTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QString handle = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    if (handle != request && !listen(handle)) // an older portal names the request its own way
        return std::nullopt;

    // The program's windows take no input while the chooser is open, as under a dialog of its own.
    const QPointer<QWidget> blocked = parent != nullptr ? parent->window() : nullptr;
    if (blocked)
        blocked->setEnabled(false);
    QString chosen = answer.wait();
    if (blocked)
        blocked->setEnabled(true);
    return chosen;
}

QString askQt(QWidget* parent, const SaveQuestion& question) {
    QFileDialog dialog(parent, question.title, question.folder);
    dialog.setObjectName(QStringLiteral("saveFile"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(question.kind, question.pattern));
    dialog.setDefaultSuffix(QFileInfo(question.pattern).suffix());
    dialog.selectFile(question.name);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() &&
        QDir::cleanPath(documents) != QDir::homePath())
        return documents;
    return QDir::homePath();
}

QString askWhereToSave(QWidget* parent, const SaveQuestion& question) {
    // Over the window the user works in: the active one, else the first window on show (a box
    // that has just closed leaves none active for a moment).
    if (parent == nullptr)
        parent = QApplication::activeWindow();
    for (const QPointer<Form>& form : Forms())
        if (parent == nullptr && form && form->isVisible())
            parent = form;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (portalRuns(bus))
        if (std::optional<QString> chosen = askThePortal(bus, parent, question))
            return *chosen;
    return askQt(parent, question);
}

} // namespace toolkit

#include "filechooser.moc"
