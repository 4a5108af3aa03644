#include "toolkit/printing.h"

#include "toolkit/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QWidget>

#include <cups/cups.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// The print server's client library, loaded when Print is first pressed rather than at start:
// with it come some twenty libraries (TLS, Kerberos, service discovery) that start-up needs not.
struct Cups {
    decltype(&::cupsGetDests2) getDests2 = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsPrintFile2) printFile2 = nullptr;
    decltype(&::cupsGetJobs2) getJobs2 = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::cupsServer) server = nullptr;
    decltype(&::pwgMediaForPWG) mediaForPwg = nullptr;
    decltype(&::pwgMediaForPPD) mediaForPpd = nullptr;
    decltype(&::pwgMediaForLegacy) mediaForLegacy = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsGetDestMediaBySize) destMediaBySize = nullptr;
    bool loaded = false;
};

// A failure of printing says why, in a clause that the program's own report of a page not
// printed takes in.
[[noreturn]] void failPrinting(const QString& reason) {
    throw Failure(reason);
}

// The program, as the reasons name it when it is to be started again.
QString program() {
    return QCoreApplication::applicationName();
}

const Cups& cups() {
    static const Cups library = [] {
        Cups c;
        QLibrary lib(QStringLiteral("cups"), 2);
        if (!lib.load())
            return c;
        auto resolve = [&lib](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(lib.resolve(name));
            return function != nullptr;
        };
        c.loaded = resolve(c.getDests2, "cupsGetDests2") && resolve(c.getDest, "cupsGetDest") &&
                   resolve(c.freeDests, "cupsFreeDests") && resolve(c.lastError, "cupsLastError") &&
                   resolve(c.lastErrorString, "cupsLastErrorString") &&
                   resolve(c.printFile2, "cupsPrintFile2") && resolve(c.getJobs2, "cupsGetJobs2") &&
                   resolve(c.freeJobs, "cupsFreeJobs") && resolve(c.server, "cupsServer") &&
                   resolve(c.mediaForPwg, "pwgMediaForPWG") && resolve(c.mediaForPpd, "pwgMediaForPPD") &&
                   resolve(c.mediaForLegacy, "pwgMediaForLegacy") && resolve(c.port, "ippPort") &&
                   resolve(c.encryption, "cupsEncryption") && resolve(c.connect, "httpConnect2") &&
                   resolve(c.close, "httpClose") && resolve(c.setTimeout, "httpSetTimeout") &&
                   resolve(c.newRequest, "ippNewRequest") && resolve(c.addString, "ippAddString") &&
                   resolve(c.addStrings, "ippAddStrings") && resolve(c.doRequest, "cupsDoRequest") &&
                   resolve(c.findAttribute, "ippFindAttribute") && resolve(c.getString, "ippGetString") &&
                   resolve(c.deleteIpp, "ippDelete") && resolve(c.copyDestInfo, "cupsCopyDestInfo") &&
                   resolve(c.freeDestInfo, "cupsFreeDestInfo") &&
                   resolve(c.destMediaBySize, "cupsGetDestMediaBySize");
        return c;
    }();
    if (!library.loaded)
        failPrinting(QCoreApplication::translate("toolkit",
                                                 "the print system's library (libcups) could not be loaded"));
    return library;
}

QString cupsError() {
    return QString::fromUtf8(cups().lastErrorString());
}

struct DestsDeleter {
    int count;
    void operator()(cups_dest_t* dests) const { cups().freeDests(count, dests); }
};

// The destination a job goes to: a printer, or one of the user's instances of it, with every
// option the user (lpoptions) and the server gave it, as `lp` sends them.
struct Destination {
    QByteArray printer;
    QString instance;
    std::vector<std::pair<QByteArray, QByteArray>> options;

    QString name() const {
        const QString queue = QString::fromUtf8(printer);
        return instance.isEmpty() ? queue : queue + u'/' + instance;
    }
    QByteArray option(const char* key) const {
        for (const auto& [name, value] : options)
            if (name == key)
                return value;
        return QByteArray();
    }
};

// The name that LPDEST or PRINTER gives the default destination, as libcups reads them.
std::pair<QString, QString> destinationFromEnvironment() {
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty() && !(value == QStringLiteral("lp") && std::strcmp(variable, "PRINTER") == 0))
            return {value, QString::fromLatin1(variable)};
    }
    return {};
}

// One conversation with the print server, from the thread that waits for it. Each exchange gets
// PrintServerWaitSeconds to be answered in full; libcups asks keepWaiting() every tenth of a
// second, which also lets the user-interface thread call the conversation off at once.
struct Waiting {
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> cancelled = false;
    int cancelConnect = 0; // libcups' own flag for the connect; set only with `cancelled`
    bool gaveUp = false;   // the deadline passed (written and read on the waiting thread)
};

int keepWaiting(http_t*, void* data) {
    auto* waiting = static_cast<Waiting*>(data);
    if (waiting->cancelled.load())
        return 0;
    if (std::chrono::steady_clock::now() >= waiting->deadline) {
        waiting->gaveUp = true;
        return 0;
    }
    return 1;
}

// The print server as the reasons name it: its socket, or its host and port.
QString serverName() {
    QString server = QString::fromUtf8(cups().server());
    if (server.startsWith(u'/'))
        return server;
    return QStringLiteral("%1:%2").arg(server).arg(cups().port());
}

QString silentServerReason() {
    return QCoreApplication::translate(
               "toolkit", "the print server %1 did not answer within %2 seconds; check that it is running "
                          "and that this computer can reach it, then press Print again")
        .arg(serverName())
        .arg(PrintServerWaitSeconds);
}

struct ConnectionCloser {
    void operator()(http_t* http) const { cups().close(http); }
};
using Connection = std::unique_ptr<http_t, ConnectionCloser>;

// A connection of our own to the print server, so that no wait on it lasts longer than ours.
Connection connectToServer(Waiting& waiting) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(waiting.deadline -
                                                                            std::chrono::steady_clock::now());
    Connection http(cups().connect(
        cups().server(), cups().port(), nullptr, AF_UNSPEC, cups().encryption(), 1,
        static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1)), &waiting.cancelConnect));
    if (!http) {
        if (std::chrono::steady_clock::now() >= waiting.deadline)
            failPrinting(silentServerReason());
        failPrinting(unreachableServerReason(QString::fromUtf8(cups().server())));
    }
    cups().setTimeout(http.get(), 0.1, keepWaiting, &waiting);
    return http;
}

// A wait the server let run out says so, whatever error libcups made of it.
void checkAnswered(const Waiting& waiting) {
    if (waiting.gaveUp)
        failPrinting(silentServerReason());
}

// The user's own default destination as their lpoptions file names it (the last "Default"
// line), and that file; empty when the file names none.
std::pair<QString, QString> defaultInLpoptions() {
    for (const QString& path :
         {QDir::homePath() + QStringLiteral("/.cups/lpoptions"), QStringLiteral("/etc/cups/lpoptions")}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString named;
        while (!file.atEnd()) {
            const QStringList words = QString::fromUtf8(file.readLine()).split(u' ', Qt::SkipEmptyParts);
            if (words.size() >= 2 && words[0].compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0)
                named = words[1].trimmed();
        }
        if (!named.isEmpty())
            return {named, path};
    }
    return {};
}

// What the print server says of the printer itself: why it is paused or turns jobs away, and
// the paper it prints on unless told otherwise.
struct PrinterAttributes {
    QString stateMessage;
    QString mediaDefault;
};

PrinterAttributes printerAttributes(http_t* http, const Destination& destination) {
    QByteArray uri = destination.option("printer-uri-supported");
    if (uri.isEmpty())
        uri = "ipp://localhost/printers/" + destination.printer;
    ipp_t* request = cups().newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups().addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    const char* const wanted[] = {"printer-state-message", "media-default"};
    cups().addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                      wanted);
    ipp_t* response = cups().doRequest(http, request, "/");
    PrinterAttributes attributes;
    if (response != nullptr) {
        auto text = [&](const char* name) {
            ipp_attribute_t* attribute = cups().findAttribute(response, name, IPP_TAG_ZERO);
            const char* value = attribute != nullptr ? cups().getString(attribute, 0, nullptr) : nullptr;
            return value != nullptr ? QString::fromUtf8(value) : QString();
        };
        attributes.stateMessage = text("printer-state-message");
        attributes.mediaDefault = text("media-default");
        cups().deleteIpp(response);
    }
    return attributes;
}

// Where the printer cannot print on the paper: its margins, in points, as for portrait paper.
QMarginsF unprintableMargins(http_t* http, cups_dest_t* dest, const QPageSize& paper) {
    cups_dinfo_t* info = cups().copyDestInfo(http, dest);
    if (info == nullptr)
        return {};
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    cups_size_t size{};
    const bool known =
        cups().destMediaBySize(http, dest, info, qRound(std::min(mm.width(), mm.height()) * 100),
                               qRound(std::max(mm.width(), mm.height()) * 100), CUPS_MEDIA_FLAGS_DEFAULT,
                               &size) != 0;
    cups().freeDestInfo(info);
    if (!known)
        return {};
    constexpr double PointsPerHundredthMm = 72.0 / 2540.0;
    return {size.left * PointsPerHundredthMm, size.top * PointsPerHundredthMm,
            size.right * PointsPerHundredthMm, size.bottom * PointsPerHundredthMm};
}

// The destination a job goes to, checked to be ready for one, with the paper it prints on.
struct ReadyDestination {
    Destination destination;
    QPageSize paper;
    QMarginsF unprintable; // points, portrait
};

// The user's default destination, checked to be ready for a job before anything is drawn.
ReadyDestination readyDestination(http_t* http, const Waiting& waiting) {
    cups_dest_t* list = nullptr;
    const int count = cups().getDests2(http, &list);
    const std::unique_ptr<cups_dest_t, DestsDeleter> dests(list, DestsDeleter{count});
    checkAnswered(waiting);
    if (count == 0 && cups().lastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const QString server = QString::fromUtf8(cups().server());
        if (cups().lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            failPrinting(unreachableServerReason(server));
        failPrinting(
            QCoreApplication::translate("toolkit", "the print server %1 did not list its printers (%2)")
                .arg(serverName(), cupsError()));
    }
    cups_dest_t* dest = cups().getDest(nullptr, nullptr, count, dests.get());
    if (dest == nullptr) {
        const auto [named, variable] = destinationFromEnvironment();
        if (!named.isEmpty())
            failPrinting(QCoreApplication::translate(
                             "toolkit", "there is no printer \"%1\", the one that %2 names; set %2 to one "
                                        "of the printers of this computer, or unset it, and start "
                                        "%3 again")
                             .arg(named, variable, program()));
        const auto [ownDefault, file] = defaultInLpoptions();
        if (!ownDefault.isEmpty() && count > 0)
            failPrinting(QCoreApplication::translate(
                             "toolkit",
                             "the default printer that %1 names, \"%2\", does not exist; choose one "
                             "of this computer's %3 printers as the default (for example: "
                             "lpoptions -d %4) and press Print again")
                             .arg(QDir::toNativeSeparators(file), ownDefault)
                             .arg(count)
                             .arg(QString::fromUtf8(dests.get()[0].name)));
        if (!ownDefault.isEmpty())
            failPrinting(QCoreApplication::translate(
                             "toolkit", "the default printer that %1 names, \"%2\", does not exist, and no "
                                        "printer is set up on this computer; add one in the printer "
                                        "settings and press Print again")
                             .arg(QDir::toNativeSeparators(file), ownDefault));
        if (count == 0)
            failPrinting(QCoreApplication::translate(
                "toolkit", "no printer is set up on this computer; add one in the printer "
                           "settings and press Print again"));
        failPrinting(QCoreApplication::translate(
                         "toolkit", "no default printer is set up on this computer; choose one of its %1 "
                                    "printers as the default (for example: lpoptions -d %2) and press "
                                    "Print again")
                         .arg(count)
                         .arg(QString::fromUtf8(dests.get()[0].name)));
    }
    ReadyDestination ready;
    Destination& chosen = ready.destination;
    chosen.printer = QByteArray(dest->name);
    chosen.instance = dest->instance ? QString::fromUtf8(dest->instance) : QString();
    for (int i = 0; i < dest->num_options; ++i)
        chosen.options.emplace_back(QByteArray(dest->options[i].name), QByteArray(dest->options[i].value));

    // The printer's own reason for being paused or turning jobs away is not among the options.
    const PrinterAttributes attributes = printerAttributes(http, chosen);
    checkAnswered(waiting);
    const QString name = chosen.name();
    const QString& why = attributes.stateMessage;
    const QString because = why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why);
    if (chosen.option("printer-is-accepting-jobs") == "false")
        failPrinting(QCoreApplication::translate("toolkit", "the printer \"%1\" is not accepting jobs%2")
                         .arg(name, because));
    if (chosen.option("printer-state") == "5")
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the printer \"%1\" is paused%2; resume it and press Print again")
                         .arg(name, because));

    // The paper: the destination's own media option (the user's choice), else the printer's
    // default paper, else A4.
    ready.paper = paperForMedia(QString::fromUtf8(chosen.option("media")));
    if (!ready.paper.isValid())
        ready.paper = paperForMedia(attributes.mediaDefault);
    if (!ready.paper.isValid())
        ready.paper = QPageSize(QPageSize::A4);
    ready.unprintable = unprintableMargins(http, dest, ready.paper);
    checkAnswered(waiting);
    return ready;
}

// Windows do not close while Print waits for the print server: like a modal box, the wait takes
// no input, and a close box pressed meanwhile is turned down.
class WindowsStayOpen : public QObject {
public:
    WindowsStayOpen() { QCoreApplication::instance()->installEventFilter(this); }
    WindowsStayOpen(const WindowsStayOpen&) = delete;
    WindowsStayOpen& operator=(const WindowsStayOpen&) = delete;
    ~WindowsStayOpen() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs one exchange with the print server on a thread of its own while this one goes on
// repainting the windows (and hearing the signals that end the program), for at most
// PrintServerWaitSeconds. Told to end meanwhile, it calls the exchange off and returns at once.
void onPrintServer(Waiting& waiting, const std::function<void()>& exchange) {
    waiting.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PrintServerWaitSeconds);
    waiting.gaveUp = false;
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            exchange();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        // By name: a queued call to a slot allocates nothing that could be left behind.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    {
        const WindowsStayOpen stayOpen;
        // Ended by the exchange, or by the program's end (QCoreApplication::exit ends every loop).
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const bool stopped = !done.load();
    if (stopped) {
        waiting.cancelled = true;
        std::atomic_ref<int>(waiting.cancelConnect).store(1);
    }
    worker.join();
    if (stopped)
        failPrinting(QCoreApplication::translate("toolkit", "printing was stopped, since %1 is ending")
                         .arg(program()));
    if (failure)
        std::rethrow_exception(failure);
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

// The temporary folder as the user named it: QDir::tempPath() gives an empty path for a
// TMPDIR that does not exist, which must not put the page at the root of the disk.
QString temporaryFolder() {
    const QString path = QDir::tempPath();
    return path.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : path;
}

// What to tell the user when the temporary folder let a step of writing the page fail.
[[noreturn]] void failWriting(int error) {
    const QString folder = QDir::toNativeSeparators(temporaryFolder());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "there is no room left in the temporary folder %1 for the page (%2); "
                                    "make room there, or set TMPDIR to a folder with room, and press "
                                    "Print again")
                         .arg(folder, systemError(error)));
    case EROFS:
    case EACCES:
    case EPERM:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the temporary folder %1 cannot be written to (%2); set TMPDIR to a "
                                    "folder that can be written to and start %3 again")
                         .arg(folder, systemError(error), program()));
    case ENAMETOOLONG:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the temporary folder that TMPDIR names has a path too long for this "
                                    "system (%1); set TMPDIR to a shorter path, such as /tmp, and start %2 "
                                    "again")
                         .arg(systemError(error), program()));
    case ENOTDIR: {
        // The folder itself, or a folder on its path, is a file.
        QFileInfo file(temporaryFolder());
        while (!file.exists() && !file.isRoot() && file.filePath() != file.path())
            file.setFile(file.path());
        if (file.exists() && !file.isDir()) {
            const QString path = QDir::toNativeSeparators(file.filePath());
            if (path == folder)
                failPrinting(QCoreApplication::translate(
                                 "toolkit",
                                 "the temporary folder %1 is a file, not a folder; set TMPDIR to a "
                                 "folder, such as /tmp, and start %2 again")
                                 .arg(folder, program()));
            failPrinting(QCoreApplication::translate(
                             "toolkit", "the temporary folder %1 cannot be there, since %2 is a file, not a "
                                        "folder; set TMPDIR to a folder, such as /tmp, and start %3 again")
                             .arg(folder, path, program()));
        }
        [[fallthrough]];
    }
    case ENOENT:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the temporary folder %1 does not exist (%2); set TMPDIR to a folder "
                                    "that exists and start %3 again")
                         .arg(folder, systemError(error), program()));
    default:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the page could not be written to the temporary folder %1 (%2)")
                         .arg(folder, systemError(error)));
    }
}

// A file written straight through to the disk, keeping the first error the system reported:
// the PDF writer does not look at what its writes return.
class CheckedFile : public QIODevice {
public:
    explicit CheckedFile(const QString& path, mode_t mode = 0600) {
        do
            fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0)
            error_ = errno;
        else
            QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;
    ~CheckedFile() override {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isSequential() const override { return true; }
    int error() const { return error_; }
    qint64 written() const { return written_; }

    // Everything on the disk and the file closed; false (with error()) if the system said no.
    bool finish() {
        QIODevice::close();
        if (fd_ < 0)
            return false;
        if (::fsync(fd_) != 0 && error_ == 0)
            error_ = errno;
        if (::close(fd_) != 0 && error_ == 0 && errno != EINTR)
            error_ = errno;
        fd_ = -1;
        return error_ == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (error_ != 0 || fd_ < 0)
            return -1;
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : ENOSPC;
                return -1;
            }
            done += n;
        }
        written_ += done;
        return done;
    }

private:
    int fd_ = -1;
    int error_ = 0;
    qint64 written_ = 0;
};

// Whether the file holds `size` bytes and ends as a complete PDF file does.
bool completePdf(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size || size < 16)
        return false;
    file.seek(size - 16);
    return file.read(16).trimmed().endsWith("%%EOF");
}

} // namespace

QPageSize paperForMedia(const QString& media) {
    for (const QString& part : media.split(u',', Qt::SkipEmptyParts)) {
        const QByteArray key = part.trimmed().toUtf8();
        const Cups& c = cups();
        const pwg_media_t* size = c.mediaForPwg(key.constData());
        if (size == nullptr)
            size = c.mediaForPpd(key.constData());
        if (size == nullptr)
            size = c.mediaForLegacy(key.constData());
        if (size != nullptr && size->width > 0 && size->length > 0)
            return QPageSize(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter);
    }
    return QPageSize();
}

QString unreachableServerReason(const QString& server) {
    static const QStringList local = {QStringLiteral("localhost"), QStringLiteral("127.0.0.1"),
                                      QStringLiteral("::1"), QStringLiteral("[::1]")};
    const bool here = server.isEmpty() || server.startsWith(u'/') ||
                      local.contains(server, Qt::CaseInsensitive) ||
                      server.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
    if (here)
        return QCoreApplication::translate(
                   "toolkit", "the print server cannot be reached, because the print service (CUPS) is not "
                              "running on this computer (%1 looked for it at %2); start it and "
                              "press Print again")
            .arg(program(), server.isEmpty() ? QStringLiteral("localhost") : server);
    return QCoreApplication::translate(
               "toolkit", "the print server cannot be reached: the print server %1 does not answer; check "
                          "that it is running and that this computer can reach it, then press Print again")
        .arg(server);
}

QString refusedJobReason(const QString& printer, int ippStatus, const QString& serverMessage) {
    const QString said = serverMessage.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(serverMessage);
    switch (ippStatus) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return QCoreApplication::translate("toolkit", "the printer \"%1\" is not accepting jobs%2")
            .arg(printer, said);
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QCoreApplication::translate(
                   "toolkit", "the print server does not let you print on \"%1\"%2; ask whoever looks after "
                              "the printer for the right to print")
            .arg(printer, said);
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QCoreApplication::translate(
                   "toolkit", "the printer \"%1\" is no longer on the print server%2; choose another "
                              "default printer and press Print again")
            .arg(printer, said);
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES:
    case IPP_STATUS_ERROR_CONFLICTING:
        return QCoreApplication::translate(
                   "toolkit", "the printer \"%1\" does not take one of the options set for it%2; check "
                              "its options (lpoptions -p %1) and press Print again")
            .arg(printer, said);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QCoreApplication::translate(
                   "toolkit", "the print server went away while it took the job%1; make sure the print "
                              "service (CUPS) is running and press Print again")
            .arg(said);
    default:
        return QCoreApplication::translate("toolkit", "the printer \"%1\" refused the job%2")
            .arg(printer, said);
    }
}

PrintFile::PrintFile(QWidget& form, const QPageSize& paper, const QString& fileName)
    : PrintFile(form, paper, QMarginsF(), fileName) {}

PrintFile::PrintFile(QWidget& form, const QPageSize& paper, const QMarginsF& unprintable,
                     const QString& fileName) {
    const QString folderName = program().toLower().replace(u'/', u'-') + QStringLiteral("-print-XXXXXX");
    QByteArray pattern = QFile::encodeName(temporaryFolder() + u'/' + folderName);
    if (::mkdtemp(pattern.data()) == nullptr)
        failWriting(errno);
    folder_ = QFile::decodeName(pattern);
    path_ = folder_ + u'/' + fileName;
    try {
        CheckedFile file(path_);
        if (file.error() != 0)
            failWriting(file.error());
        {
            QPdfWriter pdf(&file);
            pdf.setResolution(PrintResolution);
            pdf.setPageSize(paper);
            PrintForm(form, pdf, unprintable);
        }
        if (!file.finish())
            failWriting(file.error());
        if (!completePdf(path_, file.written()))
            failPrinting(QCoreApplication::translate(
                             "toolkit", "the page written to the temporary folder %1 came out incomplete; "
                                        "press Print again")
                             .arg(QDir::toNativeSeparators(temporaryFolder())));
    } catch (...) {
        ::unlink(QFile::encodeName(path_).constData());
        ::rmdir(QFile::encodeName(folder_).constData());
        throw;
    }
}

PrintFile::~PrintFile() {
    ::unlink(QFile::encodeName(path_).constData());
    ::rmdir(QFile::encodeName(folder_).constData());
}

QRectF placeOnPaper(const QSizeF& sheet, const QSizeF& paper, const QMarginsF& unprintable) {
    // The sheet stays centred on the paper, so the wider of each pair of margins bounds it; the
    // print filters may also turn the page either way, which this leaves alike.
    const double across = std::max(unprintable.left(), unprintable.right());
    const double down = std::max(unprintable.top(), unprintable.bottom());
    const QSizeF room(std::max(paper.width() - 2 * across, 0.0), std::max(paper.height() - 2 * down, 0.0));
    double scale = 1.0;
    if (sheet.width() > room.width() || sheet.height() > room.height())
        scale = std::min(room.width() / sheet.width(), room.height() / sheet.height());
    const QSizeF placed = sheet * scale;
    return {QPointF((paper.width() - placed.width()) / 2.0, (paper.height() - placed.height()) / 2.0),
            placed};
}

void PrintForm(QWidget& form, QPdfWriter& pdf) {
    PrintForm(form, pdf, QMarginsF());
}

void PrintForm(QWidget& form, QPdfWriter& pdf, const QMarginsF& unprintable) {
    // A PDF writer, unlike a QPrinter, gets the widgets drawn straight onto it: text and lines as
    // text and lines, pictures at their own resolution.
    const bool wide = form.width() >= form.height();
    pdf.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(form.windowTitle());
    pdf.setCreator(program());

    QPainter painter;
    if (!painter.begin(&pdf))
        failPrinting(QCoreApplication::translate("toolkit", "the page could not be started"));
    // One pixel of the window is 1/96 inch on paper, whatever the page's resolution, unless the
    // paper's printable area is smaller than the window: then it is shrunk to fit.
    const double dots = pdf.resolution() / 72.0;
    const QMarginsF margins =
        (wide ? QMarginsF(unprintable.top(), unprintable.left(), unprintable.bottom(), unprintable.right())
              : unprintable) *
        dots;
    const double scale = pdf.resolution() / 96.0;
    const QRectF paper = pdf.pageLayout().fullRectPixels(pdf.resolution());
    const QRectF sheet =
        placeOnPaper(QSizeF(form.width() * scale, form.height() * scale), paper.size(), margins);
    painter.translate(sheet.topLeft());
    painter.scale(sheet.width() / form.width(), sheet.height() / form.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    form.ensurePolished();
    form.render(&painter, QPoint(), QRegion(0, 0, form.width(), form.height()),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end())
        failPrinting(QCoreApplication::translate("toolkit", "the page could not be finished"));
}

namespace {

QString sendToPrinter(QWidget& form, const QString& fileName) {
    const Cups& c = cups();
    Waiting waiting;
    Connection http;
    ReadyDestination ready;
    onPrintServer(waiting, [&] {
        http = connectToServer(waiting);
        ready = readyDestination(http.get(), waiting);
    });
    const Destination& destination = ready.destination;
    QString name = destination.name();

    // The page goes to the print server as a PDF file of our own, so that its answer is ours to
    // check: a job it turns away is reported, never lost in silence. Only a page written whole
    // gets that far.
    const PrintFile file(form, ready.paper, ready.unprintable, fileName);
    const QByteArray path = QFile::encodeName(file.path());
    const QByteArray title = form.windowTitle().toUtf8();

    onPrintServer(waiting, [&] {
        // The destination's options go with the job, as `lp` sends them: the user's choice for
        // the instance (its paper among them) and the printer's own defaults.
        std::vector<cups_option_t> options;
        options.reserve(destination.options.size());
        for (const auto& [key, value] : destination.options)
            options.push_back(
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): CUPS reads these through char*
                cups_option_t{const_cast<char*>(key.constData()), const_cast<char*>(value.constData())});
        const int job = c.printFile2(http.get(), destination.printer.constData(), path.constData(),
                                     title.constData(), static_cast<int>(options.size()), options.data());
        checkAnswered(waiting);
        if (job == 0)
            failPrinting(refusedJobReason(name, c.lastError(), cupsError()));
        // A job the server cancels or aborts as it takes it is no printed sheet either.
        cups_job_t* list = nullptr;
        const int jobs =
            c.getJobs2(http.get(), &list, destination.printer.constData(), 0, CUPS_WHICHJOBS_ALL);
        ipp_jstate_t state = IPP_JSTATE_PENDING;
        for (int i = 0; i < jobs; ++i)
            if (list[i].id == job)
                state = list[i].state;
        c.freeJobs(jobs, list);
        checkAnswered(waiting);
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
            failPrinting((state == IPP_JSTATE_CANCELED
                              ? QCoreApplication::translate("toolkit", "the printer \"%1\" cancelled the job")
                              : QCoreApplication::translate("toolkit", "the printer \"%1\" aborted the job"))
                             .arg(name));
    });
    return name;
}

} // namespace

QString PrintForm(QWidget& form, const PrintedDocument& document) {
    try {
        return sendToPrinter(form, document.fileName);
    } catch (const Failure& failure) {
        throw Failure(document.notPrinted.arg(failure.message()));
    }
}

QPageSize paperForLocale(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

namespace {

// What to tell the user when the folder chosen for a saved page let a step of writing it fail.
[[noreturn]] void failSaving(const QString& path, int error) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "there is no room left in the folder %1 for the file (%2); make room "
                                    "there, or choose another folder, and save again")
                         .arg(folder, systemError(error)));
    case EROFS:
    case EACCES:
    case EPERM:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the folder %1 cannot be written to (%2); choose a folder of your own, "
                                    "such as your home folder, and save again")
                         .arg(folder, systemError(error)));
    case EISDIR:
        failPrinting(QCoreApplication::translate("toolkit",
                                                 "%1 is a folder; choose a name for the file and save again")
                         .arg(QDir::toNativeSeparators(path)));
    case ENOENT:
    case ENOTDIR:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the folder %1 does not exist (%2); choose a folder that exists and save "
                                    "again")
                         .arg(folder, systemError(error)));
    default:
        failPrinting(
            QCoreApplication::translate("toolkit", "the file could not be written to the folder %1 (%2)")
                .arg(folder, systemError(error)));
    }
}

} // namespace

void SaveForm(QWidget& form, const QPageSize& paper, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir())
        failSaving(path, EISDIR);
    // A hidden file of its own beside the one chosen, made with the permissions of any new file of
    // the user's (the umask decides), so that the rename leaves the page as a file saved any other way.
    const QString folder = target.absolutePath();
    std::optional<CheckedFile> file;
    QString temporary;
    for (int attempt = 0; attempt < 100 && (!file || file->error() == EEXIST); ++attempt) {
        temporary =
            QStringLiteral("%1/.%2-%3")
                .arg(folder, target.fileName(), QString::number(QRandomGenerator::global()->generate(), 36));
        file.emplace(temporary, 0666);
    }
    if (file->error() != 0)
        failSaving(path, file->error());
    const QByteArray written = QFile::encodeName(temporary);
    try {
        {
            QPdfWriter pdf(&*file);
            pdf.setResolution(PrintResolution);
            pdf.setPageSize(paper);
            PrintForm(form, pdf);
        }
        if (!file->finish())
            failSaving(path, file->error());
        if (!completePdf(temporary, file->written()))
            failPrinting(QCoreApplication::translate(
                             "toolkit", "the file written to the folder %1 came out incomplete; save again")
                             .arg(QDir::toNativeSeparators(folder)));
        if (::rename(written.constData(), QFile::encodeName(path).constData()) != 0)
            failSaving(path, errno);
    } catch (...) {
        ::unlink(written.constData());
        throw;
    }
}

} // namespace toolkit
