// The real zeltrop binary asked by its desktop to maximise, go fullscreen or change its size, as a
// user asks it: under Weston, Debian's Wayland compositor, with Qt's Wayland plugin, by Weston's
// own keys for it and by the title bar's button, and under an X window manager (openbox) through _NET_WM_STATE as wmctrl sends
// it. After each request the program still runs and still shows the
// figures it showed before.
//
// Weston runs on the test's own Xvfb (its X11 back end, drawn without a GPU): there a click and
// a key reach it as a user's do, and what it shows is read from its output window.

#include "desktop.h"

#include "toolkit/colour.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace {

using e2e::Binary;
using namespace e2e::control;
const QString Calculator = QStringLiteral("Velcario");

// The window's own colour, which fills its client area from the top-left corner.
QColor windowColour() {
    return toolkit::toQColor(toolkit::WindowOrange, QPalette());
}

// The pixel rectangle of a control of the calculator, from the client area's top-left corner.
QRect pixelsOf(const e2e::Place& place) {
    return {toolkit::twipsToPixels(place.left), toolkit::twipsToPixels(place.top),
            toolkit::twipsToPixels(place.width), toolkit::twipsToPixels(place.height)};
}

// The layout's size of the calculator's client area, in pixels.
QSize layoutSize() {
    return {toolkit::twipsToPixels(calculator::Form1WidthTwips),
            toolkit::twipsToPixels(calculator::Form1HeightTwips)};
}

// The rectangle of the picture in the window's colour: the calculator's client area.
QRect clientArea(const QImage& shown) {
    const QColor colour = windowColour();
    QRect bounds;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Whether a picture holds more than one colour (a figure drawn on its label).
bool holdsDrawing(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

QString xdotool(const QString& display, const QStringList& arguments) {
    return e2e::run(QStringLiteral("xdotool"), arguments, display);
}

// A Weston compositor of the test's own on an X server, its Wayland socket in a folder of its own.
class Weston {
public:
    explicit Weston(QString display) : display_(std::move(display)) {}
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    ~Weston() {
        compositor_.terminate();
        compositor_.waitForFinished(5000);
    }

    bool start(QSize output) {
        if (!runtime_.isValid() ||
            !QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        const QString config = runtime_.filePath(QStringLiteral("weston.ini"));
        QFile ini(config);
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[core]\nidle-time=0\n[shell]\npanel-position=none\n[input-method]\npath=\n");
        ini.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        compositor_.setProcessEnvironment(env);
        compositor_.setProcessChannelMode(QProcess::MergedChannels);
        compositor_.setStandardOutputFile(runtime_.filePath(QStringLiteral("weston.log")));
        compositor_.start(QStringLiteral("weston"),
                          {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--width=%1").arg(output.width()),
                           QStringLiteral("--height=%1").arg(output.height()),
                           QStringLiteral("--shell=desktop-shell.so"), QStringLiteral("--config=") + config,
                           QStringLiteral("--socket=") + Socket});
        if (!compositor_.waitForStarted())
            return false;
        return e2e::waitFor(
            [&] {
                output_ = xdotool(display_, {QStringLiteral("search"), QStringLiteral("--class"),
                                             QStringLiteral("^Weston Compositor$")})
                              .section(u'\n', 0, 0);
                return QFile::exists(runtime_.filePath(Socket)) && !output_.isEmpty();
            },
            15000);
    }

    // What a program needs to reach this compositor.
    QProcessEnvironment clientEnvironment() const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        return env;
    }
    // The X window Weston draws its output into, where the test clicks and reads.
    const QString& output() const { return output_; }
    QImage shown(QSize size) const { return e2e::windowPixels(display_, output_, QRect(QPoint(), size)); }
    QString log() const {
        QFile file(runtime_.filePath(QStringLiteral("weston.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(2000)) : QString();
    }

private:
    inline static const QString Socket = QStringLiteral("zeltrop-window-test");
    QString display_;
    QTemporaryDir runtime_;
    QProcess compositor_;
    QString output_;
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}

// Asks the window manager to add states to a window, as wmctrl -b add does: a _NET_WM_STATE
// message to the root window, from a normal application.
bool addWindowStates(const QString& display, const QString& window, const char* first, const char* second) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.toUInt();
    event.type = atom(connection, "_NET_WM_STATE");
    event.data.data32[0] = 1; // add
    event.data.data32[1] = atom(connection, first);
    event.data.data32[2] = second != nullptr ? atom(connection, second) : 0;
    event.data.data32[3] = 1; // from an application
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&event));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const bool delivered = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return delivered;
}

QString windowProperty(const QString& display, const QString& window, const QString& name) {
    return e2e::run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name}, display);
}

// A window manager of the test's own on an X server: openbox, or the tests' own that tells a
// window its frame late.
class WindowManager {
public:
    WindowManager(const QString& display, const QString& program, const QStringList& arguments)
        : started_(start(display, program, arguments)) {}
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager() {
        manager_.terminate();
        manager_.waitForFinished(5000);
    }
    bool started() const { return started_; }

private:
    bool start(const QString& display, const QString& program, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        manager_.setProcessEnvironment(env);
        manager_.start(program, arguments);
        return manager_.waitForStarted() &&
               e2e::waitFor(
                   [&] {
                       return e2e::run(QStringLiteral("xprop"),
                                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                       display)
                           .contains(QStringLiteral("window id"));
                   },
                   10000);
    }

    QProcess manager_;
    bool started_;
};

const QString OpenboxProgram = QStringLiteral("openbox");
const QStringList OpenboxArguments{QStringLiteral("--sm-disable")};

class Openbox : public WindowManager {
public:
    explicit Openbox(const QString& display) : WindowManager(display, OpenboxProgram, OpenboxArguments) {}
};

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private Q_SLOTS:
    void initTestCase() { QVERIFY(folder_.isValid() && e2e::copyDiagrams(e2e::Pictures, folder_.path())); }

    // Each request comes twice: the second undoes the first, and the window is back at its
    // layout's size. A request is a key of Weston's, or a click on a button of the title bar
    // Qt draws for the window.
    void waylandRequestsLeaveTheProgramRunning_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("grows");
        QTest::newRow("maximise key") << "super+shift+m" << true;
        QTest::newRow("fullscreen key") << "super+shift+f" << false;
        QTest::newRow("maximise button") << "title bar" << true;
    }

    void waylandRequestsLeaveTheProgramRunning() {
        QFETCH(QString, request);
        QFETCH(bool, grows);
        e2e::Xvfb xvfb;
        QVERIFY2(xvfb.start(), "Xvfb did not start");
        Weston weston(xvfb.display());
        const QSize output(1200, 900);
        QVERIFY2(
            weston.start(output),
            qPrintable(QStringLiteral("Weston did not start (tools/install-deps.sh test installs it): ") +
                       weston.log()));
        e2e::Program program(xvfb.display(), Binary, folder_.path(), weston.clientEnvironment());
        QRect client;
        QVERIFY2(e2e::waitFor(
                     [&] {
                         client = clientArea(weston.shown(output));
                         return client.size() == layoutSize();
                     },
                     20000),
                 qPrintable(weston.log()));
        // A figure on show: the frequency typed into its box, Enter, each step once the window
        // shows the one before (the box focused, the frequency in it).
        const QRect box = pixelsOf(FrequencyBox).translated(client.topLeft());
        const QString& out = weston.output();
        auto after = [&](const QStringList& arguments) {
            const QImage before = weston.shown(output).copy(box);
            xdotool(xvfb.display(), arguments);
            return e2e::waitFor([&] { return weston.shown(output).copy(box) != before; }, 10000);
        };
        QVERIFY2(after({QStringLiteral("mousemove"), QStringLiteral("--window"), out,
                        QString::number(box.center().x()), QString::number(box.center().y()),
                        QStringLiteral("click"), QStringLiteral("1")}),
                 "the frequency box did not take the focus");
        QVERIFY2(after({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                        QStringLiteral("146.52")}),
                 "the frequency box did not take the typing");
        xdotool(xvfb.display(), {QStringLiteral("key"), QStringLiteral("Return")});
        const QRect lengthA = pixelsOf(e2e::layoutPlace(u"Label3"));
        QImage figure;
        QVERIFY2(e2e::waitFor(
                     [&] {
                         figure = weston.shown(output).copy(lengthA.translated(client.topLeft()));
                         return holdsDrawing(figure);
                     },
                     10000),
                 "no figure after Calculate");

        auto ask = [&](const QRect& area) {
            if (request != QStringLiteral("title bar")) {
                xdotool(xvfb.display(), {QStringLiteral("key"), request});
                return;
            }
            // Weston's X11 back end takes the X pointer's moves as steps from where the pointer
            // last came into its output, so the pointer leaves the output and comes in again at
            // the button. Qt's title bar is 30 pixels high over the client area and 3 wide at its
            // sides, its buttons 18 pixels square and 5 apart, maximise the second from the right.
            const int right = area.right() + 1 + 3; // the title bar's right end
            const QPoint button(right - 3 - 18 - 5 - 18 / 2, area.top() - 30 / 2);
            xdotool(xvfb.display(), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("1279"),
                                     QStringLiteral("1023")});
            xdotool(xvfb.display(),
                    {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), out,
                     QString::number(button.x()), QString::number(button.y())});
            xdotool(xvfb.display(), {QStringLiteral("click"), QStringLiteral("1")});
        };
        // The window answered once it shows in its new place or size, its figure as it was.
        auto answered = [&](const std::function<bool(const QRect&)>& placed) {
            QRect now;
            const bool done = e2e::waitFor(
                [&] {
                    const QImage shown = weston.shown(output);
                    now = clientArea(shown);
                    return !program.running() ||
                           (placed(now) && shown.copy(lengthA.translated(now.topLeft())) == figure);
                },
                10000);
            return std::pair(done && program.running(), now);
        };
        ask(client);
        const auto [changed, now] = answered([&](const QRect& area) { return area != client; });
        QVERIFY2(program.running(), qPrintable(weston.log()));
        QVERIFY2(changed, "the window did not answer, or lost its figure");
        if (grows)
            QVERIFY2(now.width() > layoutSize().width() && now.height() > layoutSize().height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(now.width()).arg(now.height())));

        // Back again.
        ask(now);
        const auto [restored, back] =
            answered([&](const QRect& area) { return area.size() == layoutSize(); });
        QVERIFY2(program.running(), qPrintable(weston.log()));
        QVERIFY2(restored, qPrintable(QStringLiteral("%1 x %2").arg(back.width()).arg(back.height())));
    }

    // openbox, told by the program that the window is of fixed size, offers no maximise; asked to
    // maximise or to go fullscreen anyway, and to take another size, the program goes on as it
    // was.
    void x11RequestsLeaveTheProgramRunning() {
        e2e::Xvfb xvfb;
        QVERIFY2(xvfb.start(), "Xvfb did not start");
        Openbox manager(xvfb.display());
        QVERIFY2(manager.started(), "openbox did not start: tools/install-deps.sh test installs it");
        e2e::Program program(xvfb.display(), Binary, folder_.path());
        const QString window = program.window(Calculator);
        QVERIFY(!window.isEmpty());
        QVERIFY(e2e::waitFor(
            [&] {
                return windowProperty(xvfb.display(), window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))
                    .contains(u'=');
            },
            10000));
        const QString allowed =
            windowProperty(xvfb.display(), window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY2(!allowed.contains(QStringLiteral("MAXIMIZE")), qPrintable(allowed));
        QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(allowed));

        program.press(window, FrequencyBox);
        program.type(QStringLiteral("146.52"));
        program.key(QStringLiteral("Return"));
        const QRect lengthA = pixelsOf(e2e::layoutPlace(u"Label3"));
        QImage figure;
        QVERIFY(e2e::waitFor(
            [&] {
                figure = e2e::windowPixels(xvfb.display(), window, lengthA);
                return !figure.isNull() && holdsDrawing(figure);
            },
            10000));

        QVERIFY(addWindowStates(xvfb.display(), window, "_NET_WM_STATE_MAXIMIZED_VERT",
                                "_NET_WM_STATE_MAXIMIZED_HORZ"));
        QVERIFY(addWindowStates(xvfb.display(), window, "_NET_WM_STATE_FULLSCREEN", nullptr));
        xdotool(xvfb.display(),
                {QStringLiteral("windowsize"), window, QStringLiteral("1000"), QStringLiteral("900")});
        // The window manager takes the requests in order; once it has put the window above the
        // others, asked last, it has answered the ones before.
        QVERIFY(addWindowStates(xvfb.display(), window, "_NET_WM_STATE_ABOVE", nullptr));
        QVERIFY(e2e::waitFor(
            [&] {
                return windowProperty(xvfb.display(), window, QStringLiteral("_NET_WM_STATE"))
                    .contains(QStringLiteral("ABOVE"));
            },
            10000));
        QVERIFY(program.running());
        QVERIFY(e2e::waitFor([&] { return e2e::windowPixels(xvfb.display(), window, lengthA) == figure; },
                             10000));
        QVERIFY(program.running());
    }

    // On a screen of 1920 x 1080 at twice the scale, the window, 1442 x 1066 pixels as laid out,
    // and its frame do not fit: the program draws them at the largest scale that fits, every
    // control inside the screen, and Exit can be pressed. Under openbox; and under a manager that
    // tells the frame only once the window has been mapped, placed and drawn, with no event after.
    void aWindowLargerThanItsScreenIsDrawnToFit_data() {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("openbox") << OpenboxProgram << OpenboxArguments;
        QTest::newRow("frame told late")
            << QStringLiteral(LATE_FRAME_MANAGER)
            << QStringList{QStringLiteral("1500"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("48"),
                           QStringLiteral("4")};
    }

    void aWindowLargerThanItsScreenIsDrawnToFit() {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        const QRect screen(0, 0, 1920, 1080);
        e2e::Xvfb xvfb;
        QVERIFY2(xvfb.start(screen.size()), "Xvfb did not start");
        WindowManager framing(xvfb.display(), manager, arguments);
        QVERIFY2(framing.started(), qPrintable(manager + QStringLiteral(" did not start (tools/install-deps.sh test)")));
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        e2e::Program program(xvfb.display(), Binary, folder_.path(), env);
        const QString window = program.window(Calculator);
        QVERIFY(!window.isEmpty());
        // Where the window manager has put it, once it has framed it.
        QVERIFY(e2e::waitFor(
            [&] {
                return windowProperty(xvfb.display(), window, QStringLiteral("_NET_FRAME_EXTENTS"))
                    .contains(u'=');
            },
            10000));
        const QStringList extents =
            windowProperty(xvfb.display(), window, QStringLiteral("_NET_FRAME_EXTENTS"))
                .section(u'=', 1)
                .split(u',');
        QCOMPARE(extents.size(), 4);
        const QMargins frame(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(),
                             extents[1].trimmed().toInt(), extents[3].trimmed().toInt());
        QRect client;
        QVERIFY2(e2e::waitFor(
                     [&] {
                         const QString info = e2e::run(QStringLiteral("xwininfo"),
                                                       {QStringLiteral("-id"), window}, xvfb.display());
                         auto field = [&](const QString& name) {
                             const QRegularExpressionMatch match =
                                 QRegularExpression(name + QStringLiteral(":\\s+(-?\\d+)")).match(info);
                             return match.hasMatch() ? match.captured(1).toInt() : -1;
                         };
                         client = QRect(field(QStringLiteral("Absolute upper-left X")),
                                        field(QStringLiteral("Absolute upper-left Y")),
                                        field(QStringLiteral("Width")), field(QStringLiteral("Height")));
                         return client.width() > 0 && screen.contains(client.marginsAdded(frame));
                     },
                     10000),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4, frame %5 %6 %7 %8")
                                .arg(client.x())
                                .arg(client.y())
                                .arg(client.width())
                                .arg(client.height())
                                .arg(frame.left())
                                .arg(frame.top())
                                .arg(frame.right())
                                .arg(frame.bottom())));
        const qreal scale = qreal(client.width()) / layoutSize().width(); // screen pixels to a layout pixel
        QVERIFY2(scale < 2, qPrintable(QString::number(scale)));
        QVERIFY2(client.marginsAdded(frame).height() >= screen.height() - 2,
                 "not the largest scale that fits");
        for (const toolkit::ControlSpec& row : calculator::form1Layout()) {
            const QRectF place = QRectF(row.left, row.top, row.width, row.height);
            const QRect shown = QRectF(client.topLeft() + place.topLeft() * scale / toolkit::TwipsPerPixel,
                                       place.size() * scale / toolkit::TwipsPerPixel)
                                    .toAlignedRect();
            QVERIFY2(screen.contains(shown), qPrintable(toolkit::toQString(row.name)));
        }
        // Exit, at its place at that scale, asks the quit question.
        const QRectF exit(Exit.left, Exit.top, Exit.width, Exit.height);
        const QPointF centre = exit.center() * scale / toolkit::TwipsPerPixel;
        xdotool(xvfb.display(),
                {QStringLiteral("mousemove"), QString::number(client.x() + qRound(centre.x())),
                 QString::number(client.y() + qRound(centre.y())), QStringLiteral("click"),
                 QStringLiteral("1")});
        QVERIFY2(!program.window(QStringLiteral("Question...")).isEmpty(), "Exit did not ask");
        QVERIFY(program.answer(QStringLiteral("Question..."), QStringLiteral("Escape")));
        QVERIFY(program.running());
    }
};

QTEST_GUILESS_MAIN(TestWindowManager)
#include "test_e2e_window_manager.moc"
