#include "toolkit/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace toolkit {

namespace {

const QString Catalogues = QStringLiteral(":/i18n");
// The language the program's texts are written in: asking for it finds them as they stand.
const QString SourceLanguage = QStringLiteral("en");

// "de_DE.UTF-8@euro" to "de_DE".
QString withoutCodeset(QString name) {
    name.truncate(name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name;
}

// The categories setlocale(LC_ALL, "") sets, each from LC_ALL, else its own variable, else LANG.
struct Category {
    int mask;
    const char* variable;
};
constexpr Category Categories[] = {
    {LC_CTYPE_MASK, "LC_CTYPE"},
    {LC_NUMERIC_MASK, "LC_NUMERIC"},
    {LC_TIME_MASK, "LC_TIME"},
    {LC_COLLATE_MASK, "LC_COLLATE"},
    {LC_MONETARY_MASK, "LC_MONETARY"},
    {LC_MESSAGES_MASK, "LC_MESSAGES"},
    {LC_PAPER_MASK, "LC_PAPER"},
    {LC_NAME_MASK, "LC_NAME"},
    {LC_ADDRESS_MASK, "LC_ADDRESS"},
    {LC_TELEPHONE_MASK, "LC_TELEPHONE"},
    {LC_MEASUREMENT_MASK, "LC_MEASUREMENT"},
    {LC_IDENTIFICATION_MASK, "LC_IDENTIFICATION"},
};

bool isCLocale(const QString& locale) {
    return locale == u"C" || locale == u"POSIX";
}

} // namespace

bool localeInstalled(int categoryMask, const QString& locale) {
    const QByteArray name = locale.toLocal8Bit();
    const locale_t found = ::newlocale(categoryMask, name.constData(), locale_t{});
    if (found == locale_t{})
        return false;
    ::freelocale(found);
    return true;
}

QStringList requestedLanguages(const std::function<QString(const char*)>& variable,
                               const LocaleInstalled& installed) {
    const auto localeOf = [&variable](const char* category) {
        for (const char* name : {"LC_ALL", category, "LANG"}) {
            QString locale = variable(name);
            if (!locale.isEmpty())
                return locale;
        }
        return QString();
    };
    // setlocale(LC_ALL, "") sets every category or none: one locale missing leaves them all C.
    for (const Category& category : Categories) {
        const QString locale = localeOf(category.variable);
        if (!locale.isEmpty() && !isCLocale(locale) && !installed(category.mask, locale))
            return {};
    }
    const QString locale = localeOf("LC_MESSAGES");
    // Only the C locale itself, by either of its names, sets LANGUAGE aside: C.UTF-8 is a locale of
    // its own, and gettext honours LANGUAGE there.
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    const QString list = variable("LANGUAGE");
    QStringList languages;
    for (const QString& entry : list.isEmpty() ? QStringList{locale} : list.split(u':', Qt::SkipEmptyParts)) {
        const QString language = withoutCodeset(entry);
        if (language.isEmpty())
            continue;
        // C (C.UTF-8 among them) stands for the texts as written, as English does: none after it.
        if (isCLocale(language))
            break;
        languages.append(language);
        const qsizetype territory = language.indexOf(u'_');
        if (territory > 0)
            languages.append(language.left(territory));
    }
    languages.removeDuplicates();
    return languages;
}

QStringList requestedLanguages() {
    return requestedLanguages([](const char* name) { return qEnvironmentVariable(name); }, localeInstalled);
}

QStringList shippedLanguages(const QString& catalogue) {
    QStringList languages;
    const QString prefix = catalogue + u'_';
    for (const QString& file : QDir(Catalogues).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

namespace {

QList<QTranslator*>& installed() {
    static QList<QTranslator*> translators;
    return translators;
}

QString& lastLanguage() {
    static QString language;
    return language;
}

} // namespace

bool installLanguage(QCoreApplication& app, const QString& catalogue, const QString& language) {
    // Only the catalogue of that very language: "de_AT" is asked for as "de" next.
    const QString file = QStringLiteral("%1/%2_%3.qm").arg(Catalogues, catalogue, language);
    auto* own = new QTranslator(&app);
    if (!QFile::exists(file) || !own->load(file)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    installed().append(own);
    lastLanguage() = language;
    // Qt's own catalogue ("Yes", "No"); the program's words stand without it.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed().append(qt);
    } else {
        delete qt;
    }
    return true;
}

void removeTranslations() {
    for (QTranslator* translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    lastLanguage().clear();
}

bool translationsInstalled() {
    return !installed().isEmpty();
}

QString installedLanguage() {
    return lastLanguage();
}

QString installTranslations(QCoreApplication& app, const QString& catalogue) {
    for (const QString& language : requestedLanguages()) {
        if (language.section(u'_', 0, 0) == SourceLanguage)
            return QString();
        if (installLanguage(app, catalogue, language))
            return language;
    }
    return QString();
}

} // namespace toolkit
