#include "toolkit/cups_client.h"

#include "toolkit/print_reasons.h"
#include "toolkit/print_wait.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QLibrary>
#include <QSizeF>
#include <QSysInfo>

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <type_traits>

namespace toolkit {

namespace {

// Whether the print server asked this thread's exchange for a password.
bool& passwordAsked() {
    thread_local bool asked = false;
    return asked;
}

// libcups asks this for a password where the print server wants one, in place of asking on the
// terminal: there is none to give.
const char* declinePassword(const char*, http_t*, const char*, const char*, void*) {
    passwordAsked() = true;
    return nullptr;
}

// The functions of libcups this file calls, resolved when it is loaded.
struct Cups {
    decltype(&::cupsGetDests2) getDests2 = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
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
    decltype(&::httpGetFd) getFd = nullptr;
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
    decltype(&::cupsSetPasswordCB2) setPasswordCallback = nullptr;
    decltype(&::httpEncryption) encrypt = nullptr;
    decltype(&::httpError) error = nullptr;
    decltype(&::httpGetAddress) address = nullptr;
    bool loaded = false;
};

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
        c.loaded =
            resolve(c.getDests2, "cupsGetDests2") && resolve(c.getDest, "cupsGetDest") &&
            resolve(c.getNamedDest, "cupsGetNamedDest") && resolve(c.freeDests, "cupsFreeDests") &&
            resolve(c.lastError, "cupsLastError") && resolve(c.lastErrorString, "cupsLastErrorString") &&
            resolve(c.printFile2, "cupsPrintFile2") && resolve(c.getJobs2, "cupsGetJobs2") &&
            resolve(c.freeJobs, "cupsFreeJobs") && resolve(c.server, "cupsServer") &&
            resolve(c.mediaForPwg, "pwgMediaForPWG") && resolve(c.mediaForPpd, "pwgMediaForPPD") &&
            resolve(c.mediaForLegacy, "pwgMediaForLegacy") && resolve(c.port, "ippPort") &&
            resolve(c.encryption, "cupsEncryption") && resolve(c.connect, "httpConnect2") &&
            resolve(c.close, "httpClose") && resolve(c.setTimeout, "httpSetTimeout") &&
            resolve(c.getFd, "httpGetFd") && resolve(c.newRequest, "ippNewRequest") &&
            resolve(c.addString, "ippAddString") && resolve(c.addStrings, "ippAddStrings") &&
            resolve(c.doRequest, "cupsDoRequest") && resolve(c.findAttribute, "ippFindAttribute") &&
            resolve(c.getString, "ippGetString") && resolve(c.deleteIpp, "ippDelete") &&
            resolve(c.copyDestInfo, "cupsCopyDestInfo") && resolve(c.freeDestInfo, "cupsFreeDestInfo") &&
            resolve(c.destMediaBySize, "cupsGetDestMediaBySize") &&
            resolve(c.setPasswordCallback, "cupsSetPasswordCB2") && resolve(c.encrypt, "httpEncryption") &&
            resolve(c.error, "httpError") && resolve(c.address, "httpGetAddress");
        return c;
    }();
    if (!library.loaded)
        failPrinting(PrintReason::LibraryMissing);
    // libcups keeps its password callback for each thread: every thread that uses it declines
    // from its first call, so that no prompt ever goes to the terminal the program was started
    // from, nor waits there for what is typed next.
    thread_local const bool declines = (library.setPasswordCallback(declinePassword, nullptr), true);
    (void)declines;
    return library;
}

QString cupsError() {
    return QString::fromUtf8(cups().lastErrorString());
}

struct DestsDeleter {
    int count;
    void operator()(cups_dest_t* dests) const { cups().freeDests(count, dests); }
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

// libcups asks this every tenth of a second while it waits on the server. The connection may
// be one libcups made anew meanwhile (it reconnects where the server closes, or to encrypt):
// the wait is told which one it is now.
//
// An exchange that is over leaves libcups no server to connect to anew: libcups retries a
// request whose connection failed on a new connection of its own, which the wait knows nothing
// of, and to a server that answers without end it would go on doing so. The address it
// connected to is made one that no connection reaches.
int keepWaiting(http_t* http, void* data) {
    auto* waiting = static_cast<Waiting*>(data);
    waiting->useSocket(cups().getFd(http));
    if (waiting->keepGoing())
        return 1;
    if (http_addr_t* address = cups().address(http)) {
        if (address->addr.sa_family == AF_INET)
            address->ipv4.sin_port = 0;
        else if (address->addr.sa_family == AF_INET6)
            address->ipv6.sin6_port = 0;
        else if (address->addr.sa_family == AF_LOCAL)
            address->un.sun_path[0] = '\0';
    }
    return 0;
}

[[noreturn]] void failSilentServer() {
    failPrinting(PrintReason::ServerSilent, {printServerName()}, PrintWaitSeconds);
}

// A wait the server let run out says so, whatever error libcups made of it; a wait called off
// goes no further; a server that asked for a password is told none.
void checkAnswered(const Waiting& waiting) {
    if (waiting.cancelled.load())
        failPrinting(PrintReason::ProgramEnding, {waiting.program});
    if (waiting.gaveUp)
        failSilentServer();
    if (passwordAsked())
        failPrinting(PrintReason::PasswordWanted, {printServerName(), waiting.program});
}

// Why an exchange that reached the print server got no answer of IPP from it: the connection
// broken off (its system error), or an answer that is no HTTP at all. Nothing where libcups
// had an answer.
void checkConnection(http_t* http) {
    if (cups().lastError() != IPP_STATUS_ERROR_INTERNAL)
        return;
    const int error = cups().error(http);
    if (error != 0 && error != EINVAL)
        failPrinting(PrintReason::ConnectionBroken, {printServerName(), systemError(error)});
    failPrinting(PrintReason::ServerAnswerGarbled, {printServerName()});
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

// Why there is no default destination among the `count` destinations `dests`.
[[noreturn]] void failNoDefault(const Waiting& waiting, int count, const cups_dest_t* dests) {
    const auto [named, variable] = destinationFromEnvironment();
    if (!named.isEmpty())
        failPrinting(PrintReason::EnvironmentPrinterMissing, {named, variable, waiting.program});
    const auto [ownDefault, file] = defaultInLpoptions();
    if (!ownDefault.isEmpty() && count > 0)
        failPrinting(PrintReason::LpoptionsPrinterMissing,
                     {QDir::toNativeSeparators(file), ownDefault, QString::fromUtf8(dests[0].name)}, count);
    if (!ownDefault.isEmpty())
        failPrinting(PrintReason::LpoptionsPrinterMissingNoneSetUp,
                     {QDir::toNativeSeparators(file), ownDefault});
    if (count == 0)
        failPrinting(PrintReason::NoPrinterSetUp);
    failPrinting(PrintReason::NoDefaultPrinter, {QString::fromUtf8(dests[0].name)}, count);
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

} // namespace

QString printServerName() {
    QString server = QString::fromUtf8(cups().server());
    if (server.startsWith(u'/'))
        return server;
    return QStringLiteral("%1:%2").arg(server).arg(cups().port());
}

QString Destination::name() const {
    const QString queue = QString::fromUtf8(printer);
    return instance.isEmpty() ? queue : queue + u'/' + instance;
}

QByteArray Destination::option(const char* key) const {
    for (const auto& [name, value] : options)
        if (name == key)
            return value;
    return QByteArray();
}

struct PrintServer::Connection {
    http_t* http = nullptr;
};

PrintServer::PrintServer(Waiting& waiting) : waiting_(waiting), connection_(std::make_unique<Connection>()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(waiting.deadline -
                                                                            std::chrono::steady_clock::now());
    waiting.useServer(printServerName());
    // Encryption comes once the wait can call the connection off: libcups would otherwise wait
    // its own minute for a server that never answers the upgrade, on a socket no one else knows.
    const http_encryption_t encryption = cups().encryption();
    const bool encrypted = encryption == HTTP_ENCRYPTION_REQUIRED || encryption == HTTP_ENCRYPTION_ALWAYS;
    http_t* http = cups().connect(cups().server(), cups().port(), nullptr, AF_UNSPEC,
                                  encrypted ? HTTP_ENCRYPTION_IF_REQUESTED : encryption, 1,
                                  static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1)),
                                  &waiting.cancelConnect);
    const auto unreachable = [&waiting] {
        if (std::chrono::steady_clock::now() >= waiting.deadline)
            failSilentServer();
        throw unreachableServer(QString::fromUtf8(cups().server()), waiting.program);
    };
    if (http == nullptr)
        unreachable();
    cups().setTimeout(http, 0.1, keepWaiting, &waiting);
    connection_->http = http;
    waiting.useSocket(cups().getFd(http));
    if (encrypted && cups().encrypt(http, encryption) != 0) {
        checkAnswered(waiting);
        unreachable();
    }
}

PrintServer::~PrintServer() {
    if (connection_->http != nullptr) {
        waiting_.useSocket(-1);
        cups().close(connection_->http);
    }
}

ReadyDestination PrintServer::defaultDestination() {
    http_t* http = connection_->http;
    const Waiting& waiting = waiting_;
    cups_dest_t* list = nullptr;
    const int count = cups().getDests2(http, &list);
    const std::unique_ptr<cups_dest_t, DestsDeleter> dests(list, DestsDeleter{count});
    checkAnswered(waiting);
    if (count == 0 && cups().lastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // The server was reached: whatever it answered, it is there. A server with no printers
        // says so as "not found".
        checkConnection(http);
        if (cups().lastError() == IPP_STATUS_ERROR_NOT_FOUND)
            failNoDefault(waiting, 0, nullptr);
        failPrinting(PrintReason::ServerListedNoPrinters, {printServerName(), cupsError()});
    }
    cups_dest_t* dest = cups().getDest(nullptr, nullptr, count, dests.get());
    // The list marks no default where the user's lpoptions file sets options but names no
    // default; `lp` then asks the server for its default, and so does Print. The destination is
    // taken from the list, with the user's options for it.
    std::unique_ptr<cups_dest_t, DestsDeleter> serversDefault(nullptr, DestsDeleter{1});
    if (dest == nullptr && count > 0 && destinationFromEnvironment().first.isEmpty() &&
        defaultInLpoptions().first.isEmpty()) {
        serversDefault.reset(cups().getNamedDest(http, nullptr, nullptr));
        checkAnswered(waiting);
        if (serversDefault) {
            dest = cups().getDest(serversDefault->name, serversDefault->instance, count, dests.get());
            if (dest == nullptr)
                dest = serversDefault.get();
        }
    }
    if (dest == nullptr)
        failNoDefault(waiting, count, dests.get());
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
    const QString because = said(attributes.stateMessage);
    if (chosen.option("printer-is-accepting-jobs") == "false")
        failPrinting(PrintReason::NotAcceptingJobs, {name, because});
    if (chosen.option("printer-state") == "5")
        failPrinting(PrintReason::Paused, {name, because});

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

void PrintServer::print(const ReadyDestination& ready, const QString& file, const QString& title,
                        std::atomic<bool>& handedOver) {
    const Cups& c = cups();
    http_t* http = connection_->http;
    const Waiting& waiting = waiting_;
    const Destination& destination = ready.destination;
    const QString name = destination.name();
    const QByteArray path = QFile::encodeName(file);
    const QByteArray jobTitle = title.toUtf8();
    // The destination's options go with the job, as `lp` sends them: the user's choice for
    // the instance (its paper among them) and the printer's own defaults.
    std::vector<cups_option_t> options;
    options.reserve(destination.options.size());
    for (const auto& [key, value] : destination.options)
        options.push_back(
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): CUPS reads these through char*
            cups_option_t{const_cast<char*>(key.constData()), const_cast<char*>(value.constData())});
    const int job = c.printFile2(http, destination.printer.constData(), path.constData(),
                                 jobTitle.constData(), static_cast<int>(options.size()), options.data());
    checkAnswered(waiting);
    if (job == 0) {
        checkConnection(http);
        throw refusedJob(name, c.lastError(), cupsError());
    }
    // The server has the job and its page; what follows only checks that it kept them.
    handedOver = true;
    // A job the server cancels or aborts as it takes it is no printed sheet either.
    cups_job_t* list = nullptr;
    const int jobs = c.getJobs2(http, &list, destination.printer.constData(), 0, CUPS_WHICHJOBS_ALL);
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    for (int i = 0; i < jobs; ++i)
        if (list[i].id == job)
            state = list[i].state;
    c.freeJobs(jobs, list);
    checkAnswered(waiting);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        failPrinting(state == IPP_JSTATE_CANCELED ? PrintReason::JobCancelled : PrintReason::JobAborted,
                     {name});
}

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

PrintFailure unreachableServer(const QString& server) {
    return unreachableServer(server, program());
}

PrintFailure unreachableServer(const QString& server, const QString& program) {
    // Nothing here is destroyed at the program's end, which an exchange left to end on its own
    // may outlive.
    static constexpr std::array<QStringView, 4> local = {u"localhost", u"127.0.0.1", u"::1", u"[::1]"};
    const bool here =
        server.isEmpty() || server.startsWith(u'/') ||
        std::any_of(local.begin(), local.end(),
                    [&](QStringView name) { return server.compare(name, Qt::CaseInsensitive) == 0; }) ||
        server.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
    if (here)
        return PrintFailure(PrintReason::ServiceNotRunning,
                            {program, server.isEmpty() ? QStringLiteral("localhost") : server});
    return PrintFailure(PrintReason::ServerUnreachable, {server});
}

PrintFailure refusedJob(const QString& printer, int ippStatus, const QString& serverMessage) {
    const QString words = said(serverMessage);
    switch (ippStatus) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return PrintFailure(PrintReason::NotAcceptingJobs, {printer, words});
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return PrintFailure(PrintReason::NotAllowed, {printer, words});
    case IPP_STATUS_ERROR_NOT_FOUND:
        return PrintFailure(PrintReason::NoLongerThere, {printer, words});
    case IPP_STATUS_ERROR_ATTRIBUTES_OR_VALUES:
    case IPP_STATUS_ERROR_CONFLICTING:
        return PrintFailure(PrintReason::OptionNotTaken, {printer, words});
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return PrintFailure(PrintReason::ServerWentAway, {words});
    default:
        return PrintFailure(PrintReason::JobRefused, {printer, words});
    }
}

} // namespace toolkit
