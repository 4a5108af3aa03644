// Draws the two antenna diagrams that Zeltrop shows beside the figures: the quarter-wave
// antenna with its radiator A and four radials B to E drooping at 45 degrees ("2m.jpg"), and the
// dipole with its length A ("veedipl2.gif"). Both fit inside the diagram boxes of the two windows.
// The English pair goes into the folder, and each language's, its words from its catalogue
// packaging/po/<language>.po (context "diagram"), into a folder of the language's name inside it.
//
//   draw-diagrams <folder> [<LINGUAS> <po folder>]
//
// With --sheet it draws the cutting sheet's two pictures instead, the table of eighths and the
// rule in tenths (assets/), the English pair into the folder and each language's beside it:
//
//   draw-diagrams --sheet <folder> <LINGUAS> <po folder>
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
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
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

// A diagram's white page for a screen of `scale` times the usual density: Width x Height at 1,
// and the same drawing in `scale` times as many pixels each way, as sharp as the text beside it.
QImage canvas(int scale) {
    QImage image(Width * scale, Height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (scale != 1)
        image.setDevicePixelRatio(scale);
    return image;
}

QImage quarterWave(int scale) {
    QImage image = canvas(scale);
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

QImage dipole(int scale) {
    QImage image = canvas(scale);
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

// The scales the diagrams are drawn at: the usual density, then twice and three times it, each
// named as Qt looks for a picture at that density ("2m@2x.jpg" beside "2m.jpg").
constexpr std::array Scales{1, 2, 3};

QString atScale(const QString& name, int scale) {
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

bool drawInto(const QString& folder) {
    for (const int scale : Scales) {
        const QString jpegName = atScale(QStringLiteral("2m.jpg"), scale);
        QImageWriter jpeg(folder + u'/' + jpegName, "jpeg");
        jpeg.setQuality(92);
        if (!jpeg.write(quarterWave(scale))) {
            (void)std::fprintf(stderr, "draw-diagrams: %s\n", qPrintable(jpeg.errorString()));
            return false;
        }
        const QString gifName = atScale(QStringLiteral("veedipl2.gif"), scale);
        if (!writeGif(dipole(scale), folder + u'/' + gifName)) {
            (void)std::fprintf(stderr, "draw-diagrams: could not write %s/%s\n", qPrintable(folder),
                               qPrintable(gifName));
            return false;
        }
    }
    return true;
}

// The cutting sheet's two pictures: the table of eighths in decimals ("fractions.bmp", 66 x 106,
// black pixel figures on orange, uncompressed 24-bit) and the close-up of a steel rule in tenths
// ("ruler.gif", 257 x 96, grainy bluish grey metal). The English pair is drawn as assets/ holds
// it, pixel for pixel and byte for byte; each language's has the decimals as the language writes
// them ("0,125") and the rule's words from its catalogue, each whole inside the picture.

// A small pixel font, 5 columns by 8 rows, no smoothing; '#' is ink. The comma reaches a row
// below the others' foot.
const std::map<char, std::vector<std::string_view>>& pixelFont() {
    static const std::map<char, std::vector<std::string_view>> font{
        {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", "#   #", " ### "}},
        {'1', {"  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
        {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
        {'3', {" ### ", "#   #", "    #", "  ## ", "    #", "    #", "#   #", " ### "}},
        {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # ", "   # "}},
        {'5', {"#####", "#    ", "#### ", "    #", "    #", "    #", "#   #", " ### "}},
        {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", "#   #", " ### "}},
        {'7', {"#####", "    #", "   # ", "   # ", "  #  ", "  #  ", " #   ", " #   "}},
        {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", "#   #", " ### "}},
        {'9', {" ### ", "#   #", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
        {'/', {"    #", "    #", "   # ", "  #  ", "  #  ", " #   ", "#    ", "#    "}},
        {'.', {"  ", "  ", "  ", "  ", "  ", "  ", "##", "##"}},
        {',', {"  ", "  ", "  ", "  ", "  ", "##", "##", " #", "# "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "    #", "#### "}},
        {' ', {"   ", "   ", "   ", "   ", "   ", "   ", "   ", "   "}},
    };
    return font;
}

// Rounds as the pictures were first drawn: halves to even.
int rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

const std::vector<std::string_view>& glyphOf(char c) {
    return pixelFont().at(c);
}

int pixelTextWidth(const std::string& s, double scaleX = 1.0, int gap = 1) {
    int width = 0;
    for (const char c : s)
        width += rounded(static_cast<double>(glyphOf(c).front().size()) * scaleX);
    return width + gap * (static_cast<int>(s.size()) - 1);
}

// Draws a text in the pixel font with its top left corner at (x, y), each glyph scaled by
// nearest neighbour.
template <typename Plot>
void pixelText(const Plot& plot, const std::string& s, int x, int y, double scaleX = 1.0, double scaleY = 1.0,
               int gap = 1) {
    for (const char c : s) {
        const std::vector<std::string_view>& glyph = glyphOf(c);
        const int rows = static_cast<int>(glyph.size());
        const int columns = static_cast<int>(glyph.front().size());
        const int w = rounded(columns * scaleX);
        const int h = rounded(rows * scaleY);
        for (int gy = 0; gy < h; ++gy) {
            const std::string_view row =
                glyph[static_cast<std::size_t>(std::min(rows - 1, static_cast<int>(gy / scaleY)))];
            for (int gx = 0; gx < w; ++gx) {
                const auto column = std::min(static_cast<int>(row.size()) - 1, static_cast<int>(gx / scaleX));
                if (row[static_cast<std::size_t>(column)] == '#')
                    plot(x + gx, y + gy);
            }
        }
        x += w + gap;
    }
}

// The table of eighths: each eighth of an inch beside its decimal, the English as it was first
// drawn (".125", "1.000"), a language's with its decimal mark and leading zero.
QImage fractionsTable(const QLocale* locale) {
    constexpr int TableWidth = 66;
    constexpr int TableHeight = 106;
    QImage image(TableWidth, TableHeight, QImage::Format_RGB32);
    image.fill(QColor(255, 128, 64));
    const auto plot = [&image](int x, int y) { image.setPixel(x, y, qRgb(0, 0, 0)); };
    struct Row {
        const char* fraction;
        const char* decimal;
        double value;
        int top;
    };
    constexpr std::array<Row, 8> rows{{{"1/8", ".125", 0.125, 5},
                                       {"1/4", ".250", 0.25, 18},
                                       {"3/8", ".375", 0.375, 30},
                                       {"1/2", ".500", 0.5, 43},
                                       {"5/8", ".625", 0.625, 55},
                                       {"3/4", ".750", 0.75, 68},
                                       {"7/8", ".875", 0.875, 80},
                                       {"1.0", "1.000", 1.0, 93}}};
    for (const Row& row : rows) {
        std::string left = row.fraction;
        std::string right = row.decimal;
        if (locale != nullptr) {
            if (row.value == 1.0)
                left = locale->toString(1.0, 'f', 1).toStdString();
            right = locale->toString(row.value, 'f', 3).toStdString();
        }
        pixelText(plot, left, 6, row.top);
        pixelText(plot, right, 57 - pixelTextWidth(right) + 1, row.top);
    }
    return image;
}

bool writeBmp(const QImage& image, const QString& path) {
    const int width = image.width();
    const int height = image.height();
    const int stride = (width * 3 + 3) & ~3;
    QByteArray data;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray line;
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y);
            line.append(static_cast<char>(qBlue(c)))
                .append(static_cast<char>(qGreen(c)))
                .append(static_cast<char>(qRed(c)));
        }
        line.append(QByteArray(stride - width * 3, '\0'));
        data.append(line);
    }
    QByteArray bmp;
    const auto le = [&bmp](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto size = static_cast<quint32>(data.size());
    bmp.append("BM");
    le(14 + 40 + size, 4);
    le(0, 4);
    le(14 + 40, 4);
    for (const quint32 field : {40U, static_cast<quint32>(width), static_cast<quint32>(height)})
        le(field, 4);
    le(1, 2);
    le(24, 2);
    for (const quint32 field : {0U, size, 3780U, 3780U, 0U, 0U})
        le(field, 4);
    bmp.append(data);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bmp) == bmp.size();
}

// A GIF of the given palette (256 entries) and one palette index a pixel.
bool writeIndexedGif(int width, int height, const std::vector<QRgb>& palette,
                     const std::vector<unsigned char>& pixels, const QString& path) {
    auto le16 = [](QByteArray& b, int v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>((v >> 8) & 0xFF));
    };
    QByteArray gif("GIF89a");
    le16(gif, width);
    le16(gif, height);
    gif.append(static_cast<char>(0xF7)).append('\0').append('\0');
    for (const QRgb c : palette)
        gif.append(static_cast<char>(qRed(c)))
            .append(static_cast<char>(qGreen(c)))
            .append(static_cast<char>(qBlue(c)));
    gif.append(',');
    le16(gif, 0);
    le16(gif, 0);
    le16(gif, width);
    le16(gif, height);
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

// The grain: a small linear congruential generator, the same on every run.
class Grain {
public:
    double next() {
        state_ = (state_ * 1103515245U + 12345U) & 0x7FFFFFFFU;
        return static_cast<double>(state_) / 2147483648.0;
    }

private:
    quint64 state_ = 1990;
};

constexpr int RuleWidth = 257;
constexpr int RuleHeight = 96;
// Where the rule's words go, clear of the graduations' figures above and of the whole unit's
// large 1 at the right: the tenths' word, then the hundredths' below it, both inside the picture
// with a row of bare metal below (the ink's dark edges reach a pixel beyond it).
const QRect TenthsWords(19, 55, 188, 18);
const QRect HundredthsWords(19, 75, 188, 19);

using Ink = std::vector<std::vector<bool>>;

// A word of the rule in a font of the language, unsmoothed like the figures, its capitals' tops at
// the box's top and set smaller until all of its ink is inside the box. False when it never fits.
bool stampWords(Ink& ink, const QString& s, const QRect& box) {
    for (int pixels = 16; pixels >= 9; --pixels) {
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("IPAGothic")});
        font.setPixelSize(pixels);
        font.setStyleStrategy(QFont::NoAntialias);
        font.setBold(language != u"ja"); // IPAGothic has no bold, and a made-up one clogs its kana
        QImage stamp(RuleWidth, RuleHeight, QImage::Format_RGB32);
        stamp.fill(Qt::white);
        {
            QPainter p(&stamp);
            p.setFont(font);
            p.setPen(Qt::black);
            const QFontMetricsF metrics(font);
            p.drawText(QPointF(box.left(), box.top() + 4 + metrics.capHeight()), s);
        }
        QRect inked;
        for (int y = 0; y < RuleHeight; ++y)
            for (int x = 0; x < RuleWidth; ++x)
                if (qGray(stamp.pixel(x, y)) < 128)
                    inked |= QRect(x, y, 1, 1);
        if (inked.isEmpty() || !box.contains(inked))
            continue;
        for (int y = inked.top(); y <= inked.bottom(); ++y)
            for (int x = inked.left(); x <= inked.right(); ++x)
                if (qGray(stamp.pixel(x, y)) < 128)
                    ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
        return true;
    }
    (void)std::fprintf(stderr, "draw-diagrams: \"%s\" does not fit on the rule\n", qPrintable(s));
    return false;
}

// The rule's 256 colours: black, eight dark shades for the edges of the markings, 52 shades of
// metal from the darkest up.
constexpr int Metal = 52;
constexpr int FirstMetal = 9;

std::vector<QRgb> rulePalette() {
    std::vector<QRgb> palette{qRgb(0, 0, 0)};
    for (int i = 0; i < 8; ++i)
        palette.push_back(qRgb(14 + 10 * i, 16 + 10 * i, 20 + 11 * i));
    for (int i = 0; i < Metal; ++i) {
        const int shade = rounded(80.0 * i / (Metal - 1));
        palette.push_back(qRgb(118 + shade, 126 + shade, 136 + shade));
    }
    palette.resize(256, qRgb(0, 0, 0));
    return palette;
}

// The rule's markings: its graduations and their figures, the words for tenths and hundredths, and
// the large 1 of the whole unit cut by the picture's foot. The English words are stamped in the
// pixel font (the hundredths' cut by the foot too), a language's from its catalogue. False when a
// language's word does not fit.
bool ruleMarkings(Ink& ink, bool english) {
    const auto plot = [&ink](int x, int y) {
        if (x >= 0 && x < RuleWidth && y >= 0 && y < RuleHeight)
            ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    };
    constexpr std::array<int, 11> lines{22, 44, 65, 87, 109, 130, 152, 173, 195, 217, 238};
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        const int x = lines[static_cast<std::size_t>(n - 1)];
        for (int y = 0; y < (n == 10 ? 53 : 39); ++y) {
            plot(x, y);
            plot(x + 1, y);
        }
        if (n == 10)
            continue;
        const std::string label = n == 11 ? "1" : std::to_string(n);
        const int w = pixelTextWidth(label, 1.4);
        pixelText(plot, label, x + 1 - w / 2, 41, 1.4, 11.0 / 8);
    }
    if (english) {
        pixelText(plot, "10 THS", 19, 60, 1.6, 12.0 / 8);
        pixelText(plot, "100 THS", 19, 92, 1.6, 12.0 / 8);
    } else if (!stampWords(ink,
                           // TRANSLATORS: "tenths", stamped on the steel rule of the cutting sheet
                           // beside its graduations in tenths of a foot or an inch, as a rule's
                           // maker stamps it: a word, in capitals where the language has them,
                           // about 18 letters at most.
                           words(QT_TRANSLATE_NOOP("diagram", "10 THS")), TenthsWords) ||
               !stampWords(ink,
                           // TRANSLATORS: "hundredths", stamped on the same rule below the tenths,
                           // for the graduations of its other edge; as short.
                           words(QT_TRANSLATE_NOOP("diagram", "100 THS")), HundredthsWords)) {
        return false;
    }
    for (int y = 69; y < RuleHeight; ++y)
        for (int x = 216; x < 223; ++x)
            plot(x, y);
    for (int i = 0; i < 6; ++i) {
        for (int t = 0; t < 3; ++t) {
            plot(212 + i - t + 2, 75 - i);
            plot(212 + i - t + 1, 75 - i);
        }
    }
    return true;
}

// Whether a pixel of the rule has ink at it or beside it, diagonals too.
bool nearInk(const Ink& ink, int x, int y) {
    for (int yy = std::max(0, y - 1); yy < std::min(RuleHeight, y + 2); ++yy)
        for (int xx = std::max(0, x - 1); xx < std::min(RuleWidth, x + 2); ++xx)
            if (ink[static_cast<std::size_t>(yy)][static_cast<std::size_t>(xx)])
                return true;
    return false;
}

// The markings on grainy metal, a palette index a pixel: ink mostly black, its edges in dark
// shades here and there, the metal's grain peaked at its middle shade.
std::vector<unsigned char> grainy(const Ink& ink) {
    Grain grain;
    std::vector<unsigned char> pixels;
    pixels.reserve(static_cast<std::size_t>(RuleWidth) * RuleHeight);
    for (int y = 0; y < RuleHeight; ++y) {
        for (int x = 0; x < RuleWidth; ++x) {
            const bool near = nearInk(ink, x, y);
            int index = 0;
            if (ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                index = grain.next() < 0.8 ? 0 : 1 + static_cast<int>(grain.next() * 3);
            } else if (near && grain.next() < 0.35) {
                index = 1 + static_cast<int>(grain.next() * 8);
            } else {
                double sum = grain.next();
                sum += grain.next();
                sum += grain.next();
                const double spread = (sum - 1.5) / 1.5; // -1 .. 1, peaked at 0
                index = FirstMetal + std::clamp(rounded((spread + 1) / 2 * (Metal - 1)), 0, Metal - 1);
            }
            pixels.push_back(static_cast<unsigned char>(index));
        }
    }
    return pixels;
}

bool writeRuler(const QString& path, bool english) {
    Ink ink(RuleHeight, std::vector<bool>(RuleWidth, false));
    return ruleMarkings(ink, english) &&
           writeIndexedGif(RuleWidth, RuleHeight, rulePalette(), grainy(ink), path);
}

// The sheet's pair into a folder: English where no locale is given.
bool drawSheetPicturesInto(const QString& folder, const QLocale* locale) {
    if (!writeBmp(fractionsTable(locale), folder + QStringLiteral("/fractions.bmp"))) {
        (void)std::fprintf(stderr, "draw-diagrams: could not write %s/fractions.bmp\n", qPrintable(folder));
        return false;
    }
    if (!writeRuler(folder + QStringLiteral("/ruler.gif"), locale == nullptr)) {
        (void)std::fprintf(stderr, "draw-diagrams: could not draw %s/ruler.gif\n", qPrintable(folder));
        return false;
    }
    return true;
}

// draw-diagrams --sheet <folder> <LINGUAS> <po folder>: the English pair into the folder, and each
// language's into a folder of its name inside it.
int drawSheetPictures(const QString& folder, const QString& linguas, const QString& po) {
    if (!drawSheetPicturesInto(folder, nullptr))
        return 1;
    const QStringList languages = languagesOf(linguas);
    if (languages.isEmpty()) {
        (void)std::fprintf(stderr, "draw-diagrams: %s lists no language\n", qPrintable(linguas));
        return 1;
    }
    for (const QString& each : languages) {
        language = each;
        catalogue = diagramWords(QStringLiteral("%1/%2.po").arg(po, each));
        if (catalogue.isEmpty()) {
            (void)std::fprintf(stderr, "draw-diagrams: no diagram words for %s\n", qPrintable(each));
            return 1;
        }
        const QLocale locale(each);
        if (!QDir(folder).mkpath(each) || !drawSheetPicturesInto(QDir(folder).filePath(each), &locale))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 5 && std::string_view(argv[1]) == "--sheet")
        return drawSheetPictures(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4]));
    if (argc != 2 && argc != 4) {
        (void)std::fprintf(stderr, "usage: draw-diagrams <folder> [<LINGUAS> <po folder>]\n"
                                   "       draw-diagrams --sheet <folder> <LINGUAS> <po folder>\n");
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
