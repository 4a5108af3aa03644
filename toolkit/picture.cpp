#include "toolkit/picture.h"

#include "toolkit/failure.h"
#include "toolkit/translation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// A picture file: its bare name and the folder it is read from.
struct PictureFile {
    QString name;
    QString folder;
    // How many pixels of the picture make one of the window's: 2 for "2m@2x.jpg".
    int scale = 1;

    QString path() const { return QDir(folder).filePath(name); }
};

// Each failure is one whole sentence of the catalogue, in which %1 is the picture's file name and
// %2 the folder it was read from, and %3, where there is one, the system's or Qt's own words.
[[noreturn]] void fail(const PictureFile& file, const char* sentence, const QString& detail = QString()) {
    const QString text = QCoreApplication::translate("toolkit", sentence);
    const QString folder = QDir::toNativeSeparators(file.folder);
    throw Failure(detail.isNull() ? text.arg(file.name, folder) : text.arg(file.name, folder, detail));
}

//: A picture that could not be read, in the box of a failure; %1 is the file name ("2m.jpg"), %2
//: the folder, %3 the reason in the system's own words (for example "Input/output error").
const char* const SystemSaid =
    QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder %2: %3.");
//: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
const char* const NoSuchFile = QT_TRANSLATE_NOOP(
    "toolkit", "The picture \"%1\" could not be read from the folder %2: there is no such file.");

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): set once at start
QStringList otherFolders;

//: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
const char* const NotRegular = QT_TRANSLATE_NOOP(
    "toolkit", "The picture \"%1\" could not be read from the folder %2: it is not a regular "
               "file (a pipe, a device or a socket cannot hold a picture).");

[[noreturn]] void failNotRegular(const PictureFile& fileName, mode_t mode) {
    if (S_ISDIR(mode))
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
        fail(fileName,
             QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder %2: "
                                          "it is a folder, not a picture file."));
    fail(fileName, NotRegular);
}

[[noreturn]] void failOpening(const PictureFile& fileName, int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        fail(fileName, NoSuchFile);
    case EACCES:
    case EPERM:
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
        fail(fileName,
             QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder %2: "
                                          "permission to read it is denied."));
    case ENXIO: // a socket, or a device with nothing behind it
        fail(fileName, NotRegular);
    default:
        fail(fileName, SystemSaid, QString::fromLocal8Bit(std::generic_category().message(error).c_str()));
    }
}

// Opens a picture file for reading without ever waiting: only a regular file is opened at all,
// the open itself cannot block (a pipe put in its place after the look still opens at once), and
// the opened file is checked again, so what is read is the regular file that was looked at.
void openRegularFile(QFile& file, const PictureFile& fileName) {
    const QByteArray path = QFile::encodeName(fileName.path());
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        failOpening(fileName, errno);
    if (!S_ISREG(status.st_mode))
        failNotRegular(fileName, status.st_mode);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        failOpening(fileName, errno);
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        failOpening(fileName, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        failNotRegular(fileName, status.st_mode);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(fileName, SystemSaid, file.errorString());
    }
}

// The bytes of a picture, one at a time, read through a buffer of their own, at most
// MaxPictureBytes of them: past that the data ends, as far as the reader is concerned.
class ByteStream {
public:
    explicit ByteStream(QIODevice& device) : device_(device) {}

    // The next byte, or -1 at the end of the data.
    int next() {
        if (at_ == chunk_.size()) {
            const qint64 left = MaxPictureBytes - read_;
            if (left <= 0) {
                overLong_ = !device_.atEnd();
                return -1;
            }
            chunk_ = device_.read(std::min(qint64{64} * 1024, left));
            read_ += chunk_.size();
            at_ = 0;
            if (chunk_.isEmpty())
                return -1;
        }
        return static_cast<unsigned char>(chunk_[at_++]);
    }
    // Whether the data went on past MaxPictureBytes.
    bool overLong() const { return overLong_; }
    // Passes over a number of bytes; false when the data ends first.
    bool skip(qint64 count) {
        for (; count > 0; --count)
            if (next() < 0)
                return false;
        return true;
    }
    int word() { // a two-byte number, most significant byte first
        const int high = next();
        const int low = next();
        return high < 0 || low < 0 ? -1 : high << 8 | low;
    }
    int littleWord() {
        const int low = next();
        const int high = next();
        return high < 0 || low < 0 ? -1 : high << 8 | low;
    }

private:
    QIODevice& device_;
    QByteArray chunk_;
    qsizetype at_ = 0;
    qint64 read_ = 0;
    bool overLong_ = false;
};

// What a look over a picture's structure, before it is decoded, finds of it.
enum class Structure {
    Whole,
    Broken,        // cut short or broken somewhere
    TooManyPixels, // larger than MaxPicturePixels
    TooMuchWork,   // more data, scans or blocks to decode than the bounds allow
};

// The width and height a picture's header gives, once the look has read them.
struct Dimensions {
    qint64 width = 0;
    qint64 height = 0;
};

// What the scans of a progressive JPEG have brought so far: for each component of the frame and
// each of its 64 coefficients, the lowest bit position coded (Al), 0 once it is whole. A
// progressive picture is whole only when every coefficient of every component is.
class Progression {
public:
    static constexpr int NotCoded = 16;

    // The frame header's segment after its length: precision, height, width, the components,
    // each with its sampling factors.
    bool readFrame(ByteStream& in, int segmentLength, bool progressive) {
        progressive_ = progressive;
        if (in.next() < 0)
            return false;
        height_ = in.word();
        width_ = in.word();
        const int count = in.next();
        if (height_ < 0 || width_ < 0 || count < 1 || segmentLength != 8 + 3 * count)
            return false;
        for (int i = 0; i < count; ++i) {
            const int id = in.next();
            const int sampling = in.next();
            if (id < 0 || sampling < 0 || in.next() < 0)
                return false;
            const Sampling factors{sampling >> 4, sampling & 0x0F};
            if (factors.across < 1 || factors.across > 4 || factors.down < 1 || factors.down > 4)
                return false;
            lowest_[id].fill(NotCoded);
            sampling_[id] = factors;
            mostAcross_ = std::max(mostAcross_, factors.across);
            mostDown_ = std::max(mostDown_, factors.down);
        }
        return true;
    }
    Dimensions dimensions() const { return {width_, height_}; }
    // A scan header's segment after its length: its components, then Ss, Se and Ah/Al. Adds the
    // blocks the scan codes to blocks().
    bool readScan(ByteStream& in, int segmentLength) {
        const int count = in.next();
        if (count < 1 || count > 4 || segmentLength != 6 + 2 * count)
            return false;
        std::array<int, 4> ids{};
        for (int i = 0; i < count; ++i) {
            ids[static_cast<std::size_t>(i)] = in.next();
            if (ids[static_cast<std::size_t>(i)] < 0 || in.next() < 0)
                return false;
        }
        if (!countBlocks(std::span(ids).first(static_cast<std::size_t>(count))))
            return false;
        const int first = in.next();
        const int last = in.next();
        const int approximation = in.next();
        if (first < 0 || last < 0 || approximation < 0)
            return false;
        if (!progressive_)
            return true;
        if (first > last || last > 63)
            return false;
        const int low = approximation & 0x0F;
        for (int i = 0; i < count; ++i) {
            const auto component = lowest_.find(ids[static_cast<std::size_t>(i)]);
            if (component == lowest_.end())
                return false;
            for (int k = first; k <= last; ++k) {
                int& bit = (*component)[static_cast<std::size_t>(k)];
                bit = std::min(bit, low);
            }
        }
        return true;
    }
    // Whether the scans so far make the whole picture: always for a sequential one.
    bool complete() const {
        if (!progressive_)
            return true;
        for (const std::array<int, 64>& bits : lowest_)
            for (const int bit : bits)
                if (bit != 0)
                    return false;
        return true;
    }

    // The blocks of 8 x 8 coefficients that the scans so far code, all told: the work of
    // decoding them, whatever few bytes a scan takes (a scan that codes nothing but the end of
    // every block still goes through every one).
    qint64 blocks() const { return blocks_; }

private:
    struct Sampling {
        int across = 1;
        int down = 1;
    };

    static qint64 blocksFor(qint64 pixels, int factor, int most) {
        const qint64 samples = (pixels * factor + most - 1) / most;
        return (samples + 7) / 8;
    }
    // A scan of one component codes each of its blocks; one of several codes whole units of
    // each component's blocks, as many units as cover the picture.
    bool countBlocks(std::span<const int> ids) {
        qint64 scanBlocks = 0;
        if (ids.size() == 1) {
            const auto component = sampling_.find(ids.front());
            if (component == sampling_.end())
                return false;
            scanBlocks = blocksFor(width_, component->across, mostAcross_) *
                         blocksFor(height_, component->down, mostDown_);
        } else {
            const qint64 unitWidth = qint64{8} * mostAcross_;
            const qint64 unitHeight = qint64{8} * mostDown_;
            const qint64 units =
                ((width_ + unitWidth - 1) / unitWidth) * ((height_ + unitHeight - 1) / unitHeight);
            for (const int id : ids) {
                const auto component = sampling_.find(id);
                if (component == sampling_.end())
                    return false;
                scanBlocks += units * component->across * component->down;
            }
        }
        blocks_ += scanBlocks;
        return true;
    }

    bool progressive_ = false;
    QHash<int, std::array<int, 64>> lowest_;
    QHash<int, Sampling> sampling_;
    int mostAcross_ = 1;
    int mostDown_ = 1;
    qint64 width_ = 0;
    qint64 height_ = 0;
    qint64 blocks_ = 0;
};

// Whether a JPEG stream is whole: from its start marker through its segments and the entropy-coded
// data of every scan to the end-of-image marker, and for a progressive picture scans that bring
// every coefficient to its last bit. A file cut anywhere before that marker is not, whatever the
// decoder makes of it (it pads a cut picture with grey, and shows a progressive one cut after a
// scan blurred). Bytes after the marker are allowed, as some cameras and editors leave them.
// Looked at before the picture is decoded, it also tells a picture that would take too much
// memory or time to decode: too many pixels, or too many scans or blocks coded by its scans (the
// decoder goes through every block of the picture for each scan, however few bytes the scan is).
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one pass over the format, in its order
Structure jpegStructure(QIODevice& device, Dimensions& dimensions) {
    ByteStream in(device);
    const auto broken = [&in] { return in.overLong() ? Structure::TooMuchWork : Structure::Broken; };
    if (in.next() != 0xFF || in.next() != 0xD8)
        return broken();
    Progression progression;
    bool frame = false;
    int scans = 0;
    int marker = -1; // a marker already read by the scan that it ended
    for (;;) {
        if (marker < 0) {
            if (in.next() != 0xFF)
                return broken();
            do
                marker = in.next();
            while (marker == 0xFF);
        }
        const int code = marker;
        marker = -1;
        if (code < 0 || code == 0x00)
            return broken();
        if (code == 0xD9)
            return frame && scans > 0 && progression.complete() ? Structure::Whole : Structure::Broken;
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue; // markers without a length
        const int length = in.word();
        if (length < 2)
            return broken();
        const bool startOfFrame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (startOfFrame && !frame) {
            // Progressive frames: 0xC2, 0xC6, 0xCA, 0xCE.
            if (!progression.readFrame(in, length, (code & 0x03) == 0x02))
                return broken();
            dimensions = progression.dimensions();
            if (dimensions.width * dimensions.height > MaxPicturePixels)
                return Structure::TooManyPixels;
            frame = true;
            continue;
        }
        if (code != 0xDA) {
            if (!in.skip(length - 2))
                return broken();
            continue;
        }
        if (!frame || !progression.readScan(in, length))
            return broken();
        if (++scans > MaxPictureScans || progression.blocks() > MaxPictureBlocks)
            return Structure::TooMuchWork;
        // Entropy-coded data runs to the next marker other than a restart; 0xFF 0x00 is a data byte.
        for (;;) {
            int byte = in.next();
            if (byte < 0)
                return broken();
            if (byte != 0xFF)
                continue;
            do
                byte = in.next();
            while (byte == 0xFF);
            if (byte < 0)
                return broken();
            if (byte == 0x00 || (byte >= 0xD0 && byte <= 0xD7))
                continue;
            marker = byte;
            break;
        }
    }
}

// Counts the pixels one frame's LZW data gives, without keeping them. False when the data holds a
// code that no decoder could have been given.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one pass over the format, in its order
bool countLzwPixels(ByteStream& in, int minimumCodeSize, qint64 wanted, qint64& pixels) {
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    std::array<qint64, 4096> length{};
    for (int code = 0; code < clear; ++code)
        length[static_cast<std::size_t>(code)] = 1;
    int codeSize = minimumCodeSize + 1;
    int nextCode = end + 1;
    int previous = -1;
    bool ended = false;
    quint32 bits = 0;
    int bitCount = 0;
    // The data comes in sub-blocks, each led by its length; a zero length ends the frame.
    for (int blockSize = in.next(); blockSize != 0; blockSize = in.next()) {
        if (blockSize < 0)
            return false;
        for (int i = 0; i < blockSize; ++i) {
            const int byte = in.next();
            if (byte < 0)
                return false;
            if (ended)
                continue;
            bits |= static_cast<quint32>(byte) << bitCount;
            bitCount += 8;
            while (!ended && bitCount >= codeSize) {
                const int code = static_cast<int>(bits & ((1U << codeSize) - 1));
                bits >>= codeSize;
                bitCount -= codeSize;
                if (code == clear) {
                    codeSize = minimumCodeSize + 1;
                    nextCode = end + 1;
                    previous = -1;
                    continue;
                }
                if (code == end) {
                    ended = true;
                    break;
                }
                qint64 produced = 0;
                if (previous < 0) {
                    if (code >= clear)
                        return false;
                    produced = 1;
                } else {
                    if (code < nextCode)
                        produced = length[static_cast<std::size_t>(code)];
                    else if (code == nextCode && nextCode < 4096)
                        produced = length[static_cast<std::size_t>(previous)] + 1;
                    else
                        return false;
                    if (nextCode < 4096) {
                        length[static_cast<std::size_t>(nextCode)] =
                            length[static_cast<std::size_t>(previous)] + 1;
                        ++nextCode;
                        if (nextCode == 1 << codeSize && codeSize < 12)
                            ++codeSize;
                    }
                }
                pixels = qMin(pixels + produced, wanted);
                previous = code;
            }
        }
    }
    return true;
}

// Whether a GIF stream is whole: every block complete, every frame's data giving all of the
// frame's pixels, and the trailer reached or only the trailer missing (the data ends right after
// a whole frame). The decoder shows a cut frame as far as it goes. Looked at before the picture
// is decoded, it also tells a screen or a frame of more than MaxPicturePixels.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one pass over the format, in its order
Structure gifStructure(QIODevice& device, Dimensions& dimensions) {
    ByteStream in(device);
    const auto broken = [&in] { return in.overLong() ? Structure::TooMuchWork : Structure::Broken; };
    if (!in.skip(6)) // "GIF87a" or "GIF89a"
        return broken();
    const int screenWidth = in.littleWord();
    const int screenHeight = in.littleWord();
    const int screenFlags = in.next();
    if (screenWidth < 0 || screenHeight < 0 || screenFlags < 0)
        return broken();
    dimensions = {screenWidth, screenHeight};
    if (qint64{screenWidth} * screenHeight > MaxPicturePixels)
        return Structure::TooManyPixels;
    if (!in.skip(2))
        return broken();
    if ((screenFlags & 0x80) && !in.skip(qint64{3} * (2 << (screenFlags & 7))))
        return broken();
    bool frame = false;
    for (;;) {
        switch (in.next()) {
        case 0x3B: // the trailer,
            return frame ? Structure::Whole : Structure::Broken;
        case -1: // or the data ends where only the trailer is missing: every pixel is there
            return in.overLong() ? Structure::TooMuchWork : frame ? Structure::Whole : Structure::Broken;
        case 0x21: // an extension: its label, then sub-blocks up to an empty one
            if (in.next() < 0)
                return broken();
            for (int size = in.next(); size != 0; size = in.next())
                if (size < 0 || !in.skip(size))
                    return broken();
            break;
        case 0x2C: { // a frame
            if (!in.skip(4))
                return broken();
            const int width = in.littleWord();
            const int height = in.littleWord();
            const int flags = in.next();
            if (width < 0 || height < 0 || flags < 0)
                return broken();
            if (qint64{width} * height > MaxPicturePixels) {
                dimensions = {width, height};
                return Structure::TooManyPixels;
            }
            if ((flags & 0x80) && !in.skip(qint64{3} * (2 << (flags & 7))))
                return broken();
            const int minimumCodeSize = in.next();
            if (minimumCodeSize < 1 || minimumCodeSize > 11)
                return broken();
            const qint64 wanted = qint64(width) * height;
            qint64 pixels = 0;
            if (!countLzwPixels(in, minimumCodeSize, wanted, pixels) || pixels < wanted)
                return broken();
            frame = true;
            break;
        }
        default:
            return broken();
        }
    }
}

// The JPEG reader tells of damage it decodes past (a missing end, data that cannot be right) only
// as warnings; while a picture is decoded they are taken as its failure instead of being written
// to the terminal.
const char JpegWarnings[] = "qt.gui.imageio.jpeg";

class DecoderWarnings {
public:
    DecoderWarnings() {
        static const bool enabled = [] {
            // Whatever the logging rules say, those warnings are made, so that we see them.
            previousFilter = QLoggingCategory::installFilter([](QLoggingCategory* category) {
                if (previousFilter)
                    previousFilter(category);
                if (std::strcmp(category->categoryName(), JpegWarnings) == 0)
                    category->setEnabled(QtWarningMsg, true);
            });
            return true;
        }();
        Q_UNUSED(enabled);
        current = this;
        previousHandler = qInstallMessageHandler(&DecoderWarnings::handle);
    }
    ~DecoderWarnings() {
        qInstallMessageHandler(previousHandler);
        current = nullptr;
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    // Whether the decoder warned, and the words of its first warning (which may be none).
    bool warned() const { return warned_; }
    const QString& first() const { return first_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (current != nullptr && context.category != nullptr &&
            std::strcmp(context.category, JpegWarnings) == 0) {
            if (!current->warned_)
                current->first_ = message;
            current->warned_ = true;
            return;
        }
        if (previousHandler != nullptr)
            previousHandler(type, context, message);
    }

    // NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): Qt's hooks take no context
    static inline QLoggingCategory::CategoryFilter previousFilter = nullptr;
    static inline QtMessageHandler previousHandler = nullptr;
    static inline DecoderWarnings* current = nullptr;
    // NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
    bool warned_ = false;
    QString first_;
};

// The densities a picture is drawn at besides the usual one, as Qt names them ("2m@2x.jpg",
// "2m@3x.jpg"), up to the densest shipped.
constexpr int DensestPicture = 3;

// The scale whose picture serves a screen of this many device pixels to the window's pixel: the
// next denser one drawn, so that a picture is only ever scaled down (1.25 and 1.5 take the 2x
// picture), and the densest drawn above it.
int pictureScale(qreal devicePixelRatio) {
    return std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 0.001)), 1, DensestPicture);
}

// A picture's name at a density: "2m.jpg" at 2 is "2m@2x.jpg".
QString nameAtScale(const QString& name, int scale) {
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString density = QStringLiteral("@%1x").arg(scale);
    return dot <= 0 ? name + density : name.left(dot) + density + name.mid(dot);
}

// A picture as drawn for `scale` times the usual density: its size in the window's pixels is its
// size in pixels divided by the scale.
QImage atScale(QImage image, int scale) {
    image.setDevicePixelRatio(scale);
    return image;
}

// Where a picture is read from: the working folder, where a file of that name (even a damaged one,
// or one that cannot be opened) is the one read; else the first of the other folders that has a
// file of that name. With none, the failure names every folder looked in. While the words are in a
// language, each folder's subfolder of that language's name ("de", "pt_BR") comes before it: the
// language's own picture first, then the one that serves every language. In each folder the
// picture drawn for the screen's density comes first, then each less dense one down to the
// picture's own name, so that a folder's picture at any density wins over the next folder's: the
// user's own "2m.jpg" in the working folder over the program's "2m@2x.jpg".
PictureFile pictureFile(const QString& name, int scale) {
    const QString language = installedLanguage();
    const auto inOrder = [&language](const QString& folder) {
        return language.isEmpty() ? QStringList{folder}
                                  : QStringList{QDir(folder).filePath(language), folder};
    };
    const auto missing = [](const PictureFile& file) {
        struct stat status {};
        return ::stat(QFile::encodeName(file.path()).constData(), &status) != 0 &&
               (errno == ENOENT || errno == ENOTDIR);
    };
    // The densest picture in a folder, or none.
    const auto densestIn = [&](const QString& folder) -> std::optional<PictureFile> {
        for (int each = scale; each >= 1; --each) {
            PictureFile file{nameAtScale(name, each), folder, each};
            if (!missing(file))
                return file;
        }
        return std::nullopt;
    };
    PictureFile here{name, QDir::currentPath()};
    if (!language.isEmpty())
        if (const auto translated = densestIn(inOrder(here.folder).constFirst()))
            return *translated;
    if (const auto found = densestIn(here.folder))
        return *found;
    if (otherFolders.isEmpty())
        return here;
    QStringList looked;
    for (const QString& other : otherFolders) {
        for (const QString& folder : inOrder(other)) {
            if (const auto there = densestIn(folder))
                return *there;
            looked.append(QDir::toNativeSeparators(folder));
        }
    }
    // The folders are names: the sentence holds the working folder, the other folders but the last
    // (a list of names parted by commas) and the last.
    const QString last = looked.takeLast();
    const QString working = QDir::toNativeSeparators(QDir::currentPath());
    if (looked.isEmpty())
        //: A picture found in no folder: %1 is the file name ("2m.jpg"), %2 the working folder,
        //: %3 the one other folder looked in.
        throw Failure(QCoreApplication::translate("toolkit", "The picture \"%1\" could not be read from the "
                                                             "folder %2, nor from %3: there is no such file.")
                          .arg(name, working, last));
    //: A picture found in no folder: %1 is the file name ("2m.jpg"), %2 the working folder, %3 the
    //: other folders looked in but the last, parted by commas, and %4 the last of them.
    throw Failure(QCoreApplication::translate("toolkit",
                                              "The picture \"%1\" could not be read from the folder "
                                              "%2, nor from %3 or %4: there is no such file.")
                      .arg(name, working, looked.join(QStringLiteral(", ")), last));
}

} // namespace

void setPictureFolders(const QStringList& folders) {
    otherFolders.clear();
    for (const QString& folder : folders)
        if (!folder.isEmpty() && !otherFolders.contains(QDir::cleanPath(folder)))
            otherFolders.append(QDir::cleanPath(folder));
}

QStringList installedDataFolders(const QString& fromProgram, const QString& subfolder) {
    QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath(fromProgram)};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir(data).filePath(subfolder));
    return folders;
}

QImage readPicture(const QString& name, qreal devicePixelRatio) {
    const PictureFile fileName = pictureFile(name, pictureScale(devicePixelRatio));
    QFile file;
    openRegularFile(file, fileName);
    if (file.size() == 0)
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
        fail(fileName,
             QT_TRANSLATE_NOOP(
                 "toolkit", "The picture \"%1\" could not be read from the folder %2: the file is empty."));

    // Every load reads the file, so a file that went missing or bad is always reported; but the
    // same bytes as a picture decoded lately give that picture again instead of a second decode
    // (each diagram is loaded once for each window, and again at each switch of antenna type).
    struct Remembered {
        QByteArray bytes;
        QImage image;
    };
    static std::deque<Remembered> remembered;
    QByteArray bytes;
    if (file.size() <= RememberedPictureBytes) {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            fail(fileName, SystemSaid, file.errorString());
        for (const Remembered& picture : remembered)
            if (picture.bytes == bytes)
                return atScale(picture.image, fileName.scale);
    }
    QBuffer buffer(&bytes);
    QIODevice* source = &file;
    if (!bytes.isEmpty()) {
        buffer.open(QIODevice::ReadOnly);
        source = &buffer;
    }

    const QByteArray format = QImageReader::imageFormat(source);
    if (format != "jpeg" && format != "gif")
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
        fail(fileName,
             QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder %2: "
                                          "it is not a JPEG or GIF picture."));

    // The structure is looked at before anything is decoded: the decoders show as much of a cut
    // or broken picture as they can, where a diagram must be whole, and a picture of a few bytes
    // can ask them for more memory and time than any diagram needs.
    source->seek(0);
    Dimensions dimensions;
    switch (format == "jpeg" ? jpegStructure(*source, dimensions) : gifStructure(*source, dimensions)) {
    case Structure::Whole:
        break;
    case Structure::Broken:
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
        fail(fileName,
             QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder %2: "
                                          "the picture is damaged: its data ends early or is broken."));
    case Structure::TooManyPixels:
        throw Failure(
            //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder, %3
            //: and %4 the picture's width and height and %5 the most pixels a picture may have, all
            //: numbers.
            QCoreApplication::translate("toolkit",
                                        "The picture \"%1\" could not be read from the folder %2: the "
                                        "picture is damaged or too large (%3 by %4 pixels, where a "
                                        "picture may have at most %5).")
                .arg(fileName.name, QDir::toNativeSeparators(fileName.folder))
                .arg(dimensions.width)
                .arg(dimensions.height)
                .arg(MaxPicturePixels));
    case Structure::TooMuchWork:
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder. A
        //: picture built up in more passes, or from more data, than any picture of its size needs.
        fail(fileName, QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder "
                                                    "%2: the picture is damaged or too large (it would "
                                                    "take too long to decode)."));
    }
    source->seek(0);
    QImageReader reader(source, format);
    reader.setAutoTransform(false);
    QImage image;
    DecoderWarnings warnings;
    if (!reader.read(&image) || image.isNull())
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder, %3 the
        //: words of Qt's picture reader, as they come.
        fail(fileName,
             QT_TRANSLATE_NOOP("toolkit",
                               "The picture \"%1\" could not be read from the folder %2: the picture "
                               "is damaged or too large (%3)."),
             reader.errorString());
    if (warnings.warned() && warnings.first().isEmpty())
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder.
        fail(fileName,
             QT_TRANSLATE_NOOP("toolkit", "The picture \"%1\" could not be read from the folder %2: "
                                          "the picture is damaged (damaged data)."));
    if (warnings.warned())
        //: A picture that could not be read; %1 is the file name ("2m.jpg"), %2 the folder, %3 the
        //: words of the picture decoder's warning, as they come.
        fail(fileName,
             QT_TRANSLATE_NOOP(
                 "toolkit",
                 "The picture \"%1\" could not be read from the folder %2: the picture is damaged (%3)."),
             warnings.first());
    if (!bytes.isEmpty()) {
        remembered.push_front({bytes, image});
        if (remembered.size() > RememberedPictures)
            remembered.pop_back();
    }
    return atScale(image, fileName.scale);
}

QPixmap LoadPicture(const QString& fileName, qreal devicePixelRatio) {
    return QPixmap::fromImage(readPicture(fileName, devicePixelRatio));
}

QString inWordsLanguage(const QString& path) {
    const QString language = installedLanguage();
    if (language.isEmpty())
        return path;
    const QFileInfo picture(path);
    const QString own = picture.dir().filePath(language + u'/' + picture.fileName());
    return QFileInfo::exists(own) ? own : path;
}

} // namespace toolkit
