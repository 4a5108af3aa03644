// The program in each language it ships: the language chosen from the environment as gettext
// programs choose it, every text of both windows fitting its control in every state with no
// glyph missing, and German read back where a user meets it: captions, boxes and Qt's buttons,
// what a screen reader is told, the tape-measure reading.

#include "../calculator/calculator_fixture.h"
#include "../catalogue_source.h"
#include "../generated_locales.h"
#include "../layout_check.h"
#include "../pdf_check.h"
#include "toolkit/heard_news.h"

#include "app/program.h"
#include "calculator/settings.h"
#include "numbers/numbers.h"
#include "sheet/print.h"
#include "toolkit/picture.h"
#include "toolkit/translation.h"

#include <QAccessible>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

#include <clocale>

namespace {

const QString Catalogue = QStringLiteral("zeltrop");
// The languages of translations/LINGUAS, as the build read them, in order.
const QStringList Shipped = [] {
    QStringList languages = QStringLiteral(ZELTROP_LANGUAGES).split(u':');
    languages.sort();
    return languages;
}();

using Environment = QHash<QString, QString>;
using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

Environment environmentOf(Pairs pairs) {
    Environment env;
    for (const auto& [name, value] : pairs)
        env.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    return env;
}

QStringList listOf(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

using testing::catalogueSource;

// Which plural form a count takes in a language with so many forms (Qt's rules for the eight
// shipped: one form; one and more, 0 and 1 counted as one where French and Brazilian Portuguese
// count so; Polish and Russian's one, few and many).
qsizetype pluralForm(const QString& language, qsizetype forms, int n) {
    if (forms == 1)
        return 0;
    if (forms == 2)
        return n == 1 || (n == 0 && (language == u"fr" || language == u"pt_BR")) ? 0 : 1;
    if (n % 10 == 1 && n % 100 != 11)
        return language == u"pl" && n != 1 ? 2 : 0;
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}

// The characters of a text that no font on the machine draws: each would show as an empty box.
QString missingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        glyphs += run.glyphIndexes().size();
        if (run.glyphIndexes().contains(0))
            return QStringLiteral("%1 (in %2)").arg(text, run.rawFont().familyName());
    }
    return glyphs > 0 || text.trimmed().isEmpty() ? QString() : text;
}

// Every caption of a window fits its control across and down, uncut, at no less than the
// layouts' smallest size (or the size the English already has, where that is smaller), and
// every letter of it has a glyph.
void checkWindowTexts(const toolkit::Form& form, const QString& state) {
    for (QWidget* w : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<toolkit::TextBox*>(w) != nullptr)
            continue; // the frequency, as typed
        const QString text = testing::shownText(w);
        if (text.isEmpty())
            continue;
        const QString where =
            QStringLiteral("%1, %2 %3: \"%4\"").arg(state, form.objectName(), w->objectName(), text);
        const QString missing = missingGlyphs(text, w->font());
        QVERIFY2(missing.isEmpty(), qPrintable(where + QStringLiteral(": no glyph for ") + missing));
        const qreal across = QFontMetricsF(w->font()).horizontalAdvance(text);
        QVERIFY2(
            across <= testing::captionRoom(w),
            qPrintable(where + QStringLiteral(": %1 px for %2 px").arg(across).arg(testing::captionRoom(w))));
        const int smallest = std::min(toolkit::SmallestPixelSize, testing::layoutFontOf(w).pixelSize());
        if (const auto* label = qobject_cast<const toolkit::Label*>(w)) {
            QVERIFY2(!label->isCut(), qPrintable(where + QStringLiteral(": cut")));
            const QFontMetricsF metrics(w->font());
            const QRectF ink =
                metrics.tightBoundingRect(text).translated(0, label->textTop() + metrics.ascent());
            const int shown = std::min(w->height(), form.height() - w->y());
            QVERIFY2(
                ink.top() >= 0 && ink.bottom() <= shown,
                qPrintable(
                    where +
                    QStringLiteral(": ink %1..%2 in %3 px").arg(ink.top()).arg(ink.bottom()).arg(shown)));
            // Down, a label may make its text smaller still to keep its letters whole; the
            // English sets the floor there.
            continue;
        }
        QVERIFY2(w->font().pixelSize() >= smallest,
                 qPrintable(where + QStringLiteral(": set at %1 px").arg(w->font().pixelSize())));
    }
}

// The box of a page not printed, read while it is open and then closed with OK: its texts, and
// what in it would show cut or as empty boxes (a text without glyphs, the offer's caption wider
// than its button, the box wider than the screen); a picture of it kept in the file named, if any.
class FailureBoxReader {
public:
    explicit FailureBoxReader(QString shot = QString()) : shot_(std::move(shot)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool seen() const { return seen_; }
    const QString& text() const { return text_; }
    const QString& offer() const { return offer_; }
    const QStringList& faults() const { return faults_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (seen_ || box == nullptr || !box->isVisible())
            return;
        seen_ = true;
        text_ = box->text();
        if (!shot_.isEmpty())
            box->grab().save(shot_);
        for (const QString& shown : {box->windowTitle(), box->text(), box->informativeText()})
            if (const QString missing = missingGlyphs(shown, box->font()); !missing.isEmpty())
                faults_.append(QStringLiteral("no glyph for ") + missing);
        if (auto* button = box->findChild<QPushButton*>(QStringLiteral("remedy"))) {
            offer_ = button->text();
            const QString caption = QString(offer_).remove(u'&');
            if (const QString missing = missingGlyphs(caption, button->font()); !missing.isEmpty())
                faults_.append(QStringLiteral("no glyph for ") + missing);
            QStyleOptionButton option;
            option.initFrom(button);
            const int room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            const qreal across = QFontMetricsF(button->font()).horizontalAdvance(caption);
            if (across > room)
                faults_.append(QStringLiteral("\"%1\": %2 px for %3 px").arg(caption).arg(across).arg(room));
        }
        if (box->frameGeometry().width() > box->screen()->availableGeometry().width())
            faults_.append(QStringLiteral("the box is %1 px wide").arg(box->frameGeometry().width()));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QString shot_;
    QTimer timer_;
    bool seen_ = false;
    QString text_;
    QString offer_;
    QStringList faults_;
};

// Puts a language's own pair of diagrams into the working folder, in a folder of the language's
// name, as pictures/ holds them.
bool putLanguagesDiagrams(const testing::WorkingFolder& here, const QString& language) {
    const auto copied = [&](const char* name) {
        const QString file = language + u'/' + QString::fromLatin1(name);
        return QFile::copy(testing::shippedPicturesFolder() + u'/' + file, here.filePath(file));
    };
    return QDir(here.path()).mkdir(language) && copied("2m.jpg") && copied("veedipl2.gif");
}

// The variables that choose a language or name a locale, unset between the cases.
constexpr const char* LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC",
                                           "LANG",   "LANGUAGE",    "LOCPATH"};

// Puts the variables of a case into this process's environment, each other one unset; a LOCPATH
// of "generated" names the test's own locales.
void putEnvironment(const Environment& environment, const QString& generated) {
    for (const char* name : LocaleVariables)
        qunsetenv(name);
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        qputenv(it.key().toLatin1().constData(),
                (it.key() == u"LOCPATH" && it.value() == u"generated" ? generated : it.value()).toUtf8());
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    // Locales of the test's own (LOCPATH): whatever the machine has, these are installed, and
    // de_XX and xx_YY, which no machine has, are not.
    std::optional<testing::GeneratedLocales> locales_;

    void needLocales(const Environment& environment) {
        if (environment.value(QStringLiteral("LOCPATH")) != u"generated")
            return;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"}) {
            const QString locale = environment.value(QString::fromLatin1(name));
            if (locale.contains(u'_') && !locale.contains(QStringLiteral("_XX")) &&
                !locale.startsWith(QStringLiteral("xx_")) && !locales_->has(locale))
                QSKIP(
                    qPrintable(QStringLiteral("the locale %1 could not be made (localedef, Debian's locales)")
                                   .arg(locale)));
        }
    }

private Q_SLOTS:
    // Set up as the program sets itself up (its name, its controls as screen readers read them),
    // in English: the test environment asks for no language.
    void initTestCase() {
        app::installProgram(*qApp);
        locales_.emplace(QStringList{QStringLiteral("de_DE.UTF-8"), QStringLiteral("de_AT.UTF-8"),
                                     QStringLiteral("fr_FR.UTF-8"), QStringLiteral("ja_JP.UTF-8"),
                                     QStringLiteral("sv_SE.UTF-8")});
    }
    void cleanup() {
        toolkit::removeTranslations();
        for (const char* name : LocaleVariables)
            qunsetenv(name);
    }

    // The language asked for, as gettext reads it: LC_ALL, LC_MESSAGES, LANG in that order, the
    // LANGUAGE list in its place unless the locale is C or POSIX, and each language with its
    // territory first and then alone.
    // A locale that is not installed, for any category, leaves the C library in the C locale.
    void requestedLanguagesFollowGettext_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QStringList>("missing"); // the locales named that the machine lacks
        QTest::addColumn<QStringList>("languages");
        auto row = [](const char* name, Pairs env, std::initializer_list<const char*> languages) {
            QTest::newRow(name) << environmentOf(env) << QStringList() << listOf(languages);
        };
        auto lacking = [](const char* name, Pairs env, std::initializer_list<const char*> missing,
                          std::initializer_list<const char*> languages) {
            QTest::newRow(name) << environmentOf(env) << listOf(missing) << listOf(languages);
        };
        const char* const de = "de_DE.UTF-8";
        row("nothing set", {}, {});
        row("LANG", {{"LANG", de}}, {"de_DE", "de"});
        row("LC_MESSAGES before LANG", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", de}}, {"de_DE", "de"});
        row("LC_ALL before both", {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", de}, {"LANG", "fr_FR"}},
            {"ru_RU", "ru"});
        row("an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, {"ja_JP", "ja"});
        row("codeset and modifier dropped", {{"LANG", "de_DE.ISO-8859-15@euro"}}, {"de_DE", "de"});
        row("LANGUAGE in the locale's place", {{"LANG", de}, {"LANGUAGE", "pt_BR:fr"}},
            {"pt_BR", "pt", "fr"});
        row("LANGUAGE with empty entries", {{"LANG", de}, {"LANGUAGE", ":it::pl:"}}, {"it", "pl"});
        row("LANGUAGE ignored in the C locale", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {});
        row("LANGUAGE honoured in C.UTF-8", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de"});
        row("C.UTF-8 alone asks for no language", {{"LC_ALL", "C.UTF-8"}}, {});
        row("C in LANGUAGE ends the list", {{"LANG", de}, {"LANGUAGE", "fr:C:de"}}, {"fr"});
        row("LANGUAGE ignored in POSIX", {{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {});
        row("LANGUAGE ignored with no locale", {{"LANGUAGE", "de"}}, {});
        row("the numbers' locale chooses no words", {{"LC_NUMERIC", de}}, {});
        lacking("LANG not installed", {{"LANG", "de_XX.UTF-8"}}, {"de_XX.UTF-8"}, {});
        lacking("LANGUAGE set aside where LANG is not installed",
                {{"LANG", "xx_YY.UTF-8"}, {"LANGUAGE", "de"}}, {"xx_YY.UTF-8"}, {});
        lacking("LC_MESSAGES not installed over an installed LANG",
                {{"LC_MESSAGES", "de_XX.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {"de_XX.UTF-8"}, {});
        lacking("the numbers' locale not installed", {{"LANG", de}, {"LC_NUMERIC", "xx_YY.UTF-8"}},
                {"xx_YY.UTF-8"}, {});
        lacking("LC_ALL installed over a LANG not installed", {{"LC_ALL", de}, {"LANG", "xx_YY.UTF-8"}},
                {"xx_YY.UTF-8"}, {"de_DE", "de"});
        lacking("a LANGUAGE entry needs no locale", {{"LANG", de}, {"LANGUAGE", "fr"}}, {"fr_FR.UTF-8"},
                {"fr"});
    }
    void requestedLanguagesFollowGettext() {
        QFETCH(Environment, environment);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, languages);
        const QStringList asked = toolkit::requestedLanguages(
            [&](const char* name) { return environment.value(QString::fromLatin1(name)); },
            [&](int, const QString& locale) { return !missing.contains(locale); });
        QCOMPARE(asked, languages);
    }

    // What the C library itself says of a locale: one it has, by either spelling of the codeset,
    // and the C locale by its names, for the messages and for every category at once.
    void installedLocalesAsTheCLibraryHasThem_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("installed");
        QTest::newRow("C") << "C" << true;
        QTest::newRow("POSIX") << "POSIX" << true;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << true;
        QTest::newRow("generated de_DE.UTF-8") << "de_DE.UTF-8" << true;
        QTest::newRow("de_XX.UTF-8") << "de_XX.UTF-8" << false;
        QTest::newRow("xx_YY.UTF-8") << "xx_YY.UTF-8" << false;
        QTest::newRow("a path") << "../de_DE.UTF-8" << false;
    }
    void installedLocalesAsTheCLibraryHasThem() {
        QFETCH(QString, locale);
        QFETCH(bool, installed);
        if (!locales_->has(QStringLiteral("de_DE.UTF-8")))
            QSKIP("the locale de_DE.UTF-8 could not be made (localedef, Debian's locales)");
        qputenv("LOCPATH", QFile::encodeName(locales_->path()));
        QCOMPARE(toolkit::localeInstalled(LC_MESSAGES_MASK, locale), installed);
        QCOMPARE(toolkit::localeInstalled(LC_ALL_MASK, locale), installed);
    }

    // From the process's own environment, the first language asked for that has a catalogue is
    // put in, English (the texts as written) included, and the texts read in it.
    void catalogueChosenFromTheEnvironment_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("calculate");
        auto row = [](const char* name, Pairs env, const char* language, const char* calculate) {
            QTest::newRow(name) << environmentOf(env) << QString::fromLatin1(language)
                                << QString::fromUtf8(calculate);
        };
        // The locales the test makes (LOCPATH), so that each is installed.
        const auto made = std::pair{"LOCPATH", "generated"};
        row("German locale", {{"LANG", "de_DE.UTF-8"}, made}, "de", "Berechnen");
        row("Austrian locale, German words", {{"LC_MESSAGES", "de_AT.UTF-8"}, made}, "de", "Berechnen");
        row("Brazilian Portuguese first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:de"}, made}, "pt_BR",
            "Calcular");
        row("no European Portuguese, French next", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "pt_PT:fr"}, made},
            "fr", "Calculer");
        row("Japanese", {{"LC_ALL", "ja_JP.UTF-8"}, made}, "ja", "計算");
        row("English asked for first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}, made}, "",
            "Calculate");
        row("a language not shipped", {{"LANG", "sv_SE.UTF-8"}, made}, "", "Calculate");
        row("the C locale", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "", "Calculate");
        row("C.UTF-8 and LANGUAGE", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, "de", "Berechnen");
        row("a German locale not installed", {{"LANG", "de_XX.UTF-8"}, made}, "", "Calculate");
        row("LANGUAGE, the locale not installed", {{"LANG", "xx_YY.UTF-8"}, {"LANGUAGE", "de"}, made}, "",
            "Calculate");
        row("the messages' locale not installed",
            {{"LC_MESSAGES", "de_XX.UTF-8"}, {"LANG", "fr_FR.UTF-8"}, made}, "", "Calculate");
    }
    void catalogueChosenFromTheEnvironment() {
        QFETCH(Environment, environment);
        QFETCH(QString, language);
        QFETCH(QString, calculate);
        needLocales(environment);
        putEnvironment(environment, locales_->path());
        QCOMPARE(toolkit::installTranslations(*QCoreApplication::instance(), Catalogue), language);
        QCOMPARE(QCoreApplication::translate("calculator::Form1", "Calculate"), calculate);
    }

    // Beside a gettext program on the same machine (coreutils' ls, refusing an option), in locales
    // the machine has: where ls answers in German, so does the program, and only there.
    void languageAsGettextChoosesIt_data() {
        QTest::addColumn<Environment>("environment");
        auto row = [](const char* name, Pairs env) { QTest::newRow(name) << environmentOf(env); };
        row("LC_ALL=C", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}});
        row("LC_ALL=POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}});
        row("LC_ALL=C.UTF-8", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}});
        row("LC_ALL=C.utf8", {{"LC_ALL", "C.utf8"}, {"LANGUAGE", "de"}});
        row("LANG=C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}});
        row("LC_MESSAGES=C.UTF-8 over LANG=C",
            {{"LC_MESSAGES", "C.UTF-8"}, {"LANG", "C"}, {"LANGUAGE", "de"}});
        row("LC_MESSAGES=C over LANG=C.UTF-8",
            {{"LC_MESSAGES", "C"}, {"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}});
        row("LC_ALL=C over LC_MESSAGES=C.UTF-8",
            {{"LC_ALL", "C"}, {"LC_MESSAGES", "C.UTF-8"}, {"LANGUAGE", "de"}});
        row("no locale set", {{"LANGUAGE", "de"}});
        row("C.UTF-8 and C first in LANGUAGE", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "C:de"}});
        // Locales that are installed (the test's own, through LOCPATH) and locales that are not:
        // gettext takes a locale that is not installed as C.
        const auto made = std::pair{"LOCPATH", "generated"};
        row("LANG=de_DE.UTF-8 installed", {{"LANG", "de_DE.UTF-8"}, made});
        row("LANG=de_XX.UTF-8", {{"LANG", "de_XX.UTF-8"}, made});
        row("LANG=xx_YY.UTF-8 LANGUAGE=de", {{"LANG", "xx_YY.UTF-8"}, {"LANGUAGE", "de"}, made});
        row("LANG=fr_FR.UTF-8 installed, LANGUAGE=de", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de"}, made});
        row("LC_MESSAGES=de_XX.UTF-8 LANG=fr_FR.UTF-8",
            {{"LC_MESSAGES", "de_XX.UTF-8"}, {"LANG", "fr_FR.UTF-8"}, made});
        row("LC_MESSAGES=de_DE.UTF-8 installed, LC_NUMERIC=xx_YY.UTF-8",
            {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_NUMERIC", "xx_YY.UTF-8"}, made});
        row("LC_ALL=de_DE.UTF-8 installed over LANG=xx_YY.UTF-8",
            {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "xx_YY.UTF-8"}, made});
    }
    void languageAsGettextChoosesIt() {
        QFETCH(Environment, environment);
        if (!QFile::exists(QStringLiteral("/usr/share/locale/de/LC_MESSAGES/coreutils.mo")))
            QSKIP("coreutils has no German catalogue here to compare with");
        needLocales(environment);
        // What ls says of an option it does not know, with only the given variables set.
        auto refusal = [this](const Environment& variables) {
            QProcessEnvironment env;
            env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
            for (auto it = variables.cbegin(); it != variables.cend(); ++it)
                env.insert(it.key(), it.key() == u"LOCPATH" && it.value() == u"generated" ? locales_->path()
                                                                                          : it.value());
            QProcess ls;
            ls.setProcessEnvironment(env);
            ls.start(QStringLiteral("ls"), {QStringLiteral("--frobnicate")});
            ls.waitForFinished();
            return QString::fromUtf8(ls.readAllStandardError());
        };
        const QString english = refusal({{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
        QVERIFY(!english.isEmpty());
        const QString said = refusal(environment);
        const bool gettextGerman = said != english;
        // Where ls does not answer in English, it answers in German, no other language (its
        // letters; the quotation marks follow the character set).
        const auto letters = [](const QString& text) {
            QString kept;
            for (const QChar c : text)
                if (c.isLetter() && c.unicode() < 0x80)
                    kept.append(c);
            return kept;
        };
        if (gettextGerman)
            QCOMPARE(letters(said), letters(refusal({{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
                                                     {QStringLiteral("LANGUAGE"), QStringLiteral("de")}})));

        putEnvironment(environment, locales_->path());
        const QString language = toolkit::installTranslations(*QCoreApplication::instance(), Catalogue);
        QCOMPARE(language == QStringLiteral("de"), gettextGerman);
        QCOMPARE(QCoreApplication::translate("calculator::Form1", "Calculate") != QStringLiteral("Calculate"),
                 gettextGerman);
    }

    void everyLanguageIsBuiltIn() {
        QStringList shipped = toolkit::shippedLanguages(Catalogue);
        shipped.sort();
        QCOMPARE(shipped, Shipped);
        // Qt's own catalogue comes with each (Debian's qt6-translations-l10n).
        for (const QString& language : Shipped)
            QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                   QStringLiteral("/qtbase_%1.qm").arg(language)),
                     qPrintable(language));
    }

    // Each language's texts on both windows, in each state that puts other words up: the start,
    // figures, inches, the dipole, the rejection and the quit question.
    void everyTextFitsAndHasItsGlyphs_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Shipped)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextFitsAndHasItsGlyphs() {
        QFETCH(QString, language);
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        const QLocale locale(language);
        // Where the run command starts the program: the language's own diagrams beside the English.
        testing::WorkingFolder here;
        QVERIFY(putLanguagesDiagrams(here, language));
        testing::Calculator calc(testing::CalculatorOptions{.locale = locale, .ownFolder = false});
        const QString shots = qEnvironmentVariable("ZELTROP_TRANSLATION_SHOTS");
        auto check = [&](const char* state) {
            checkWindowTexts(calc.form(), QString::fromLatin1(state));
            checkWindowTexts(calc.sheet(), QString::fromLatin1(state));
            // Pictures of each state for a person to look at.
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                calc.form().grab().save(
                    QStringLiteral("%1/%2-%3-window.png").arg(shots, language, QString::fromLatin1(state)));
                calc.sheet().grab().save(
                    QStringLiteral("%1/%2-%3-sheet.png").arg(shots, language, QString::fromLatin1(state)));
            }
        };
        check("start");
        calc.type(locale.toString(146.52));
        QVERIFY(!calc.calculate().seen);
        QVERIFY(!calc.calcText("Label3").isEmpty());
        check("feet");
        // The tape-measure reading, and what a screen reader is told, have glyphs too.
        for (QWidget* w : calc.form().findChildren<QWidget*>()) {
            const QString missing =
                missingGlyphs(w->accessibleName() + u' ' + w->accessibleDescription(), QFont());
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        QVERIFY(!calc.form().tapeReading(false).isEmpty());
        // The box of a page not printed (there is no print server here), with its offer to save
        // the page instead.
        {
            const FailureBoxReader failure(
                shots.isEmpty() ? QString()
                                : QStringLiteral("%1/%2-print-failure-box.png").arg(shots, language));
            calc.press("Command2");
            QVERIFY(failure.seen());
            QVERIFY(!failure.offer().isEmpty());
            QVERIFY2(failure.faults().isEmpty(), qPrintable(failure.faults().join(u'\n')));
        }
        calc.press("Option2");
        calc.type(locale.toString(1.8));
        QVERIFY(!calc.calculate().seen);
        check("inches");
        calc.press("Dipole");
        check("dipole");

        calc.type(QStringLiteral("abc"));
        const testing::SeenMessageBox rejection = calc.calculate();
        QVERIFY(rejection.seen);
        QVERIFY2(missingGlyphs(rejection.text, QApplication::font()).isEmpty(), qPrintable(rejection.text));
        testing::MessageBoxAnswerer no(QMessageBox::No);
        calc.press("Command3");
        QVERIFY(no.seen().seen);
        QVERIFY2(missingGlyphs(no.seen().text + no.seen().title, QApplication::font()).isEmpty(),
                 qPrintable(no.seen().text));
        for (const QString& button : no.seen().buttonTexts)
            QVERIFY2(missingGlyphs(button, QApplication::font()).isEmpty(), qPrintable(button));
    }

    // The printed page holds every text of the sheet whole, each letter mapped back to its
    // character (pdftotext reads them from the page Qt writes).
    void printedSheetHoldsEveryText_data() { everyTextFitsAndHasItsGlyphs_data(); }
    void printedSheetHoldsEveryText() {
        QFETCH(QString, language);
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        const QLocale locale(language);
        testing::Calculator calc(locale);
        calc.type(locale.toString(146.52));
        QVERIFY(!calc.calculate().seen);
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
        {
            QPdfWriter pdf(file);
            sheet::printCuttingSheet(pdf);
        }
        // Ligatures ("fi") come back as one character each: compared in compatibility form.
        auto squeezed = [](const QString& text) {
            return text.normalized(QString::NormalizationForm_KC)
                .remove(QRegularExpression(QStringLiteral("\\s")));
        };
        const QString page = squeezed(testing::pdfFacts(file).text);
        for (const QWidget* w : calc.sheet().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString text = testing::shownText(w);
            QVERIFY2(page.contains(squeezed(text)),
                     qPrintable(
                         QStringLiteral("%1: \"%2\" not on the page:\n%3").arg(w->objectName(), text, page)));
        }
    }

    // German where a user meets it: the captions of both windows, the boxes with Qt's own
    // buttons, the names and readings a screen reader is given.
    void germanReadsGerman() {
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, QStringLiteral("de")));
        const QLocale german(QStringLiteral("de_DE"));
        testing::Calculator calc(german);
        QCOMPARE(calc.form().button(QStringLiteral("Command1")).text(), QStringLiteral("Berechnen"));
        QCOMPARE(calc.form().option(QStringLiteral("Option1")).text(), QStringLiteral("In Fuß rechnen"));
        QCOMPARE(calc.calcText("Label5"), QStringLiteral("Länge Strahler A in "));
        QCOMPARE(calc.calcText("Label8"), QStringLiteral("Fuß"));
        QCOMPARE(calc.sheetText("Label2"), QStringLiteral("Frequenz in MHz"));
        QCOMPARE(calc.sheetText("Label10"), QStringLiteral("Hinweise per E-Mail: quorvin@example.net"));
        QCOMPARE(calc.form().textBox(QStringLiteral("Text1")).accessibleName(),
                 QStringLiteral("Frequenz in Megahertz"));

        // The antenna type buttons are read as the two choices they are, by their German names.
        QAccessibleInterface* quarter =
            QAccessible::queryAccessibleInterface(&calc.form().button(QStringLiteral("Quarter")));
        QCOMPARE(quarter->role(), QAccessible::RadioButton);
        QVERIFY(quarter->state().checked);
        QCOMPARE(quarter->text(QAccessible::Name), QStringLiteral("Viertelwellenantenne mit Radials"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&calc.form().button(QStringLiteral("Dipole")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Dipolantenne"));

        toolkit::HeardNews heard;
        calc.type(QStringLiteral("146,52"));
        QVERIFY(!calc.calculate().seen);
        QCOMPARE(calc.calcText("Label3"), QStringLiteral("1,597"));
        // The unit as it is said after a figure, a noun written as German writes it.
        QCOMPARE(heard.take(), QStringList{QStringLiteral("Länge A 1,597 Fuß, jedes Radial 1,677 Fuß")});
        toolkit::Label& valueA = calc.form().label(QStringLiteral("Label3"));
        QCOMPARE(valueA.accessibleName(), QStringLiteral("Länge A in Fuß"));
        QCOMPARE(valueA.spokenText(), QStringLiteral("1,597 Fuß"));
        QCOMPARE(calc.form().tapeReading(false), QStringLiteral("1 Fuß 7 3/16 Zoll \u00B7 48,7 cm"));
        {
            const FailureBoxReader failure;
            calc.press("Command2");
            QVERIFY2(failure.text().contains(QStringLiteral("Das Zuschnittblatt wurde nicht gedruckt: ")),
                     qPrintable(failure.text()));
            QCOMPARE(failure.offer(), QStringLiteral("&Als PDF speichern…"));
        }

        calc.press("Option2");
        QCOMPARE(heard.take(), QStringList{QStringLiteral("Längen gelöscht")});
        QCOMPARE(calc.calcText("Label8"), QStringLiteral("Zoll"));
        // The note on the units is one sentence across its line.
        QCOMPARE(calc.sheetText("Label8"),
                 QStringLiteral(
                     "Beachten Sie: Die Nachkommastellen sind Zehntel eines Zolls, keine 32stel Zoll."));
        QCOMPARE(calc.sheetText("Label13"), QString());
        QCOMPARE(valueA.accessibleName(), QStringLiteral("Länge A in Zoll"));

        calc.type(QStringLiteral("abc"));
        const testing::SeenMessageBox rejection = calc.calculate();
        QCOMPARE(rejection.text, QStringLiteral("Die Eingabe muss eine Zahl in MHz sein"));
        QCOMPARE(rejection.buttonTexts, QStringList{QStringLiteral("OK")});

        testing::MessageBoxAnswerer no(QMessageBox::No);
        calc.press("Command3");
        QCOMPARE(no.seen().title, QStringLiteral("Frage"));
        QVERIFY2(no.seen().text.startsWith(QStringLiteral("Möchten Sie das Programm wirklich beenden?")),
                 qPrintable(no.seen().text));
        QVERIFY(no.seen().text.endsWith(QStringLiteral(ZELTROP_PICTURE_CREDIT_URL)));
        QCOMPARE(no.seen().buttonTexts, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    }

    // In every language, what a user meets is the catalogue's whole text in the form the count
    // needs: the tape reading at 146.52 MHz and of whole feet, the figures' names as a screen
    // reader hears them in feet and in inches, a failure's box, and the refusal of a frequency
    // with the other decimal mark, with how this locale writes it.
    void eachLanguageSaysItsOwnWholeTexts_data() { everyTextFitsAndHasItsGlyphs_data(); }
    void eachLanguageSaysItsOwnWholeTexts() {
        QFETCH(QString, language);
        const QHash<QString, QStringList> texts = catalogueSource(language);
        QVERIFY2(!texts.isEmpty(), qPrintable(language));
        auto text = [&](const char* source) { return texts.value(QString::fromUtf8(source)).value(0); };
        auto counted = [&](const char* source, int n) {
            const QStringList forms = texts.value(QString::fromUtf8(source));
            return forms.value(pluralForm(language, forms.size(), n))
                .replace(QStringLiteral("%n"), QString::number(n));
        };
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        const QLocale locale(language);
        testing::Calculator calc(locale);
        calc.type(locale.toString(146.52));
        QVERIFY(!calc.calculate().seen);

        const QString dot = QStringLiteral(" \u00B7 ");
        auto cm = [&](double centimetres) { return text("%1 cm").arg(locale.toString(centimetres, 'f', 1)); };
        QCOMPARE(calc.form().tapeReading(false),
                 counted("%n ft", 1) + u' ' +
                     text("%1 %2 in").arg(QStringLiteral("7"), QStringLiteral("3/16")) + dot + cm(48.7));
        for (const int feet : {2, 5, 11})
            QCOMPARE(numbers::tapeMeasure(feet, locale), counted("%n ft", feet) + dot + cm(feet * 30.48));
        QCOMPARE(numbers::tapeMeasure(0.5 / 12, locale),
                 text("%1 in").arg(QStringLiteral("1/2")) + dot + cm(1.3));
        QCOMPARE(numbers::tapeMeasure(3.0 / 12, locale), counted("%n in", 3) + dot + cm(7.6));

        toolkit::Label& valueA = calc.form().label(QStringLiteral("Label3"));
        toolkit::Label& valueBD = calc.form().label(QStringLiteral("Label4"));
        QCOMPARE(valueA.accessibleName(), text("Length A in feet"));
        QCOMPARE(valueBD.accessibleName(), text("Length B-D, each radial, in feet"));
        QCOMPARE(valueA.spokenText(), counted("%1 feet", 1).arg(calc.calcText("Label3")));
        {
            const FailureBoxReader failure;
            calc.press("Command2");
            QVERIFY(failure.seen());
            // No print service at CUPS_SERVER: what could not be completed, then the reason's whole
            // sentence with the program's name and the place it looked.
            QCOMPARE(
                failure.text(),
                text("%1 could not be completed.").arg(text("Print")) + QStringLiteral("\n\n") +
                    text("The cutting sheet was not printed: the print server cannot be reached, because the "
                         "print service (CUPS) is not running on this computer (%1 looked for it at %2); "
                         "start it and press Print again.")
                        .arg(QCoreApplication::applicationName(), qEnvironmentVariable("CUPS_SERVER")));
        }
        calc.press("Option2");
        calc.type(locale.toString(146.52));
        QVERIFY(!calc.calculate().seen);
        QCOMPARE(valueA.accessibleName(), text("Length A in inches"));
        QCOMPARE(valueBD.accessibleName(), text("Length B-D, each radial, in inches"));
        QCOMPARE(valueA.spokenText(), counted("%1 inches", 19).arg(calc.calcText("Label3")));

        const bool comma = locale.decimalPoint() == QStringLiteral(",");
        calc.type(comma ? QStringLiteral("146.52") : QStringLiteral("146,52"));
        const testing::SeenMessageBox refusal = calc.calculate();
        QVERIFY(refusal.seen);
        QCOMPARE(refusal.text, text("Input must be a number in Mhz") + u'\n' +
                                   text("Your locale writes it as %1").arg(locale.toString(146.52)));
        // Every other refusal keeps its one line.
        calc.type(QStringLiteral("abc"));
        QCOMPARE(calc.calculate().text, text("Input must be a number in Mhz"));
    }

    // What a voice is given in every language: each figure as the language writes a number, with
    // its leading zero below one, and no symbol that a voice reads aloud or drops, whatever the
    // length (below a foot at 435 MHz, inches and sixteenths at 146.52 MHz, many metres at 1.8 MHz).
    void aVoiceIsGivenNumbersAsTheLanguageWritesThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("frequency");
        for (const QString& language : Shipped)
            for (const double frequency : {435.0, 146.52, 1.8}) {
                const QString name = language + u' ' + QString::number(frequency);
                QTest::newRow(qPrintable(name)) << language << frequency;
            }
    }
    void aVoiceIsGivenNumbersAsTheLanguageWritesThem() {
        QFETCH(QString, language);
        QFETCH(double, frequency);
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        const QLocale locale(language);
        testing::Calculator calc(locale);
        toolkit::HeardNews heard;
        calc.type(locale.toString(frequency));
        QVERIFY(!calc.calculate().seen);
        const QString mark = locale.decimalPoint();
        // A decimal mark with no digit before it, a fraction's slash, the tape's dot.
        const QRegularExpression unspeakable(QStringLiteral("(^|[^\\d])%1\\d|/|\u00B7|\\bft\\b|\\bcm\\b")
                                                 .arg(QRegularExpression::escape(mark)));
        QStringList given = heard.take();
        for (toolkit::Label* value :
             {&calc.form().label(QStringLiteral("Label3")), &calc.form().label(QStringLiteral("Label4"))})
            given << value->spokenText() << value->accessibleDescription();
        QCOMPARE(given.size(), 5);
        for (const QString& text : given) {
            QVERIFY2(!text.isEmpty(), qPrintable(language));
            QVERIFY2(!unspeakable.match(text).hasMatch(), qPrintable(text));
        }
        // The figure a voice gets is the one on show, as the language writes that number.
        const QString shown = calc.calcText("Label3");
        const std::optional<double> value = numbers::textToNumber(shown, locale);
        QVERIFY(value);
        QVERIFY2(given.at(0).contains(locale.toString(*value, 'f', 3)), qPrintable(given.at(0)));
    }

    // Save as PDF suggests a file name in the language of the words, as its catalogue has it.
    void theSuggestedFileNameIsInTheLanguage_data() { everyTextFitsAndHasItsGlyphs_data(); }
    void theSuggestedFileNameIsInTheLanguage() {
        QFETCH(QString, language);
        const QString name = catalogueSource(language).value(QStringLiteral("cutting-sheet.pdf")).value(0);
        QVERIFY2(name.endsWith(QStringLiteral(".pdf")) && name != QStringLiteral("cutting-sheet.pdf"),
                 qPrintable(name));
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        testing::Calculator calc{QLocale(language)};
        sheet::saveCuttingSheet(); // returns with the chooser open
        QFileDialog* chooser = nullptr;
        QTRY_VERIFY((chooser = calc.form().findChild<QFileDialog*>()) != nullptr && chooser->isVisible());
        QCOMPARE(QFileInfo(chooser->selectedFiles().value(0)).fileName(), name);
        chooser->reject();
    }

    // With no catalogue the texts are those the sources are written in.
    void englishIsTheSourceLanguage() {
        testing::Calculator calc;
        QCOMPARE(calc.calcText("Label5"), QStringLiteral("Lenth of Radial A in"));
        QCOMPARE(calc.sheetText("Label10"), QStringLiteral("Comments please E-Mail quorvin@example.net"));
        testing::MessageBoxAnswerer no(QMessageBox::No);
        calc.press("Command3");
        QCOMPARE(no.seen().buttonTexts, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    }

    // Each language's own diagrams, which carry its words: in a folder laid out as pictures/ is
    // (the English pair, and each language's in a folder of its name), where the run command
    // starts the program, both windows show the language's pair, at the start and after each
    // antenna type.
    void eachLanguageShowsItsOwnDiagrams_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Shipped)
            QTest::newRow(qPrintable(language)) << language;
    }
    void eachLanguageShowsItsOwnDiagrams() {
        QFETCH(QString, language);
        const QString shipped = testing::shippedPicturesFolder();
        const auto picture = [](const QString& path) {
            return QImage(path).convertToFormat(QImage::Format_RGB32);
        };
        for (const char* name : {"2m.jpg", "veedipl2.gif"}) {
            const QString file = QString::fromLatin1(name);
            QVERIFY2(picture(shipped + u'/' + language + u'/' + file) != picture(shipped + u'/' + file),
                     "the language's diagram is the English one");
        }
        testing::WorkingFolder here;
        QVERIFY(putLanguagesDiagrams(here, language));
        QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        testing::Calculator calc(testing::CalculatorOptions{.locale = QLocale(language), .ownFolder = false});
        QVERIFY2(!calc.startFailure().seen, qPrintable(calc.startFailure().text));
        const auto shown = [](const toolkit::PictureBox& box) {
            return box.picture().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto showsItsOwn = [&](const char* name) {
            const QImage own = picture(shipped + u'/' + language + u'/' + QString::fromLatin1(name));
            return shown(calculator::Controls.diagram.in(calc.form())) == own &&
                   shown(sheet::Fields.diagram.in(calc.sheet())) == own;
        };
        QVERIFY2(showsItsOwn("2m.jpg"), "at the start");
        calc.press("Dipole");
        QVERIFY2(showsItsOwn("veedipl2.gif"), "after Dipole");
        calc.press("Quarter");
        QVERIFY2(showsItsOwn("2m.jpg"), "after Quarter Wave");
    }

    // The sheet's table of eighths and rule in tenths, built into the program: in a language, its
    // own pair, with its decimals and its words for the rule, whatever locale the numbers follow;
    // in English the English pair. The rule's words are whole: nothing but the whole unit's large
    // 1 reaches the rule's last row. On paper each goes in pixel for pixel.
    void theSheetShowsThePicturesOfItsWordsLanguage_data() {
        QTest::addColumn<QString>("language"); // "" for English
        QTest::newRow("English") << QString();
        for (const QString& language : Shipped)
            QTest::newRow(qPrintable(language)) << language;
    }
    void theSheetShowsThePicturesOfItsWordsLanguage() {
        QFETCH(QString, language);
        const auto builtIn = [&language](const char* name) {
            const QString folder = language.isEmpty() ? QString() : language + u'/';
            return QImage(QStringLiteral(":/builtin/") + folder + QString::fromLatin1(name))
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage fractions = builtIn("fractions.bmp");
        const QImage ruler = builtIn("ruler.gif");
        QVERIFY2(!fractions.isNull() && !ruler.isNull(), "the language's pair is built in");
        if (!language.isEmpty()) {
            const auto english = [](const char* name) {
                return QImage(QStringLiteral(":/builtin/") + QString::fromLatin1(name))
                    .convertToFormat(QImage::Format_RGB32);
            };
            QCOMPARE(fractions.size(), english("fractions.bmp").size());
            QCOMPARE(ruler.size(), english("ruler.gif").size());
            QVERIFY2(fractions != english("fractions.bmp"), "the language's table is the English one");
            QVERIFY2(ruler != english("ruler.gif"), "the language's rule is the English one");
            // Ink and its dark edges against the metal, whose darkest grain is far lighter.
            QStringList inkAtFoot;
            bool inInk = false;
            for (int x = 0; x < ruler.width(); ++x) {
                const bool dark = qGray(ruler.pixel(x, ruler.height() - 1)) < 110;
                if (dark && !inInk)
                    inkAtFoot.append(QString::number(x));
                inInk = dark;
            }
            QVERIFY2(
                inkAtFoot.size() == 1,
                qPrintable(QStringLiteral("ink cut by the rule's foot from x = ") + inkAtFoot.join(u',')));
            QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        }
        testing::Calculator calc(QLocale::c());
        const auto shown = [](const toolkit::Image& image) {
            return image.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY2(shown(sheet::Fields.fractions.in(calc.sheet())) == fractions, "the table shown");
        QVERIFY2(shown(sheet::Fields.ruler.in(calc.sheet())) == ruler, "the rule shown");

        calc.type(QStringLiteral("146.52"));
        QVERIFY(!calc.calculate().seen);
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
        {
            QPdfWriter pdf(file);
            sheet::printCuttingSheet(pdf);
        }
        const QList<QImage> printed = testing::pdfPictures(file);
        QVERIFY2(printed.contains(fractions), "the table on paper, pixel for pixel");
        QVERIFY2(printed.contains(ruler), "the rule on paper, pixel for pixel");
    }

    // Where a language's diagram is read from: its folder in each folder before the English, the
    // working folder first; a picture the user put in the working folder still wins over one
    // installed, and a language with no picture of its own reads the English one.
    void aLanguagesDiagramIsLookedForBeforeTheEnglish_data() {
        QTest::addColumn<QString>("language");  // "" for English
        QTest::addColumn<QString>("working");   // what the working folder holds
        QTest::addColumn<QString>("installed"); // what the installed folder holds
        QTest::addColumn<QString>("read");      // which folder's, and which picture, is read
        const QString de = QStringLiteral("de");
        QTest::newRow("the language's, where installed") << de << ""
                                                         << "english+language"
                                                         << "installed language";
        QTest::newRow("the user's own in the working folder wins") << de << "own"
                                                                   << "english+language"
                                                                   << "working own";
        QTest::newRow("the working folder's language folder first, as in pictures/")
            << de << "english+language"
            << ""
            << "working language";
        QTest::newRow("the English, where the language has none") << de << ""
                                                                  << "english"
                                                                  << "installed english";
        QTest::newRow("English reads no language's folder") << ""
                                                            << ""
                                                            << "english+language"
                                                            << "installed english";
    }
    void aLanguagesDiagramIsLookedForBeforeTheEnglish() {
        QFETCH(QString, language);
        QFETCH(QString, working);
        QFETCH(QString, installed);
        QFETCH(QString, read);
        const QString shipped = testing::shippedPicturesFolder();
        const QString name = QStringLiteral("2m.jpg");
        // "english", "language" (de/2m.jpg) and "own" (the dipole's GIF under the quarter wave's name).
        const auto fill = [&](const QString& folder, const QString& holds) {
            bool done = true;
            if (holds.contains(QStringLiteral("english")))
                done = done && QFile::copy(shipped + u'/' + name, folder + u'/' + name);
            if (holds.contains(QStringLiteral("own")))
                done = done && QFile::copy(shipped + QStringLiteral("/veedipl2.gif"), folder + u'/' + name);
            if (holds.contains(QStringLiteral("language")))
                done = done && QDir(folder).mkdir(QStringLiteral("de")) &&
                       QFile::copy(shipped + QStringLiteral("/de/") + name,
                                   folder + QStringLiteral("/de/") + name);
            return done;
        };
        testing::WorkingFolder here(false);
        QTemporaryDir there;
        QVERIFY(fill(here.path(), working) && fill(there.path(), installed));
        if (!language.isEmpty())
            QVERIFY(toolkit::installLanguage(*QCoreApplication::instance(), Catalogue, language));
        const QString folder = read.startsWith(QStringLiteral("working")) ? here.path() : there.path();
        const QString file = read.endsWith(QStringLiteral("language")) ? QStringLiteral("de/2m.jpg") : name;
        const QImage expected = QImage(folder + u'/' + file).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        toolkit::setPictureFolders(installed.isEmpty() ? QStringList{} : QStringList{there.path()});
        const QImage got = toolkit::readPicture(name).convertToFormat(QImage::Format_RGB32);
        toolkit::setPictureFolders({});
        QVERIFY(got == expected);
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
