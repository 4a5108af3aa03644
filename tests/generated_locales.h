#pragma once
// Locales of the test's own, whatever the machine has installed: made with localedef from glibc's
// locale sources (Debian's locales package) into a private folder, which LOCPATH names for the
// program under test, and what glibc itself then says of their paper.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing {

class GeneratedLocales {
public:
    // Each name as LANG takes it, "en_CA.UTF-8": the locale's source, then its character set.
    explicit GeneratedLocales(const QStringList& names) {
        if (!dir_.isValid())
            return;
        for (const QString& name : names) {
            const QString source = name.section(u'.', 0, 0);
            const QString charset = name.section(u'.', 1);
            QProcess localedef;
            localedef.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            localedef.start(QStringLiteral("localedef"),
                            {QStringLiteral("-i"), source, QStringLiteral("-f"),
                             charset.isEmpty() ? QStringLiteral("UTF-8") : charset, dir_.filePath(name)});
            // localedef says 1 for warnings about the sources; the locale is made all the same.
            if (localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
                localedef.exitCode() <= 1 && QDir(dir_.filePath(name)).exists())
                made_.append(name);
        }
    }
    GeneratedLocales(const GeneratedLocales&) = delete;
    GeneratedLocales& operator=(const GeneratedLocales&) = delete;
    ~GeneratedLocales() = default;

    bool has(const QString& name) const { return made_.contains(name); }
    QString path() const { return dir_.path(); }

    // The paper glibc gives for `environment` (LOCPATH set to these locales), in millimetres, as
    // `locale -k LC_PAPER` prints it; an empty size where it says nothing.
    QSizeF glibcPaper(QProcessEnvironment environment) const {
        environment.insert(QStringLiteral("LOCPATH"), path());
        QProcess locale;
        locale.setProcessEnvironment(environment);
        locale.start(QStringLiteral("locale"), {QStringLiteral("-k"), QStringLiteral("LC_PAPER")});
        locale.waitForFinished(10000);
        const QString said = QString::fromUtf8(locale.readAllStandardOutput());
        const auto value = [&said](const QString& key) {
            for (const QString& line : said.split(u'\n'))
                if (line.startsWith(key + u'='))
                    return line.mid(key.size() + 1).toDouble();
            return 0.0;
        };
        return QSizeF(value(QStringLiteral("width")), value(QStringLiteral("height")));
    }

private:
    QTemporaryDir dir_;
    QStringList made_;
};

} // namespace testing
