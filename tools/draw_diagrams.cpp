// Draws the two antenna diagrams that Zeltrop shows beside the figures: the quarter-wave
// antenna with its radiator A and four radials B to E drooping at 45 degrees ("2m.jpg"), and the
// dipole with its length A ("veedipl2.gif"). Both fit inside the diagram boxes of the two windows.
// The English pair goes into the folder, and each language's, its words from its catalogue
// packaging/po/<language>.po (context "diagram"), into a folder of the language's name inside it.
//
//   draw-diagrams <folder> [<LINGUAS> <po folder>]
//
// Qt writes the JPEG; the GIF is written here (Qt reads GIF but does not write it).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Width = 384;
constexpr int Height = 376;
const QColor Wire(20, 40, 120);
const QColor Label(190, 20, 20);
const QColor Note(40, 40, 40);
const QColor Ground(120, 120, 120);

// The words on the diagrams (each marked for xgettext, context "diagram"), looked up in the catalogue of the
// language being drawn; the English stand as written.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): one language drawn at a time
QHash<QString, QString> catalogue;
QString language;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

QString words(const char* english) {
    const QString source = QString::fromUtf8(english);
    const QString translated = catalogue.value(source);
    return translated.isEmpty() ? source : translated;
}

QFont face(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    if (language == u"ja")
        font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("IPAGothic")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * 9 + n * 4);
    head.lineTo(tip - u * 9 - n * 4);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// A dimension line with arrows at both ends.
void dimension(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// A text in its box: set smaller, a pixel at a time, until it fits (the English fit as drawn).
void text(QPainter& p, QRectF box, int flags, const QString& s, const QFont& font, const QColor& colour) {
    QFont fitted = font;
    while (fitted.pixelSize() > 9) {
        const QRectF needs = QFontMetricsF(fitted).boundingRect(box, flags, s);
        if (needs.width() <= box.width() - 4 && needs.height() <= box.height() + 0.5)
            break;
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    p.setFont(fitted);
    p.setPen(colour);
    p.drawText(box, flags, s);
}

QImage quarterWave() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    text(p, QRectF(0, 8, Width, 24), Qt::AlignHCenter,
         // TRANSLATORS: the heading of the quarter-wave diagram, one line across the picture (384 pixels).
         words(QT_TRANSLATE_NOOP("diagram", "Quarter-wave antenna with radials")), face(17, true), Note);

    const QPointF feed(192, 210);
    const QPointF top(192, 52);
    // Radiator A, straight up from the feed point.
    p.setPen(QPen(Wire, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(feed, top);
    // Four radials drooping at 45 degrees: B and D to the sides, C and E towards and away from the
    // viewer (drawn shorter, in perspective).
    const double r = 112;
    const double s = r / std::sqrt(2.0);
    const QPointF b = feed + QPointF(-s, s);
    const QPointF d = feed + QPointF(s, s);
    const QPointF c = feed + QPointF(-s * 0.45, s * 0.75);
    const QPointF e = feed + QPointF(s * 0.45, s * 0.55);
    p.drawLine(feed, b);
    p.drawLine(feed, d);
    p.setPen(QPen(Wire, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(feed, c);
    p.drawLine(feed, e);
    // Feed point and coax down the mast.
    p.setPen(QPen(Ground, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(feed + QPointF(0, 8), QPointF(192, 352));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(feed, 6, 6);

    const QFont big = face(26, true);
    text(p, QRectF(150, 110, 30, 30), Qt::AlignCenter, QStringLiteral("A"), big, Label);
    text(p, QRectF(b.x() - 30, b.y() - 4, 28, 30), Qt::AlignCenter, QStringLiteral("B"), big, Label);
    text(p, QRectF(c.x() - 26, c.y() + 2, 28, 30), Qt::AlignCenter, QStringLiteral("C"), big, Label);
    text(p, QRectF(d.x() + 2, d.y() - 4, 28, 30), Qt::AlignCenter, QStringLiteral("D"), big, Label);
    text(p, QRectF(e.x() + 4, e.y() - 2, 28, 30), Qt::AlignCenter, QStringLiteral("E"), big, Label);

    // Length A along the radiator, and the 45 degree droop of radial D.
    p.setPen(QPen(Label, 1.5));
    dimension(p, QPointF(214, top.y()), QPointF(214, feed.y() - 4));
    p.setPen(QPen(Note, 1, Qt::DashLine));
    p.drawLine(feed, feed + QPointF(110, 0));
    p.setPen(QPen(Note, 1.5));
    p.drawArc(QRectF(feed.x() - 60, feed.y() - 60, 120, 120), -45 * 16, 45 * 16);
    text(p, QRectF(feed.x() + 62, feed.y() + 6, 60, 22), Qt::AlignLeft, QStringLiteral("45\u00B0"), face(16),
         Note);

    text(p, QRectF(222, 110, 160, 40), Qt::AlignLeft | Qt::TextWordWrap,
         // TRANSLATORS: beside the upright wire; the words on the diagrams are set smaller where they
         // do not fit their place (here two short lines).
         words(QT_TRANSLATE_NOOP("diagram", "radiator A")), face(15), Note);
    text(p, QRectF(8, 326, 176, 44), Qt::AlignLeft | Qt::TextWordWrap,
         words(QT_TRANSLATE_NOOP("diagram", "radials B, C, D and E, each 1.05 × A")), face(14), Note);
    text(p, QRectF(206, 326, 170, 44), Qt::AlignLeft | Qt::TextWordWrap,
         words(QT_TRANSLATE_NOOP("diagram", "feed point, coax down the mast")), face(14), Note);
    return image;
}

QImage dipole() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    text(p, QRectF(0, 8, Width, 24), Qt::AlignHCenter,
         words(QT_TRANSLATE_NOOP("diagram", "Dipole (inverted V)")), face(17, true), Note);

    const QPointF feed(192, 96);
    const QPointF left(40, 240);
    const QPointF right(344, 240);
    p.setPen(QPen(Ground, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(feed + QPointF(0, 8), QPointF(192, 352));
    p.setPen(QPen(Wire, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(feed, left);
    p.drawLine(feed, right);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(feed, 6, 6);
    p.setBrush(Note);
    p.drawEllipse(left, 4, 4);
    p.drawEllipse(right, 4, 4);

    // Length A is the whole wire, tip to tip along both legs.
    p.setPen(QPen(Label, 1.5));
    dimension(p, QPointF(40, 266), QPointF(344, 266));
    text(p, QRectF(100, 268, 40, 32), Qt::AlignHCenter, QStringLiteral("A"), face(26, true), Label);
    text(p, QRectF(12, 310, 170, 50), Qt::AlignLeft | Qt::TextWordWrap,
         words(QT_TRANSLATE_NOOP("diagram",
                                 // TRANSLATORS: under the dipole, three short lines at most.
                                 "A is the whole length, both legs together; cut each leg to A ÷ 2")),
         face(14), Note);
    text(p, QRectF(206, 310, 170, 40), Qt::AlignLeft | Qt::TextWordWrap,
         words(QT_TRANSLATE_NOOP("diagram", "feed point, coax down the mast")), face(14), Note);
    text(p, QRectF(20, 150, 110, 40), Qt::AlignLeft | Qt::TextWordWrap,
         words(QT_TRANSLATE_NOOP("diagram", "leg A ÷ 2")), face(15), Note);
    text(p, QRectF(270, 150, 110, 40), Qt::AlignLeft | Qt::TextWordWrap,
         words(QT_TRANSLATE_NOOP("diagram", "leg A ÷ 2")), face(15), Note);
    return image;
}

// GIF: a global palette of 256 entries and the pixels LZW-compressed, 8-bit codes.
QByteArray lzw(const std::vector<unsigned char>& pixels) {
    constexpr int MinCodeSize = 8;
    constexpr int Clear = 1 << MinCodeSize;
    constexpr int End = Clear + 1;
    QByteArray out;
    unsigned long acc = 0;
    int bits = 0;
    auto put = [&](int code, int size) {
        acc |= static_cast<unsigned long>(code) << bits;
        bits += size;
        while (bits >= 8) {
            out.append(static_cast<char>(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    std::map<std::string, int> table;
    int next = 0;
    int size = 0;
    auto fresh = [&] {
        table.clear();
        for (int i = 0; i < Clear; ++i)
            table[std::string(1, static_cast<char>(i))] = i;
        next = End + 1;
        size = MinCodeSize + 1;
    };
    fresh();
    put(Clear, size);
    std::string word;
    for (unsigned char px : pixels) {
        std::string candidate = word + static_cast<char>(px);
        if (table.contains(candidate)) {
            word = std::move(candidate);
            continue;
        }
        put(table[word], size);
        table[candidate] = next;
        if (next == (1 << size) && size < 12)
            ++size;
        if (++next == 4096) {
            put(Clear, size);
            fresh();
        }
        word = std::string(1, static_cast<char>(px));
    }
    if (!word.empty())
        put(table[word], size);
    put(End, size);
    if (bits > 0)
        out.append(static_cast<char>(acc & 0xFF));
    return out;
}

bool writeGif(const QImage& source, const QString& path) {
    const QImage image =
        source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QVector<QRgb> palette = image.colorTable();
    palette.resize(256, qRgb(0, 0, 0));
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        pixels.insert(pixels.end(), line, line + image.width());
    }
    auto le16 = [](QByteArray& b, int v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
    };
    QByteArray gif("GIF89a");
    le16(gif, image.width());
    le16(gif, image.height());
    gif.append(static_cast<char>(0xF7)).append('\0').append('\0');
    for (QRgb c : palette)
        gif.append(static_cast<char>(qRed(c)))
            .append(static_cast<char>(qGreen(c)))
            .append(static_cast<char>(qBlue(c)));
    gif.append(',');
    le16(gif, 0);
    le16(gif, 0);
    le16(gif, image.width());
    le16(gif, image.height());
    gif.append('\0').append(static_cast<char>(8));
    const QByteArray data = lzw(pixels);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        gif.append(static_cast<char>(block.size())).append(block);
    }
    gif.append('\0').append(';');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size();
}

// One catalogue's diagram words: each entry of context "diagram" that is translated and not
// fuzzy, read from a .po file as gettext writes it (msgctxt, msgid, msgstr, each string in quotes,
// perhaps over several lines).
QHash<QString, QString> diagramWords(const QString& path) {
    QFile file(path);
    QHash<QString, QString> found;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    QString context;
    QString id;
    QString str;
    QString* field = nullptr;
    bool isFuzzy = false;
    const auto flush = [&] {
        if (context == u"diagram" && !isFuzzy && !id.isEmpty() && !str.isEmpty())
            found.insert(id, str);
        context.clear();
        id.clear();
        str.clear();
        isFuzzy = false;
        field = nullptr;
    };
    const auto unquote = [](QStringView quoted) {
        QString out;
        for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
            QChar c = quoted[i];
            if (c == u'\\' && i + 2 < quoted.size()) {
                c = quoted[++i];
                if (c == u'n')
                    c = u'\n';
                else if (c == u't')
                    c = u'\t';
            }
            out.append(c);
        }
        return out;
    };
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty()) {
            flush();
        } else if (line.startsWith(u"#,")) {
            isFuzzy = line.contains(u"fuzzy");
        } else if (line.startsWith(u'#')) {
            continue;
        } else if (line.startsWith(u"msgctxt ")) {
            field = &context;
            *field = unquote(QStringView(line).mid(8));
        } else if (line.startsWith(u"msgid ")) {
            field = &id;
            *field = unquote(QStringView(line).mid(6));
        } else if (line.startsWith(u"msgstr ")) {
            field = &str;
            *field = unquote(QStringView(line).mid(7));
        } else if (line.startsWith(u'"') && field != nullptr) {
            field->append(unquote(line));
        }
    }
    flush();
    return found;
}

// The languages of a LINGUAS file: one a line, # starting a comment.
QStringList languagesOf(const QString& path) {
    QFile file(path);
    QStringList languages;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return languages;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().section(u'#', 0, 0).trimmed();
        if (!line.isEmpty())
            languages.append(line);
    }
    return languages;
}

bool drawInto(const QString& folder) {
    QImageWriter jpeg(folder + QStringLiteral("/2m.jpg"), "jpeg");
    jpeg.setQuality(92);
    if (!jpeg.write(quarterWave())) {
        (void)std::fprintf(stderr, "draw-diagrams: %s\n", qPrintable(jpeg.errorString()));
        return false;
    }
    if (!writeGif(dipole(), folder + QStringLiteral("/veedipl2.gif"))) {
        (void)std::fprintf(stderr, "draw-diagrams: could not write %s/veedipl2.gif\n", qPrintable(folder));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        (void)std::fprintf(stderr, "usage: draw-diagrams <folder> [<LINGUAS> <po folder>]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!drawInto(folder))
        return 1;
    if (argc == 2)
        return 0;
    const QStringList languages = languagesOf(QString::fromLocal8Bit(argv[2]));
    if (languages.isEmpty()) {
        (void)std::fprintf(stderr, "draw-diagrams: %s lists no language\n", argv[2]);
        return 1;
    }
    for (const QString& each : languages) {
        language = each;
        catalogue = diagramWords(QStringLiteral("%1/%2.po").arg(QString::fromLocal8Bit(argv[3]), each));
        if (catalogue.isEmpty()) {
            (void)std::fprintf(stderr, "draw-diagrams: no diagram words for %s\n", qPrintable(each));
            return 1;
        }
        if (!QDir(folder).mkpath(each) || !drawInto(QDir(folder).filePath(each)))
            return 1;
    }
    return 0;
}
