#pragma once
// Locales of the test's own, whatever the machine has installed: made with localedef from glibc's
// locale sources (Debian's locales package) into a private folder, which LOCPATH names for the
// program under test, and what glibc itself then says of their paper.

#include <QByteArray>
#include <QDir>
#include <QFile>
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
        for (const QString& name : names)
            define(name, name.section(u'.', 0, 0));
    }

    // A locale of the test's own, `name` ("paper_1x1.UTF-8"), that is en_US but for its paper,
    // `width` x `height` millimetres, which glibc would refuse from no real locale's sources.
    // Returns whether it could be made.
    bool makeWithPaper(const QString& name, int width, int height) {
        QByteArray source = "comment_char %\nescape_char /\n";
        for (const char* category :
             {"LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME",
              "LC_MESSAGES", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"})
            source += QByteArray(category) + "\ncopy \"en_US\"\nEND " + category + '\n';
        source += "LC_PAPER\nheight " + QByteArray::number(height) + "\nwidth " + QByteArray::number(width) +
                  "\nEND LC_PAPER\n";
        const QString file = dir_.filePath(name + QStringLiteral(".source"));
        QFile written(file);
        if (!written.open(QIODevice::WriteOnly) || written.write(source) != source.size())
            return false;
        written.close();
        define(name, file);
        return has(name);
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
    // Makes the locale `name` from `source`, a locale's name among glibc's sources or a file.
    void define(const QString& name, const QString& source) {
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

    QTemporaryDir dir_;
    QStringList made_;
};

} // namespace testing
