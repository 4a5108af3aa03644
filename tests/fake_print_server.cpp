// A print server that misbehaves as it is told, for the printing tests: a process of its own on
// a free port of the loopback interface, so that its threads and descriptors are never counted
// as the program's. It writes its port on the first line of standard output, then "asked" on a
// line of its own each time a client has sent it a question; it ends when standard input closes.
//
//     fake_print_server BEHAVIOUR
//
// silent            takes each question and never answers
// trickle           answers a byte every 50 ms: a status line, then header lines that never end
// half              sends half an answer, then closes the connection
// endless-header    a status line, then header lines as fast as the client takes them, for ever
// never-reads       takes the connection and reads nothing (a question waits unread)
// password          asks for a password (HTTP 401, Basic) to every question
// error             HTTP 500 to every question
// garbage           answers with bytes that are no HTTP at all
// no-printers       an IPP server with no printers
// reset-at-create   an IPP server with one printer that resets the connection at Create-Job
// stall-after-send  an IPP server with one printer that takes the job and its document, then
//                   never answers again (Get-Jobs and anything after it)
//
// The IPP server's printer is "FakePrinter", idle and accepting jobs.

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

enum class Behaviour {
    Silent,
    Trickle,
    Half,
    EndlessHeader,
    NeverReads,
    Password,
    Error,
    Garbage,
    NoPrinters,
    ResetAtCreate,
    StallAfterSend
};

constexpr std::array<std::pair<std::string_view, Behaviour>, 11> Behaviours{{
    {"silent", Behaviour::Silent},
    {"trickle", Behaviour::Trickle},
    {"half", Behaviour::Half},
    {"endless-header", Behaviour::EndlessHeader},
    {"never-reads", Behaviour::NeverReads},
    {"password", Behaviour::Password},
    {"error", Behaviour::Error},
    {"garbage", Behaviour::Garbage},
    {"no-printers", Behaviour::NoPrinters},
    {"reset-at-create", Behaviour::ResetAtCreate},
    {"stall-after-send", Behaviour::StallAfterSend},
}};

const QByteArray Printer = QByteArrayLiteral("FakePrinter");

// An IPP message, as RFC 8010 lays it out.
class Ipp {
public:
    Ipp(quint16 status, quint32 requestId) {
        put16(0x0200);
        put16(status);
        put32(requestId);
        group(0x01);
        add(0x47, "attributes-charset", "utf-8");
        add(0x48, "attributes-natural-language", "en");
    }
    void group(char tag) { bytes_ += tag; }
    void add(char tag, const QByteArray& name, const QByteArray& value) {
        bytes_ += tag;
        put16(quint16(name.size()));
        bytes_ += name;
        put16(quint16(value.size()));
        bytes_ += value;
    }
    void addInteger(char tag, const QByteArray& name, quint32 value) {
        bytes_ += tag;
        put16(quint16(name.size()));
        bytes_ += name;
        put16(4);
        put32(value);
    }
    void addBoolean(const QByteArray& name, bool value) {
        bytes_ += char(0x22);
        put16(quint16(name.size()));
        bytes_ += name;
        put16(1);
        bytes_ += char(value ? 1 : 0);
    }
    QByteArray done() const { return bytes_ + char(0x03); }

private:
    void put16(quint16 value) {
        bytes_ += char(value >> 8);
        bytes_ += char(value & 0xff);
    }
    void put32(quint32 value) {
        put16(quint16(value >> 16));
        put16(quint16(value & 0xffff));
    }
    QByteArray bytes_;
};

QByteArray httpAnswer(const QByteArray& status, const QByteArray& fields, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\n" + fields + "Content-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

QByteArray ippAnswer(const QByteArray& body) {
    return httpAnswer("200 OK", "Content-Type: application/ipp\r\n", body);
}

struct Client {
    int fd = -1;
    QByteArray in;      // what the client sent that is not yet taken as a question
    QByteArray out;     // what is yet to be sent to it
    bool continued = false; // "100 Continue" sent for the question being read
    bool asked = false;     // has sent a question (the first one, for the behaviours that answer once)
    bool stalled = false;   // answers nothing more
    bool closeAfterOut = false;
    qsizetype trickled = 0;
};

class Server {
public:
    Server(Behaviour behaviour, int listener, quint16 port) : behaviour_(behaviour), listener_(listener), port_(port) {}

    void serve() {
        auto lastTrickle = std::chrono::steady_clock::now();
        for (;;) {
            std::vector<pollfd> watched = toWatch();
            const int timeout = behaviour_ == Behaviour::Trickle || behaviour_ == Behaviour::NeverReads ? 50 : -1;
            if (::poll(watched.data(), watched.size(), timeout) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (watched[0].revents != 0 && !stillAsked())
                return;
            if ((watched[1].revents & POLLIN) != 0)
                accept();
            for (std::size_t i = 2; i < watched.size(); ++i)
                serveClient(*clients_[i - 2], watched[i].revents);
            afterEachWait(lastTrickle);
            std::erase_if(clients_, [](const auto& client) { return client->fd < 0; });
        }
    }

private:
    // What the behaviours that go on by themselves do: look for questions sent but never read,
    // and send the next byte every 50 ms.
    void afterEachWait(std::chrono::steady_clock::time_point& lastTrickle) {
        if (behaviour_ == Behaviour::NeverReads)
            for (const auto& client : clients_)
                noticeUnread(*client);
        if (behaviour_ != Behaviour::Trickle ||
            std::chrono::steady_clock::now() - lastTrickle < std::chrono::milliseconds(50))
            return;
        lastTrickle = std::chrono::steady_clock::now();
        for (const auto& client : clients_)
            if (client->fd >= 0 && client->asked)
                trickle(*client);
    }

    // Standard input, the listener, then each client.
    std::vector<pollfd> toWatch() const {
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const auto& client : clients_) {
            short events = behaviour_ == Behaviour::NeverReads ? short(0) : short(POLLIN);
            if (!client->out.isEmpty() || streaming(*client))
                events |= POLLOUT;
            watched.push_back({client->fd, events, 0});
        }
        return watched;
    }

    // False once standard input has closed.
    static bool stillAsked() {
        std::array<char, 64> discard{};
        return ::read(STDIN_FILENO, discard.data(), discard.size()) > 0;
    }

    void accept() {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            auto client = std::make_unique<Client>();
            client->fd = fd;
            clients_.push_back(std::move(client));
        }
    }

    void serveClient(Client& client, short revents) {
        if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            hear(client);
        if (client.fd >= 0 && (revents & POLLOUT) != 0)
            send(client);
    }

    bool streaming(const Client& client) const {
        return behaviour_ == Behaviour::EndlessHeader && client.asked && client.fd >= 0;
    }

    static void tell(const char* line) {
        (void)std::fputs(line, stdout);
        (void)std::fflush(stdout);
    }

    static void drop(Client& client) {
        ::close(client.fd);
        client.fd = -1;
    }

    // A client that has sent something waits on it, though it is never read.
    static void noticeUnread(Client& client) {
        int pending = 0;
        if (!client.asked && ::ioctl(client.fd, FIONREAD, &pending) == 0 && pending > 0) {
            client.asked = true;
            tell("asked\n");
        }
    }

    void hear(Client& client) {
        std::array<char, 16384> buffer{};
        const ssize_t got = ::read(client.fd, buffer.data(), buffer.size());
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            drop(client);
            return;
        }
        if (got < 0)
            return;
        client.in.append(buffer.data(), got);
        while (client.fd >= 0 && takeQuestion(client)) {
        }
    }

    // Takes one whole question (an HTTP request and its body) off what the client sent, and
    // answers it; false while it is not all there.
    bool takeQuestion(Client& client) {
        const qsizetype headerEnd = client.in.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QByteArray header = client.in.left(headerEnd).toLower();
        qsizetype length = 0;
        bool chunked = false;
        for (const QByteArray& line : header.split('\n')) {
            const QByteArray field = line.trimmed();
            if (field.startsWith("content-length:"))
                length = field.mid(15).trimmed().toLongLong();
            else if (field.startsWith("transfer-encoding:") && field.contains("chunked"))
                chunked = true;
            else if (field.startsWith("expect:") && field.contains("100-continue") && !client.continued) {
                client.continued = true;
                client.out += "HTTP/1.1 100 Continue\r\n\r\n";
            }
        }
        if (behaviour_ == Behaviour::Silent || behaviour_ == Behaviour::Trickle || behaviour_ == Behaviour::Half ||
            behaviour_ == Behaviour::EndlessHeader)
            client.out.clear(); // these answer nothing proper, "100 Continue" neither
        qsizetype at = headerEnd + 4;
        QByteArray body;
        if (!(chunked ? chunkedBody(client.in, at, body) : sizedBody(client.in, length, at, body)))
            return false;
        client.in.remove(0, at);
        client.continued = false;
        tell("asked\n");
        answer(client, header, body);
        return true;
    }

    // The body that follows a header ending at `at`, in chunks; `at` moved past it. False while it
    // is not all there.
    static bool chunkedBody(const QByteArray& in, qsizetype& at, QByteArray& body) {
        for (;;) {
            const qsizetype lineEnd = in.indexOf("\r\n", at);
            if (lineEnd < 0)
                return false;
            bool ok = false;
            const qsizetype size = in.mid(at, lineEnd - at).trimmed().toLongLong(&ok, 16);
            if (!ok || in.size() < lineEnd + 2 + size + 2)
                return false;
            body += in.mid(lineEnd + 2, size);
            at = lineEnd + 2 + size + 2;
            if (size == 0)
                return true;
        }
    }

    // The same for a body of `length` bytes.
    static bool sizedBody(const QByteArray& in, qsizetype length, qsizetype& at, QByteArray& body) {
        if (in.size() < at + length)
            return false;
        body = in.mid(at, length);
        at += length;
        return true;
    }

    void answer(Client& client, const QByteArray& header, const QByteArray& body) {
        const bool first = !client.asked;
        client.asked = true;
        if (client.stalled)
            return;
        switch (behaviour_) {
        case Behaviour::Silent:
        case Behaviour::Trickle:
        case Behaviour::EndlessHeader:
        case Behaviour::NeverReads:
            return;
        case Behaviour::Half:
            if (first) {
                client.out += QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                                                "Content-Length: 4096\r\n\r\n\x02\x00\x00\x00\x00\x00");
                client.closeAfterOut = true;
            }
            return;
        case Behaviour::Password:
            client.out += httpAnswer("401 Unauthorized", "WWW-Authenticate: Basic realm=\"CUPS\"\r\n", {});
            return;
        case Behaviour::Error:
            client.out += httpAnswer("500 Internal Server Error", "Content-Type: text/plain\r\n", "broken\n");
            return;
        case Behaviour::Garbage:
            client.out += QByteArrayLiteral("\x01\x7f nothing a print server says \x7f\x01\r\n\r\n");
            return;
        default:
            break;
        }
        if (!header.startsWith("post ") || body.size() < 8) {
            client.out += httpAnswer("400 Bad Request", {}, {});
            return;
        }
        const int operation = (quint8(body[2]) << 8) | quint8(body[3]);
        const quint32 requestId = (quint32(quint8(body[4])) << 24) | (quint32(quint8(body[5])) << 16) |
                                  (quint32(quint8(body[6])) << 8) | quint32(quint8(body[7]));
        ippAnswerTo(client, operation, requestId);
    }

    void ippAnswerTo(Client& client, int operation, quint32 requestId) {
        constexpr int CreateJob = 0x0005;
        constexpr int SendDocument = 0x0006;
        constexpr int GetPrinterAttributes = 0x000b;
        constexpr int CupsGetDefault = 0x4001;
        constexpr int CupsGetPrinters = 0x4002;
        if (behaviour_ == Behaviour::NoPrinters) {
            Ipp ipp(0x0406, requestId); // client-error-not-found, as CUPS answers with none
            ipp.add(0x41, "status-message", "No destinations added.");
            client.out += ippAnswer(ipp.done());
            return;
        }
        if (operation == CreateJob && behaviour_ == Behaviour::ResetAtCreate) {
            const linger abort{1, 0};
            ::setsockopt(client.fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            drop(client);
            return;
        }
        Ipp ipp(0x0000, requestId);
        if (operation == CreateJob || operation == SendDocument) {
            ipp.group(0x02);
            ipp.addInteger(0x21, "job-id", 7);
            ipp.add(0x45, "job-uri", "ipp://127.0.0.1:" + QByteArray::number(port_) + "/jobs/7");
            ipp.addInteger(0x23, "job-state", 3);
            client.out += ippAnswer(ipp.done());
            if (operation == SendDocument && behaviour_ == Behaviour::StallAfterSend)
                client.stalled = true;
            return;
        }
        if (operation == GetPrinterAttributes || operation == CupsGetDefault || operation == CupsGetPrinters) {
            ipp.group(0x04);
            ipp.add(0x42, "printer-name", Printer);
            ipp.add(0x45, "printer-uri-supported",
                    "ipp://127.0.0.1:" + QByteArray::number(port_) + "/printers/" + Printer);
            ipp.addInteger(0x23, "printer-state", 3);
            ipp.addBoolean("printer-is-accepting-jobs", true);
            ipp.addInteger(0x23, "printer-type", 0x0004); // a local printer that prints in colour
            ipp.add(0x44, "media-default", "iso_a4_210x297mm");
            ipp.add(0x41, "printer-state-message", "");
        }
        client.out += ippAnswer(ipp.done());
    }

    void send(Client& client) {
        if (streaming(client) && client.out.size() < 4096)
            for (int i = 0; i < 64; ++i)
                client.out += client.trickled++ == 0 ? QByteArrayLiteral("HTTP/1.1 200 OK\r\n")
                                                     : QByteArrayLiteral("X-Endless: a header line, and another\r\n");
        if (client.out.isEmpty())
            return;
        const ssize_t sent = ::send(client.fd, client.out.constData(), client.out.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno != EAGAIN && errno != EINTR)
                drop(client);
            return;
        }
        client.out.remove(0, sent);
        if (client.out.isEmpty() && client.closeAfterOut)
            drop(client);
    }

    // The next byte of the never-ending answer.
    static void trickle(Client& client) {
        static const QByteArray status = QByteArrayLiteral("HTTP/1.1 200 OK\r\n");
        static const QByteArray line = QByteArrayLiteral("X-Slowly: one byte at a time\r\n");
        const char next = client.trickled < status.size() ? status[client.trickled]
                                                          : line[(client.trickled - status.size()) % line.size()];
        ++client.trickled;
        if (::send(client.fd, &next, 1, MSG_NOSIGNAL) < 0 && errno != EAGAIN)
            drop(client);
    }

    Behaviour behaviour_;
    int listener_;
    quint16 port_;
    std::vector<std::unique_ptr<Client>> clients_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        (void)std::fputs("usage: fake_print_server BEHAVIOUR\n", stderr);
        return 2;
    }
    const std::string_view asked = argv[1];
    const auto* const known = std::find_if(Behaviours.begin(), Behaviours.end(),
                                    [&](const auto& behaviour) { return behaviour.first == asked; });
    if (known == Behaviours.end()) {
        (void)std::fprintf(stderr, "fake_print_server: no behaviour \"%s\"\n", argv[1]);
        return 2;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || ::bind(listener, any, size) != 0 || ::listen(listener, 64) != 0 ||
        ::getsockname(listener, any, &size) != 0) {
        std::perror("fake_print_server: cannot listen");
        return 1;
    }
    const quint16 port = ntohs(address.sin_port);
    (void)std::printf("%u\n", unsigned(port));
    (void)std::fflush(stdout);
    Server(known->second, listener, port).serve();
    return 0;
}
