#pragma once
// A language's catalogue as its source in the tree holds it (translations/zeltrop_<language>.ts,
// the folder ZELTROP_TRANSLATIONS names): each English text's translation, a counted one's in each
// of its plural forms. The tests read the words they expect from here instead of copying them.

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace testing {

inline QHash<QString, QStringList> catalogueSource(const QString& language) {
    QFile file(QStringLiteral(ZELTROP_TRANSLATIONS "/zeltrop_%1.ts").arg(language));
    QHash<QString, QStringList> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message")
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"numerusform")
            texts[source].append(xml.readElementText());
        else if (xml.name() == u"translation" && !numerus)
            texts[source] = QStringList{xml.readElementText()};
    }
    return texts;
}

} // namespace testing
