#pragma once
// A desktop for end-to-end tests: a private Xvfb server, the real zeltrop binary started on it
// in a working folder of the test's choosing, driven with xdotool as a user would (where its
// controls are, read from the calculator's layout table), and the PDF files that the printers of
// the test's own print service write (tools/print-service.sh).

#include "calculator/form1.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

#include <csignal>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace e2e {

// The program under test and the diagrams it ships, as the build names them.
inline const QString Binary = QStringLiteral(ZELTROP_BINARY);
inline const QString Pictures = QStringLiteral(ZELTROP_PICTURES);

// How long a program told to end (a signal, Yes to the quit question, its close box) may take to
// be gone. The real program ends in a few milliseconds, and the sanitized build, whose leak check
// runs at exit, in under a second on a loaded two-core machine; the limit is far above both, so
// only a program that does not end fails it, never a slow one that does.
inline constexpr int EndsWithinMs = 30000;

// The layout rectangle of a control, in twips.
struct Place {
    int left, top, width, height;
};

// Where the calculator's layout table puts a control, by the name it keeps there.
inline Place layoutPlace(std::u16string_view name) {
    const auto layout = calculator::form1Layout();
    const auto spec = std::ranges::find(layout, name, &toolkit::ControlSpec::name);
    if (spec == layout.end())
        qFatal("the calculator's layout table has no control %s", qPrintable(toolkit::toQString(name)));
    return {spec->left, spec->top, spec->width, spec->height};
}

// The calculator's controls that the tests press.
namespace control {
inline const Place Calculate = layoutPlace(u"Command1");
inline const Place Print = layoutPlace(u"Command2");
inline const Place Exit = layoutPlace(u"Command3");
inline const Place FrequencyBox = layoutPlace(u"Text1");
inline const Place Inches = layoutPlace(u"Option2");
inline const Place Dipole = layoutPlace(u"Dipole");
inline const Place Quarter = layoutPlace(u"Quarter");
} // namespace control

inline QString run(const QString& program, const QStringList& arguments, const QString& display = QString(),
                   int timeoutMs = 20000) {
    QProcess process;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
    }
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Waits for a condition, up to a limit, without sleeping longer than needed.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

class Xvfb {
public:
    bool start(QSize screen = QSize(1280, 1024)) {
        // Xvfb picks a free display and tells it on the descriptor we hand it. -noreset: left to
        // itself the server starts over each time its last client leaves, and turns away a client
        // that connects in those moments; the tests start one program and xdotool after another.
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments(
            {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
             QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
             QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        server_.setChildProcessModifier([fd = fds[0]] { ::close(fd); });
        server_.start();
        ::close(fds[1]);
        QByteArray number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        ::close(fds[0]);
        if (number.isEmpty())
            return false;
        display_ = QStringLiteral(":") + QString::fromLatin1(number);
        return true;
    }
    Xvfb() = default;
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// The real program on the test's X server. `inChild`, if given, runs in the new process just
// before the program replaces it (to leave it the signals or descriptors a launcher would).
class Program {
public:
    Program(const QString& display, const QString& binary, const QString& folder,
            const QProcessEnvironment& extra = QProcessEnvironment(),
            const std::function<void()>& inChild = nullptr)
        : display_(display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("DISPLAY"), display);
        for (const QString& key : extra.keys())
            env.insert(key, extra.value(key));
        process_.setProcessEnvironment(env);
        process_.setWorkingDirectory(folder);
        process_.setProgram(binary);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (inChild)
            process_.setChildProcessModifier(inChild);
        process_.start();
        process_.waitForStarted();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool running() { return process_.state() == QProcess::Running && !process_.waitForFinished(0); }
    qint64 pid() const { return process_.processId(); }
    void terminate() { process_.terminate(); } // SIGTERM
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    bool waitForExit(int timeoutMs) { return process_.waitForFinished(timeoutMs); }
    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }

    // The visible windows of ours whose title is exactly this one. (xdotool's name search also
    // matches the window class, "Zeltrop" for every window, so each title is checked.)
    QStringList windows(const QString& title) {
        QStringList found;
        const QString ids =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(process_.processId()), QStringLiteral("--name"),
                     QStringLiteral("^%1$").arg(QRegularExpression::escape(title))});
        for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts))
            if (xdotool({QStringLiteral("getwindowname"), id}) == title)
                found.append(id);
        return found;
    }
    QString window(const QString& title, int timeoutMs = 15000) {
        QString id;
        waitFor(
            [&] {
                id = windows(title).value(0);
                return !id.isEmpty();
            },
            timeoutMs);
        return id;
    }
    bool windowGone(const QString& title, int timeoutMs = 10000) {
        return waitFor([&] { return windows(title).isEmpty(); }, timeoutMs);
    }

    // A click at a point given in twips from the window's top-left corner, as the layouts give them.
    // The move and the click go in one xdotool call, so the server takes them in that order. No
    // --sync: it waits for the pointer to move, and when the pointer is already there (the same
    // button pressed again, or by the program before) it waits its full 15 s for nothing.
    void click(const QString& window, int xTwips, int yTwips) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                 QString::number(toolkit::twipsToPixels(xTwips)),
                 QString::number(toolkit::twipsToPixels(yTwips)), QStringLiteral("click"),
                 QStringLiteral("1")});
    }
    // Clicks the middle of a control.
    void press(const QString& window, const Place& place) {
        click(window, place.left + place.width / 2, place.top + place.height / 2);
    }
    void type(const QString& text) {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }
    void key(const QString& keys) { xdotool({QStringLiteral("key"), keys}); }
    // Answers a message box with a key, as a user at the keyboard would: the box takes the focus
    // and the key; a box that is still settling gets the key again until it closes.
    bool answer(const QString& title, const QString& keys) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QString box = window(title, 2000);
            if (box.isEmpty())
                return attempt > 0;
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
            xdotool({QStringLiteral("key"), keys});
            if (windowGone(title, 1000))
                return true;
        }
        return false;
    }

private:
    QString xdotool(const QStringList& arguments) {
        return run(QStringLiteral("xdotool"), arguments, display_);
    }

    QString display_;
    QProcess process_;
};

// Asks a window to close the way a window manager does for its close box: a WM_DELETE_WINDOW
// message under WM_PROTOCOLS.
inline bool closeBox(const QString& display, const QString& window) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    auto atom = [connection](const char* name) {
        const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.toUInt();
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so the client waits for the server to take the message before it hangs up: a
    // request sent just before a disconnect can be dropped with the connection.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const bool delivered = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return delivered;
}

// The colours of a rectangle of a window as the X server holds them (a 24-bit visual).
inline QImage windowPixels(const QString& display, const QString& window, QRect area) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    QImage image;
    if (!xcb_connection_has_error(connection)) {
        const auto cookie =
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window.toUInt(),
                          static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                          static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()), ~0U);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
        if (reply && xcb_get_image_data_length(reply) >= area.width() * area.height() * 4)
            image =
                QImage(xcb_get_image_data(reply), area.width(), area.height(), QImage::Format_RGB32).copy();
        std::free(reply);
    }
    xcb_disconnect(connection);
    return image;
}

// Copies the shipped diagrams (both, or the ones named) into a test's working folder.
inline bool copyDiagrams(const QString& shipped, const QString& folder,
                         const QStringList& names = {QStringLiteral("2m.jpg"),
                                                     QStringLiteral("veedipl2.gif")}) {
    return std::ranges::all_of(
        names, [&](const QString& name) { return QFile::copy(shipped + u'/' + name, folder + u'/' + name); });
}

// Starts the test's X server and readies its working folder with both diagrams.
inline void startDesktop(Xvfb& xvfb, const QTemporaryDir& folder) {
    QVERIFY2(xvfb.start(), "Xvfb did not start: tools/install-deps.sh test installs it");
    QVERIFY(folder.isValid());
    QVERIFY(copyDiagrams(Pictures, folder.path()));
}

// The folder where the printers of the test's own print service put each job as a PDF file: the
// test runs under tools/print-service.sh (as ctest runs it), which names the folder in
// ZELTROP_PRINTED and its scheduler in CUPS_SERVER. Empty without one.
inline QString pdfFolder() {
    return qEnvironmentVariable("ZELTROP_PRINTED");
}

// Whether the test has a print service of its own to print to.
inline bool printServiceReady() {
    return !pdfFolder().isEmpty() && QDir(pdfFolder()).exists();
}
inline constexpr const char* NoPrintService =
    "no print service of the test's own: run the test under tools/print-service.sh, as ctest does";

inline QSet<QString> pdfFiles() {
    if (!printServiceReady())
        return {};
    const QStringList files = QDir(pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(files.begin(), files.end());
}

// The first PDF file that was not there before, once the printer has finished writing it.
inline QString newPdf(const QSet<QString>& before, int timeoutMs = 60000) {
    QString found;
    waitFor(
        [&] {
            for (const QString& name : pdfFiles())
                if (!before.contains(name)) {
                    const QString path = pdfFolder() + u'/' + name;
                    if (run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("Pages:"))) {
                        found = path;
                        return true;
                    }
                }
            return false;
        },
        timeoutMs);
    return found;
}

} // namespace e2e
