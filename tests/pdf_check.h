#pragma once
// Looks at a PDF file with poppler's command-line tools, as a person looks at a printout.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace testing {

inline QString runTool(const QString& tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        qWarning("%s is needed: tools/install-deps.sh installs poppler-utils", qPrintable(tool));
        return QString();
    }
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfFacts {
    int pages = 0;
    QSizeF pagePoints;
    QString text;
};

inline PdfFacts pdfFacts(const QString& file) {
    PdfFacts facts;
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    if (pages.hasMatch())
        facts.pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (size.hasMatch())
        facts.pagePoints = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    facts.text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    return facts;
}

// The translucent paint a PDF file carries: every constant alpha below 1 (/ca, /CA) and every soft
// mask that is not /None. A page with any of these is rasterised by filters that make level-2
// PostScript.
inline QStringList translucentPaint(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable")};
    const QString bytes = QString::fromLatin1(pdf.readAll());
    QStringList found;
    static const QRegularExpression alpha(QStringLiteral("/(ca|CA)\\s+([0-9.]+)"));
    for (auto it = alpha.globalMatch(bytes); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(2).toDouble() < 1.0)
            found.append(match.captured(0));
    }
    static const QRegularExpression mask(QStringLiteral("/SMask\\s+(?!/None)\\S+"));
    for (auto it = mask.globalMatch(bytes); it.hasNext();)
        found.append(it.next().captured(0));
    return found;
}

// The first page as a picture at the given resolution.
inline QImage pdfPage(const QString& file, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The pictures embedded in the file, in the order they are stored, as the file holds them.
inline QList<QImage> pdfPictures(const QString& file) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("picture"));
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), file, stem});
    QList<QImage> pictures;
    QStringList names =
        QDir(dir.path()).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pictures.append(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pictures;
}

struct PdfWord {
    QString text;
    QRectF box; // in points, from the page's top-left corner
};

// The words of the first page as pdftotext finds them, each with its box. pdftotext reads text
// that is drawn whether or not a clip hides it, so a word cut by its control's edge shows as a
// box reaching past that edge.
inline QList<PdfWord> pdfWords(const QString& file) {
    const QString html =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                              QStringLiteral("1"), file, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// Where a control of a window printed by toolkit::PrintForm stands on the page, in points, from its
// place in the window in pixels: the window is drawn at its real size (96 pixels to the inch),
// centred.
inline QRectF printedRect(const QRect& inWindow, const QSize& window, const QSizeF& pagePoints) {
    const QSizeF windowPoints = QSizeF(window) * 0.75;
    const QPointF origin((pagePoints.width() - windowPoints.width()) / 2,
                         (pagePoints.height() - windowPoints.height()) / 2);
    return QRectF(origin + QPointF(inWindow.topLeft()) * 0.75, QSizeF(inWindow.size()) * 0.75);
}

// The words printed in a control: those whose middle lies in it.
inline QList<PdfWord> wordsIn(const QList<PdfWord>& words, const QRectF& rect) {
    QList<PdfWord> inside;
    for (const PdfWord& w : words)
        if (rect.contains(w.box.center()))
            inside.append(w);
    return inside;
}

// The smallest rectangle holding every pixel close to the given colour.
inline QRect boundsOf(const QImage& image, const QColor& colour, int tolerance = 12) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// What is wrong with a page of the size `pagePoints` against `paper` (points, portrait; the page
// either way round, give or take a point), or nothing.
inline QString wrongPaper(const QSizeF& pagePoints, const QSizeF& paper) {
    const QSizeF page = pagePoints.width() < pagePoints.height() ? pagePoints : pagePoints.transposed();
    if (qAbs(page.width() - paper.width()) <= 1 && qAbs(page.height() - paper.height()) <= 1)
        return QString();
    return QStringLiteral("page %1 x %2 pts, not %3 x %4")
        .arg(page.width())
        .arg(page.height())
        .arg(paper.width())
        .arg(paper.height());
}

// What is wrong with the orange cutting sheet on a page drawn as a picture, against its size in
// the picture's pixels (landscape; the sheet either way round, give or take three) in the middle
// of the page, or nothing.
inline QString wrongSheet(const QImage& page, const QSizeF& size, int tolerance = 16) {
    if (page.isNull())
        return QStringLiteral("no picture of the page");
    const QRect sheet = boundsOf(page, QColor(240, 122, 66), tolerance);
    const QSize found = sheet.width() > sheet.height() ? sheet.size() : sheet.size().transposed();
    if (qAbs(found.width() - size.width()) > 3 || qAbs(found.height() - size.height()) > 3)
        return QStringLiteral("sheet %1 x %2 px, not %3 x %4")
            .arg(found.width())
            .arg(found.height())
            .arg(size.width())
            .arg(size.height());
    if (qAbs(sheet.center().x() - page.width() / 2) > 3 || qAbs(sheet.center().y() - page.height() / 2) > 3)
        return QStringLiteral("sheet centred at %1,%2 on a page of %3 x %4 px")
            .arg(sheet.center().x())
            .arg(sheet.center().y())
            .arg(page.width())
            .arg(page.height());
    return QString();
}

} // namespace testing
