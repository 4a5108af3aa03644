// The real program's colours as the eye gets them. Under each desktop's palette (the light one,
// GNOME's dark and high-contrast styles through Qt's GTK platform theme, KDE's Breeze Dark and a
// high-contrast scheme), its window is read back from the X server in each state, and every text,
// the chosen option's dot and each control's focus are measured for contrast from the drawn pixels.

#include "desktop.h"

#include "calculator/form1_layout.h"
#include "toolkit/colour.h"
#include "toolkit/twips.h"

#include <QHash>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using calculator::Controls;
using toolkit::contrastRatio;
using toolkit::ControlSpec;
using toolkit::Kind;

const QRect WindowArea(0, 0, toolkit::twipsToPixels(calculator::Form1WidthTwips),
                       toolkit::twipsToPixels(calculator::Form1HeightTwips));

QRect pixelRect(const ControlSpec& row) {
    return {toolkit::twipsToPixels(row.left), toolkit::twipsToPixels(row.top),
            toolkit::twipsToPixels(row.width), toolkit::twipsToPixels(row.height)};
}

template <typename Handle> const ControlSpec& rowOf(const Handle& handle) {
    const auto layout = calculator::form1Layout();
    const auto row = std::ranges::find(layout, handle.name, &ControlSpec::name);
    if (row == layout.end())
        qFatal("the calculator's layout has no row %s", qPrintable(toolkit::toQString(handle.name)));
    return *row;
}

QString nameOf(const ControlSpec& row) {
    return toolkit::toQString(row.name);
}

bool takesFocus(const ControlSpec& row) {
    return row.kind == Kind::GraphicalButton || row.kind == Kind::StandardButton ||
           row.kind == Kind::OptionButton || row.kind == Kind::TextBox;
}

QColor at(const QImage& shot, QPoint point) {
    return QColor(shot.pixel(point));
}

// The colour most pixels of an area have: what a control draws behind its text.
QRgb commonest(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    return std::max_element(counts.cbegin(), counts.cend(), [](int a, int b) { return a < b; }).key();
}

// The strongest contrast of any pixel of an area against the area's commonest colour: that of the
// cores of the letters of a text drawn there, 1 where nothing is drawn.
double inkContrast(const QImage& shot, const QRect& area) {
    const QColor back(commonest(shot, area));
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(at(shot, {x, y}), back));
    return strongest;
}

// Where a control's text is: inside a button's bevel and frame and the box's frame, beside an
// option's round indicator (which fits a square of the option's height at its left).
QRect textArea(const ControlSpec& row) {
    const QRect r = pixelRect(row);
    switch (row.kind) {
    case Kind::GraphicalButton:
    case Kind::StandardButton:
    case Kind::TextBox:
        return r.adjusted(4, 4, -4, -4);
    case Kind::OptionButton:
        return r.adjusted(r.height(), 0, 0, 0);
    default:
        return r;
    }
}

// The square of an option's round indicator.
QRect indicatorArea(const ControlSpec& row) {
    const QRect r = pixelRect(row);
    return {r.topLeft(), QSize(r.height(), r.height())};
}

// The dot of the chosen option against the same place of the other, unchosen one: the strongest
// contrast of the pixels that differ.
double dotContrast(const QImage& shot, const ControlSpec& chosen, const ControlSpec& other) {
    const QRect a = indicatorArea(chosen);
    const QRect b = indicatorArea(other);
    double strongest = 1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            strongest = std::max(strongest, contrastRatio(at(shot, a.topLeft() + QPoint(x, y)),
                                                          at(shot, b.topLeft() + QPoint(x, y))));
    return strongest;
}

// How a control's focus shows, from its look with the focus and without (images of the control's
// own area). The pixels whose colour changes by 3:1 or more make the ring's box, which must be no
// mere line (a text cursor); along each side of it, the strongest change within a few pixels of that side,
// and of those the weakest, is the ring's contrast. Where no such box is made, the strongest change
// anywhere is given, with the ring not closed.
struct Ring {
    double contrast = 1;
    bool closed = false;
};
// A ring not closed is weaker than any closed one.
bool weaker(const Ring& one, const Ring& other) {
    if (one.closed != other.closed)
        return !one.closed;
    return one.contrast < other.contrast;
}

// The box of the widest figure that marked pixels make, touching at sides or corners.
QRect widestFigure(const QList<bool>& marked, int width) {
    const int height = int(marked.size() / width);
    QRect widest;
    QList<bool> seen(marked.size(), false);
    for (qsizetype start = 0; start < marked.size(); ++start) {
        if (!marked[start] || seen[start])
            continue;
        QRect figure;
        QList<qsizetype> pending{start};
        seen[start] = true;
        while (!pending.isEmpty()) {
            const qsizetype here = pending.takeLast();
            const QPoint p(int(here % width), int(here / width));
            figure |= QRect(p, QSize(1, 1));
            for (const QPoint step : {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0),
                                      QPoint(1, 0), QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)}) {
                const QPoint n = p + step;
                const qsizetype next = qsizetype(n.y()) * width + n.x();
                if (QRect(0, 0, width, height).contains(n) && marked[next] && !seen[next]) {
                    seen[next] = true;
                    pending.append(next);
                }
            }
        }
        if (figure.width() * figure.height() > widest.width() * widest.height())
            widest = figure;
    }
    return widest;
}

// Along each side of the box, the strongest change within a few pixels of that side; of those,
// the weakest.
template <typename Change> double weakestSide(const QRect& box, const Change& change) {
    constexpr int depth = 6;  // how far inside the box's side the ring may lie
    constexpr int corner = 3; // rounded corners are passed over
    double weakest = 21;
    for (int x = box.left() + corner; x <= box.right() - corner; ++x) {
        double top = 1;
        double bottom = 1;
        for (int d = 0; d < depth; ++d) {
            top = std::max(top, change(x, box.top() + d));
            bottom = std::max(bottom, change(x, box.bottom() - d));
        }
        weakest = std::min({weakest, top, bottom});
    }
    for (int y = box.top() + corner; y <= box.bottom() - corner; ++y) {
        double left = 1;
        double right = 1;
        for (int d = 0; d < depth; ++d) {
            left = std::max(left, change(box.left() + d, y));
            right = std::max(right, change(box.right() - d, y));
        }
        weakest = std::min({weakest, left, right});
    }
    return weakest;
}

Ring focusRing(const QImage& focused, const QImage& unfocused) {
    auto change = [&](int x, int y) { return contrastRatio(at(focused, {x, y}), at(unfocused, {x, y})); };
    const int width = focused.width();
    QList<bool> strong(qsizetype(width) * focused.height(), false);
    double strongest = 1;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < width; ++x) {
            const double c = change(x, y);
            strongest = std::max(strongest, c);
            strong[qsizetype(y) * width + x] = c >= toolkit::IndicatorContrast;
        }
    // The ring is the widest figure the strong pixels make; another mark of the focus (an option's
    // round indicator turning blue) is a figure of its own.
    const QRect box = widestFigure(strong, width);
    if (box.width() < 8 || box.height() < 8)
        return {strongest, false};
    return {weakestSide(box, change), true};
}

// A palette of the test's desktop as KDE keeps it in kdeglobals: background and text of each
// colour set.
struct KdeColours {
    QColor window, windowText, view, viewText, button, buttonText, selection, selectionText;

    QString kdeglobals() const {
        auto rgb = [](const QColor& c) {
            return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        auto set = [&](const char* name, const QColor& back, const QColor& text) {
            return QStringLiteral("[Colors:%1]\nBackgroundNormal=%2\nForegroundNormal=%3\n")
                .arg(QLatin1String(name), rgb(back), rgb(text));
        };
        return set("Window", window, windowText) + set("View", view, viewText) +
               set("Button", button, buttonText) + set("Selection", selection, selectionText) +
               set("Tooltip", window, windowText);
    }
};

const KdeColours BreezeDark{{49, 54, 59}, {239, 240, 241}, {35, 38, 41},   {239, 240, 241},
                            {49, 54, 59}, {239, 240, 241}, {61, 174, 233}, {239, 240, 241}};
const KdeColours WhiteOnBlack{Qt::black, Qt::white, Qt::black,           Qt::white,
                              Qt::black, Qt::white, QColor(255, 255, 0), Qt::black};

enum class Appearance { Light, Dark, Either };

// A session bus of the test's own, so that no platform theme talks to the user's.
class SessionBus {
public:
    SessionBus() {
        bus_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        if (bus_.waitForStarted() &&
            e2e::waitFor(
                [&] { return bus_.canReadLine() || (bus_.waitForReadyRead(100) && bus_.canReadLine()); },
                10000))
            address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;
    ~SessionBus() {
        bus_.terminate();
        bus_.waitForFinished(5000);
    }
    const QString& address() const { return address_; }

private:
    QProcess bus_;
    QString address_;
};

} // namespace

Q_DECLARE_METATYPE(KdeColours)
Q_DECLARE_METATYPE(Appearance)

class TestColours : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;
    std::unique_ptr<SessionBus> bus_;

    QString window_;
    QStringList faults_;

    QImage grab() const {
        return e2e::windowPixels(xvfb_.display(), window_, WindowArea).convertToFormat(QImage::Format_RGB888);
    }
    // The window less the inside of the frequency box, where the text cursor blinks.
    static QImage steady(QImage shot) {
        QPainter(&shot).fillRect(pixelRect(rowOf(Controls.frequency)).adjusted(2, 2, -2, -2), Qt::black);
        return shot;
    }
    // The window once an action has shown (`shown` holds of it), then is the same twice over.
    QImage settled(const std::function<bool(const QImage&)>& shown) const {
        QImage now;
        e2e::waitFor(
            [&] {
                now = grab();
                return shown(now);
            },
            5000);
        QImage previous;
        e2e::waitFor(
            [&] {
                previous = now;
                now = grab();
                return steady(now) == steady(previous);
            },
            5000);
        return now;
    }
    QImage changedFrom(const QImage& before) const {
        return settled([&](const QImage& now) { return steady(now) != steady(before); });
    }
    void parkPointer() const {
        e2e::run(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QStringLiteral("2"),
                  QStringLiteral("2")},
                 xvfb_.display());
    }

    // Every text of the window in one state stands out from what is behind it; the radial row of
    // the dipole stays unseen.
    void checkTexts(const QImage& shot, const QString& state, bool radials, bool figures, double& weakest) {
        const QList<const ControlSpec*> hidden = {&rowOf(Controls.radialCaption), &rowOf(Controls.unitBD),
                                                  &rowOf(Controls.lengthBD)};
        for (const ControlSpec& row : calculator::form1Layout()) {
            const bool value = &row == &rowOf(Controls.lengthA) || &row == &rowOf(Controls.lengthBD) ||
                               &row == &rowOf(Controls.frequency);
            const bool hasText = row.kind != Kind::PictureBox && (value ? figures : !row.caption.empty());
            if (!radials && hidden.contains(&row)) {
                const double seen = inkContrast(shot, pixelRect(row));
                if (seen > 1.05)
                    faults_ << QStringLiteral("%1, %2: the dipole's hidden row shows at %3:1")
                                   .arg(state, nameOf(row))
                                   .arg(seen, 0, 'f', 2);
                continue;
            }
            if (!hasText)
                continue;
            const double contrast = inkContrast(shot, textArea(row));
            weakest = std::min(weakest, contrast);
            if (contrast < toolkit::TextContrast)
                faults_ << QStringLiteral("%1, %2: text at %3:1")
                               .arg(state, nameOf(row))
                               .arg(contrast, 0, 'f', 2);
        }
    }

    void checkDot(const QImage& shot, const QString& state, bool inches, double& weakest) {
        const ControlSpec& chosen = rowOf(inches ? Controls.inches : Controls.feet);
        const ControlSpec& other = rowOf(inches ? Controls.feet : Controls.inches);
        const double contrast = dotContrast(shot, chosen, other);
        weakest = std::min(weakest, contrast);
        if (contrast < toolkit::IndicatorContrast)
            faults_ << QStringLiteral("%1, %2: its dot at %3:1")
                           .arg(state, nameOf(chosen))
                           .arg(contrast, 0, 'f', 2);
    }

    // Tab, once for each control that takes the focus; each control the focus reached is measured,
    // its look with the focus against its look without, and each press must change that one
    // control and nothing else in the window.
    void walkFocus(e2e::Program& program, QHash<QString, Ring>& rings) {
        QList<const ControlSpec*> focusable;
        for (const ControlSpec& row : calculator::form1Layout())
            if (takesFocus(row))
                focusable.append(&row);
        QList<QImage> shots;
        QImage last = grab();
        for (qsizetype press = 0; press < focusable.size(); ++press) {
            program.key(QStringLiteral("Tab"));
            last = changedFrom(last);
            shots.append(steady(last));
        }
        QList<int> changedIn(shots.size(), 0);
        for (const ControlSpec* row : focusable) {
            const QRect area = pixelRect(*row);
            QList<QImage> parts;
            for (const QImage& shot : shots)
                parts.append(shot.copy(area));
            const QImage usual =
                *std::max_element(parts.cbegin(), parts.cend(), [&](const QImage& a, const QImage& b) {
                    return parts.count(a) < parts.count(b);
                });
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (parts[i] == usual)
                    continue;
                ++changedIn[i];
                const Ring ring = focusRing(parts[i], usual);
                const QString name = nameOf(*row);
                // A control reached twice is judged by its weaker look.
                if (!rings.contains(name) || weaker(ring, rings[name]))
                    rings[name] = ring;
            }
        }
        QImage outside = shots.value(0);
        for (qsizetype i = 0; i < shots.size(); ++i) {
            if (changedIn[i] != 1)
                faults_ << QStringLiteral("Tab %1 changed %2 controls, not one").arg(i + 1).arg(changedIn[i]);
            QImage rest = shots[i];
            QPainter painter(&rest);
            for (const ControlSpec* row : focusable)
                painter.fillRect(pixelRect(*row), Qt::black);
            painter.end();
            if (i == 0)
                outside = rest;
            else if (rest != outside)
                faults_ << QStringLiteral("Tab %1 changed the window outside the controls").arg(i + 1);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        e2e::startDesktop(xvfb_, folder_);
        bus_ = std::make_unique<SessionBus>();
        QVERIFY2(!bus_->address().isEmpty(), "no private session bus (dbus-daemon)");
    }

    void everyTextDotAndFocusStandsOut_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<KdeColours>("kde");
        QTest::addColumn<QString>("theme"); // the platform theme plugin Qt must load
        QTest::addColumn<Appearance>("appearance");
        const QStringList gnome{QStringLiteral("XDG_CURRENT_DESKTOP=GNOME"),
                                QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3")};
        const QStringList kde{QStringLiteral("XDG_CURRENT_DESKTOP=KDE"),
                              QStringLiteral("KDE_SESSION_VERSION=5")};
        const QString gtk3 = QStringLiteral("/platformthemes/libqgtk3.so");
        QTest::newRow("light, no desktop") << QStringList() << KdeColours() << QString() << Appearance::Light;
        QTest::newRow("GNOME Adwaita dark, GTK theme")
            << gnome + QStringList{QStringLiteral("GTK_THEME=Adwaita:dark")} << KdeColours() << gtk3
            << Appearance::Dark;
        QTest::newRow("GNOME HighContrast, GTK theme")
            << gnome + QStringList{QStringLiteral("GTK_THEME=HighContrast")} << KdeColours() << gtk3
            << Appearance::Either;
        QTest::newRow("GNOME HighContrastInverse, GTK theme")
            << gnome + QStringList{QStringLiteral("GTK_THEME=HighContrastInverse")} << KdeColours() << gtk3
            << Appearance::Either;
        QTest::newRow("KDE Breeze Dark") << kde << BreezeDark << QString() << Appearance::Dark;
        QTest::newRow("KDE high contrast, white on black")
            << kde << WhiteOnBlack << QString() << Appearance::Dark;
    }

    void everyTextDotAndFocusStandsOut() {
        QFETCH(QStringList, environment);
        QFETCH(KdeColours, kde);
        QFETCH(QString, theme);
        QFETCH(Appearance, appearance);
        faults_.clear();

        // A home of its own, so that none of the user's settings (kdeglobals, qt6ct, GTK) reach it.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env;
        for (const char* name :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_SESSION_VERSION", "KDE_FULL_SESSION",
              "GTK_THEME", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
            env.insert(QString::fromLatin1(name), QString());
        const QString config = home.filePath(QStringLiteral("config"));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(config) && QDir().mkpath(runtime));
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("none")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_->address());
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        if (kde.button.isValid()) {
            QFile file(config + QStringLiteral("/kdeglobals"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kde.kdeglobals().toUtf8());
        }

        e2e::Program program(xvfb_.display(), e2e::Binary, folder_.path(), env);
        window_ = program.window(QStringLiteral("Velcario"));
        QVERIFY2(!window_.isEmpty(), "the calculator window did not appear");
        // The desktop's palette came the desktop's way: through the platform theme plugin, or from
        // kdeglobals, or, on no desktop, with no plugin at all.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.pid()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString loaded = QString::fromUtf8(maps.readAll());
        if (theme.isEmpty())
            QVERIFY2(!loaded.contains(QStringLiteral("/platformthemes/")),
                     "a platform theme plugin was loaded");
        else
            QVERIFY2(loaded.contains(theme),
                     qPrintable(theme +
                                QStringLiteral(" was not loaded: tools/install-deps.sh test installs it")));
        parkPointer();
        const QColor orange = toolkit::toQColor(toolkit::WindowOrange, QPalette());
        QImage shot = settled([&](const QImage& now) { return at(now, {2, 2}) == orange; });

        // The layout's system colours are the desktop's: a label's button face.
        const QColor face(commonest(shot, pixelRect(rowOf(Controls.unitA))));
        if (kde.button.isValid())
            QCOMPARE(face, kde.button);
        if (appearance == Appearance::Dark)
            QVERIFY2(toolkit::relativeLuminance(face) < 0.2, qPrintable(face.name()));
        if (appearance == Appearance::Light)
            QVERIFY2(toolkit::relativeLuminance(face) > 0.5, qPrintable(face.name()));

        // What shows each state is done: the figures, the dot, the radial row.
        auto inked = [](const QImage& now, const ControlSpec& row) {
            return inkContrast(now, textArea(row)) > 1.5;
        };
        auto figures = [&](const QImage& now) { return inked(now, rowOf(Controls.lengthA)); };
        auto chosen = [](const QImage& now, const ControlSpec& option, const ControlSpec& other) {
            return dotContrast(now, option, other) > 1.5;
        };
        const ControlSpec& feet = rowOf(Controls.feet);
        const ControlSpec& inches = rowOf(Controls.inches);
        const ControlSpec& radials = rowOf(Controls.radialCaption);

        double text = 21;
        double dot = 21;
        checkTexts(shot, QStringLiteral("quarter wave, feet"), true, false, text);
        checkDot(shot, QStringLiteral("quarter wave, feet"), false, dot);

        program.press(window_, e2e::control::FrequencyBox);
        program.type(QStringLiteral("146.52"));
        program.key(QStringLiteral("Return"));
        parkPointer();
        shot = settled(figures);
        checkTexts(shot, QStringLiteral("quarter wave, feet, figures"), true, true, text);

        program.press(window_, e2e::control::Inches);
        program.press(window_, e2e::control::Calculate);
        parkPointer();
        shot = settled([&](const QImage& now) { return chosen(now, inches, feet) && figures(now); });
        checkTexts(shot, QStringLiteral("quarter wave, inches, figures"), true, true, text);
        checkDot(shot, QStringLiteral("quarter wave, inches"), true, dot);

        program.press(window_, e2e::control::Dipole);
        program.press(window_, e2e::control::Calculate);
        parkPointer();
        shot = settled([&](const QImage& now) { return !inked(now, radials) && figures(now); });
        checkTexts(shot, QStringLiteral("dipole, inches, figures"), false, true, text);

        // The focus on each control: in the dipole with inches, then in the quarter wave with feet,
        // so that each type button wears it both green and grey, and each option is reached once.
        QHash<QString, Ring> rings;
        walkFocus(program, rings);
        program.press(window_, e2e::control::Quarter);
        program.press(window_, e2e::Place{feet.left, feet.top, feet.width, feet.height});
        parkPointer();
        settled([&](const QImage& now) { return chosen(now, feet, inches) && inked(now, radials); });
        walkFocus(program, rings);
        double ring = 21;
        for (const ControlSpec& row : calculator::form1Layout()) {
            if (!takesFocus(row))
                continue;
            const QString name = nameOf(row);
            if (!rings.contains(name)) {
                faults_ << QStringLiteral("%1: the focus never showed").arg(name);
                continue;
            }
            const Ring& shown = rings[name];
            ring = std::min(ring, shown.contrast);
            if (!shown.closed)
                faults_ << QStringLiteral("%1: no ring round it, its focus changes it by %2:1 at most")
                               .arg(name)
                               .arg(shown.contrast, 0, 'f', 2);
            else if (shown.contrast < toolkit::IndicatorContrast)
                faults_ << QStringLiteral("%1: focus at %2:1").arg(name).arg(shown.contrast, 0, 'f', 2);
        }
        qInfo("%s: weakest text %.2f:1, dot %.2f:1, focus %.2f:1", QTest::currentDataTag(), text, dot, ring);
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestColours)
#include "test_e2e_colours.moc"
