// Prints where each control of the calculator window sits, from its layout table: one line per
// control, its name and its centre in pixels from the window's top-left corner ("Text1 160 132").
// tools/screenshots.sh clicks there.
//
// With --json, the window as the screen-reader tests need to know it, for them to read rather
// than copy: each control of the layout table (its name, tab index and centre) with what the
// built window tells a screen reader of it (its role, name, text and description, whether it is on
// show and takes the Tab key), the window's title and the program's name, in the language the
// environment chooses. Steps after --json are done first, in order, on the window started as the
// program starts it (run in a folder with the diagrams): `Text1=146.52` puts a text into a box,
// `Command1` clicks a control. The news told meanwhile and the message boxes shown (each answered
// with No, or OK) come with it, in order.
//   form1-centres [--json [STEP...]]
#include "app/program.h"
#include "calculator/form1.h"
#include "toolkit/heard_news.h"
#include "toolkit/controls.h"
#include "toolkit/msgbox.h"
#include "toolkit/twips.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QRect>
#include <QTextStream>

#include <cstdio>

namespace {

QRect area(const toolkit::ControlSpec& spec) {
    using toolkit::twipsToPixels;
    return {twipsToPixels(spec.left), twipsToPixels(spec.top), twipsToPixels(spec.width),
            twipsToPixels(spec.height)};
}

QJsonObject described(const toolkit::ControlSpec& spec, const calculator::Form1& window) {
    const QRect place = area(spec);
    const QString name = toolkit::toQString(spec.name);
    QJsonObject control{{QStringLiteral("name"), name},
                        {QStringLiteral("tab"), spec.tabIndex},
                        {QStringLiteral("x"), place.center().x()},
                        {QStringLiteral("y"), place.center().y()}};
    auto& widget = window.control<QWidget>(name);
    control.insert(QStringLiteral("takesTab"), (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus);
    // One of a group of buttons of which one only is on, where Qt's Tab reaches one only.
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    control.insert(QStringLiteral("exclusive"), button != nullptr && button->autoExclusive());
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget)) {
        control.insert(
            QStringLiteral("role"),
            QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(accessible->role())));
        control.insert(QStringLiteral("said"), accessible->text(QAccessible::Name));
        control.insert(QStringLiteral("description"), accessible->text(QAccessible::Description));
        const QAccessible::State state = accessible->state();
        control.insert(QStringLiteral("shown"), !state.invisible);
        control.insert(QStringLiteral("checked"), static_cast<bool>(state.checked));
        if (QAccessibleTextInterface* text = accessible->textInterface())
            control.insert(QStringLiteral("text"), text->text(0, text->characterCount()));
    }
    return control;
}

int printJson(QApplication& app, const QStringList& steps) {
    app::installProgram(app);
    toolkit::HeardNews heard;
    QJsonArray boxes;
    toolkit::answerMessageBoxesWith([&boxes](const QString& prompt, int style, const QString& title) {
        boxes.append(QJsonObject{
            {QStringLiteral("prompt"), prompt},
            {QStringLiteral("title"), title.isEmpty() ? QApplication::applicationName() : title}});
        return (style & 7) == toolkit::vbYesNo ? toolkit::vbNo : toolkit::vbOK;
    });
    calculator::Form1 window;
    window.Form_Load();
    window.show();
    for (const QString& step : steps) {
        const qsizetype equals = step.indexOf(u'=');
        if (equals >= 0)
            window.textBox(step.left(equals)).setText(step.mid(equals + 1));
        else
            window.control<QAbstractButton>(step).click();
    }
    QJsonArray controls;
    for (const toolkit::ControlSpec& spec : calculator::form1Layout())
        controls.append(described(spec, window));
    const QJsonObject all{{QStringLiteral("title"), window.windowTitle()},
                          {QStringLiteral("program"), QApplication::applicationName()},
                          {QStringLiteral("controls"), controls},
                          {QStringLiteral("news"), QJsonArray::fromStringList(heard.take())},
                          {QStringLiteral("boxes"), boxes}};
    const QByteArray json = QJsonDocument(all).toJson(QJsonDocument::Indented);
    const auto size = static_cast<size_t>(json.size());
    return std::fwrite(json.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--json") == 0) {
        // The window is built where no one sees it, whatever display the caller has.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return printJson(app, QApplication::arguments().mid(2));
    }
    QTextStream out(stdout);
    for (const toolkit::ControlSpec& spec : calculator::form1Layout()) {
        const QRect place = area(spec);
        out << toolkit::toQString(spec.name) << ' ' << place.center().x() << ' ' << place.center().y()
            << '\n';
    }
    return 0;
}
