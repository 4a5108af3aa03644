#pragma once
// The program's words in the user's language. The language is chosen as gettext programs choose
// it: the message locale (LC_ALL, else LC_MESSAGES, else LANG), and in its place the LANGUAGE
// list unless that locale is exactly C or POSIX (C.UTF-8 honours LANGUAGE). Where a locale the
// environment names for any category is not installed, the C library keeps the C locale, and
// gettext's programs speak the texts as written: so does this one. The program's
// catalogue for the first language it has one for is loaded, English being the language the texts
// are written in, and Qt's own catalogue for that language beside it, so that Qt's buttons read
// the same. The numbers follow the numeric locale on their own (QLocale), whatever the words are.

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace toolkit {

// Whether the C library has a locale for one category, given as its mask (LC_MESSAGES_MASK) and
// the locale's name as the environment gives it ("de_DE.UTF-8").
using LocaleInstalled = std::function<bool(int categoryMask, const QString& locale)>;

// Whether the machine has that locale for that category, as setlocale would find it (LOCPATH
// and the locale archive).
bool localeInstalled(int categoryMask, const QString& locale);

// The languages asked for, in order, as gettext reads them from the environment (the getter
// returns a variable's value, empty when it is unset): each as given ("pt_BR") and then as its
// language alone ("pt"), without codeset or modifier. Empty for the C and POSIX locales; C.UTF-8
// is not one of them. Empty too where a category's locale is not installed, which leaves the C
// library in the C locale.
QStringList requestedLanguages(const std::function<QString(const char*)>& variable,
                               const LocaleInstalled& installed);
// From the process's environment and the machine's locales.
QStringList requestedLanguages();

// The language of the catalogue loaded, "" for English (the texts as they are written).
// The catalogue of the program is named "<catalogue>_<language>.qm", built into the program under
// ":/i18n".
QString installTranslations(QCoreApplication& app, const QString& catalogue);

// The languages the program has a catalogue of, as built in.
QStringList shippedLanguages(const QString& catalogue);

// Puts in the program's catalogue of one language and Qt's beside it (where Debian's
// qt6-translations-l10n has one); false, and nothing put in, where the program has none.
bool installLanguage(QCoreApplication& app, const QString& catalogue, const QString& language);

// Takes out every catalogue put in, so the texts read as they are written again.
void removeTranslations();

// Whether a catalogue was put in here, so that the texts need looking up at all.
bool translationsInstalled();

// The language of the program's catalogue put in last, whose words the texts read in ("" while
// none is): what else is chosen by language (the pictures) follows it.
QString installedLanguage();

} // namespace toolkit
