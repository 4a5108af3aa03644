// The real zeltrop in each language it ships, chosen from the environment as a desktop session
// sets it: the window comes up, Calculate and Print give one whole page whose texts are that
// language's, figures in that locale's numbers. The words and the numbers follow their own
// locale categories. (The boxes' words and Qt's buttons, and what a screen reader hears, the
// tape reading and the refusal of the other decimal mark in every language among them, are read
// through AT-SPI in atspi_test.py.)

#include "../catalogue_source.h"
#include "../generated_locales.h"
#include "../pdf_check.h"
#include "desktop.h"
#include "toolkit/twips.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using e2e::Binary;
using namespace e2e::control;

// A language's translation of each text, as its catalogue in the source tree holds it; a counted
// text by its first form.
QHash<QString, QString> catalogue(const QString& language) {
    QHash<QString, QString> texts;
    const QHash<QString, QStringList> forms = testing::catalogueSource(language);
    for (auto it = forms.cbegin(); it != forms.cend(); ++it)
        texts.insert(it.key(), it.value().value(0));
    return texts;
}

using Variables = QMap<QString, QString>;

// The environment of a session in a language: words and numbers both, unless told otherwise. The
// locales it names are the test's own (LOCPATH), installed whatever the machine has: a locale
// that is not installed leaves the words in English.
QProcessEnvironment session(const Variables& variables, const testing::GeneratedLocales& locales) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("LOCPATH"), locales.path());
    env.insert(QStringLiteral("PRINTER"), QStringLiteral("ZeltropPDF"));
    env.insert(QStringLiteral("LPDEST"), QStringLiteral("ZeltropPDF"));
    // The tests run under LC_ALL=C.UTF-8; a session sets the categories one by one, and none of
    // the developer's own comes through.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG", "LANGUAGE"})
        env.insert(QString::fromLatin1(name), QString());
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

// A text as found on the page: without its blanks, which pdftotext places by its own measure,
// and without the letters beyond Latin-1 that the PDF printer's rewriting of the page
// (Ghostscript, as in Debian's cups-pdf) keeps on paper but drops from the page's text; Qt's own
// PDF keeps them all (test_translations). Ligatures ("fi") are compared in compatibility form.
QString squeezed(const QString& text) {
    QString kept;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (!c.isSpace() && c.unicode() <= 0xFF)
            kept.append(c);
    return kept;
}

// Where the diagram shows on the window, inside the picture box's border.
const QRect DiagramBox(toolkit::twipsToPixels(4920) + 2, toolkit::twipsToPixels(2040) + 2, 380, 370);

// The share of a screen area's pixels that are, within a little, those of a picture placed at its
// corner, one pixel either way allowed for the box's border.
double likeness(const QImage& screen, const QImage& picture) {
    if (screen.isNull() || picture.isNull())
        return 0;
    double best = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            qint64 alike = 0;
            qint64 all = 0;
            for (int y = 2; y < screen.height() - 2; y += 2) {
                for (int x = 2; x < screen.width() - 2; x += 2) {
                    const QColor a = screen.pixelColor(x, y);
                    const QColor b = picture.pixelColor(x + dx, y + dy);
                    ++all;
                    const int distance =
                        qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
                    if (distance <= 24)
                        ++alike;
                }
            }
            best = std::max(best, static_cast<double>(alike) / static_cast<double>(all));
        }
    }
    return best;
}

} // namespace

class TestEndToEndLanguages : public QObject {
    Q_OBJECT
    e2e::Xvfb xvfb_;
    QTemporaryDir folder_;
    std::optional<testing::GeneratedLocales> locales_;

    // Types the frequency, presses Calculate and Print; the printed page's text, or empty. The
    // page's file is left in pdf.
    QString calculateAndPrint(e2e::Program& program, const QString& window, const QString& frequency,
                              QString* printed = nullptr) {
        program.press(window, FrequencyBox);
        program.type(frequency);
        program.press(window, Calculate);
        const auto before = e2e::pdfFiles();
        program.press(window, Print);
        const QString pdf = e2e::newPdf(before);
        if (pdf.isEmpty())
            return QString();
        if (printed != nullptr)
            *printed = pdf;
        const testing::PdfFacts facts = testing::pdfFacts(pdf);
        if (facts.pages != 1)
            return QString();
        if (const QString shots = qEnvironmentVariable("ZELTROP_TRANSLATION_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            const QString name = QTest::currentDataTag() ? QString::fromLatin1(QTest::currentDataTag())
                                                         : QString::fromLatin1(QTest::currentTestFunction());
            testing::pdfPage(pdf, 80).save(QStringLiteral("%1/%2-page.png").arg(shots, name));
            e2e::windowPixels(xvfb_.display(), window, QRect(0, 0, 721, 533))
                .save(QStringLiteral("%1/%2-screen.png").arg(shots, name));
        }
        return facts.text;
    }

private Q_SLOTS:
    void initTestCase() {
        e2e::startDesktop(xvfb_, folder_);
        QVERIFY2(e2e::printServiceReady(), e2e::NoPrintService);
        // Each language's session locale, and the English and German ones the other cases set.
        QStringList names{QStringLiteral("en_US.UTF-8")};
        for (const QString& language : QStringLiteral(ZELTROP_LANGUAGES).split(u':'))
            names.append(QLocale(language).name() + QStringLiteral(".UTF-8"));
        locales_.emplace(names);
        for (const QString& name : names)
            QVERIFY2(locales_->has(name),
                     qPrintable(name + QStringLiteral(" could not be made (localedef)")));
        // Laid out as pictures/ is: each language's diagrams in a folder of its name.
        for (const QString& language : QStringLiteral(ZELTROP_LANGUAGES).split(u':'))
            QVERIFY(QDir(folder_.path()).mkdir(language) &&
                    e2e::copyDiagrams(e2e::Pictures + u'/' + language, folder_.path() + u'/' + language));
    }

    // Each language's sheet comes out whole: its heading, notes and unit words, the figures in
    // its own numbers, every text found on the page as the catalogue has it.
    void eachLanguagePrintsAWholePage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // Whether the page's text survives the PDF printer: its Ghostscript turns the Cyrillic
        // into stray Latin letters in the page's text (on paper each letter is right; Qt's own
        // PDF is read in test_translations).
        QTest::addColumn<bool>("textReadable");
        // Each language of translations/LINGUAS, in the locale of the country it is most spoken
        // in ("de" in de_DE, "ja" in ja_JP, "pt_BR" in pt_BR).
        for (const QString& language : QStringLiteral(ZELTROP_LANGUAGES).split(u':')) {
            const QString locale = QLocale(language).name();
            bool cyrillic = false;
            for (const QString& text : catalogue(language))
                cyrillic = cyrillic || std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                               return c.script() == QChar::Script_Cyrillic;
                           });
            QTest::newRow(qPrintable(language)) << language << locale + QStringLiteral(".UTF-8") << !cyrillic;
        }
    }
    void eachLanguagePrintsAWholePage() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(bool, textReadable);
        const QHash<QString, QString> texts = catalogue(language);
        QVERIFY2(!texts.isEmpty(), qPrintable(language));
        e2e::Program program(
            xvfb_.display(), Binary, folder_.path(),
            session({{QStringLiteral("LANG"), locale}, {QStringLiteral("LANGUAGE"), language}}, *locales_));
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
        // The diagram box shows the language's own quarter-wave diagram, not the English one.
        const QImage own = QImage(e2e::Pictures + u'/' + language + QStringLiteral("/2m.jpg"));
        const QImage english = QImage(e2e::Pictures + QStringLiteral("/2m.jpg"));
        double likeOwn = 0;
        double likeEnglish = 0;
        e2e::waitFor(
            [&] {
                const QImage screen = e2e::windowPixels(xvfb_.display(), window, DiagramBox);
                likeOwn = likeness(screen, own);
                likeEnglish = likeness(screen, english);
                return likeOwn > 0.99;
            },
            15000);
        QVERIFY2(likeOwn > 0.99 && likeEnglish < likeOwn,
                 qPrintable(
                     QStringLiteral("the diagram box is %1 like the language's diagram, %2 like the English")
                         .arg(likeOwn)
                         .arg(likeEnglish)));
        const QLocale numbers(locale.section(u'.', 0, 0));
        QString pdf;
        const QString page = calculateAndPrint(program, window, numbers.toString(146.52), &pdf);
        QVERIFY2(!page.isEmpty(), "no whole page arrived from the printer");
        // The orange sheet at its real size, 8.25 x 5.9 inches, whichever way the page is turned.
        const QRect sheet = testing::boundsOf(testing::pdfPage(pdf, 50), QColor(240, 122, 66), 16);
        const QSize size = sheet.width() > sheet.height() ? sheet.size() : sheet.size().transposed();
        QVERIFY2(qAbs(size.width() - 412) <= 3 && qAbs(size.height() - 295) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        if (!textReadable)
            return;
        const QString onPage = squeezed(page);
        for (const double figure : {146.52, 1.597, 1.677}) {
            const QString shown = numbers.toString(figure, 'f', figure > 100 ? 2 : 3);
            QVERIFY2(page.contains(shown), qPrintable(shown + QStringLiteral(" not on the page:\n") + page));
        }
        // The sheet's texts, in English as the catalogues are keyed on them.
        // clang-format off
        const char* const sheetTexts[] = {
            "Frequency in Mhz", "Program By Quorvin", "Lenth of Radial A in ", "Lenth of Radial B-D in ", "Feet",
            // The note on the units, one sentence in every language but English.
            "Remember: the decimals are tenths of a foot, not inches.",
            "Please cut antenna slightly longer and adjust for SWR. Remember you can cut but you can't add.",
            "  B, C, D, and E Should be at 45 degree angles, If not SWR will  be affected."};
        // clang-format on
        for (const char* source : sheetTexts) {
            const QString text = texts.value(QString::fromLatin1(source));
            QVERIFY2(!text.isEmpty() && onPage.contains(squeezed(text)),
                     qPrintable(QStringLiteral("%1 not on the page:\n%2").arg(text, page)));
        }
        const QString comment = texts.value(QStringLiteral("Comments please E-Mail %1")).section(u'%', 0, 0);
        QVERIFY2(onPage.contains(squeezed(comment)), qPrintable(page));
        QVERIFY(program.running());
    }

    // The words follow the message locale and LANGUAGE, the numbers the numeric locale, each on
    // its own: English words with German numbers, German words with English numbers.
    void wordsAndNumbersFollowTheirOwnLocales_data() {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("lengthA");
        QTest::newRow("English words, German numbers")
            << Variables{{QStringLiteral("LANGUAGE"), QStringLiteral("en")},
                         {QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")},
                         {QStringLiteral("LC_NUMERIC"), QStringLiteral("de_DE.UTF-8")}}
            << QStringLiteral("146,52") << QStringLiteral("Frequency in Mhz") << QStringLiteral("1,597");
        QTest::newRow("German words, English numbers")
            << Variables{{QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")},
                         {QStringLiteral("LC_MESSAGES"), QStringLiteral("de_DE.UTF-8")}}
            << QStringLiteral("146.52") << QStringLiteral("Frequenz in MHz") << QStringLiteral("1.597");
    }
    void wordsAndNumbersFollowTheirOwnLocales() {
        QFETCH(Variables, variables);
        QFETCH(QString, frequency);
        QFETCH(QString, heading);
        QFETCH(QString, lengthA);
        e2e::Program program(xvfb_.display(), Binary, folder_.path(), session(variables, *locales_));
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY2(!window.isEmpty(), "the calculator window did not appear");
        const QString page = calculateAndPrint(program, window, frequency);
        QVERIFY2(page.contains(heading) && page.contains(lengthA), qPrintable(page));
    }

    // In German, the rejection comes in the box titled with the program's name and the quit
    // question in its own German title; No keeps the program running.
    void germanBoxesComeAndGo() {
        e2e::Program program(xvfb_.display(), Binary, folder_.path(),
                             session({{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}, *locales_));
        const QString window = program.window(QStringLiteral("Velcario"));
        QVERIFY(!window.isEmpty());
        program.press(window, FrequencyBox);
        program.type(QStringLiteral("abc"));
        program.press(window, Calculate);
        QVERIFY2(!program.window(QStringLiteral("Zeltrop")).isEmpty(), "no rejection box");
        QVERIFY(program.answer(QStringLiteral("Zeltrop"), QStringLiteral("Return")));
        program.press(window, Exit);
        // Its title as the German catalogue words it.
        const QString title = testing::catalogueSource(QStringLiteral("de")).value(QStringLiteral("Question...")).value(0);
        QVERIFY2(!title.isEmpty() && !program.window(title).isEmpty(), "no German quit question");
        QVERIFY(program.answer(title, QStringLiteral("Escape")));
        QVERIFY(program.running());
    }
};

QTEST_GUILESS_MAIN(TestEndToEndLanguages)
#include "test_e2e_languages.moc"
