#pragma once
// Helpers the widget tests share: a working folder with or without the diagram pictures, the
// ways a diagram file can be bad, and answering a modal message box as a user would.

#include "crafted_jpeg.h"
#include "toolkit/process.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing {

// The diagrams the program ships, from the source tree.
inline QString shippedPicturesFolder() {
    return qEnvironmentVariable("ZELTROP_TEST_PICTURES");
}

// Makes a fresh temporary folder the working directory for the life of the object; it holds
// copies of the shipped diagrams unless told otherwise.
class WorkingFolder {
public:
    explicit WorkingFolder(bool withPictures = true) : previous_(QDir::currentPath()) {
        QVERIFY(dir_.isValid());
        if (withPictures) {
            for (const char* name : {"2m.jpg", "veedipl2.gif"}) {
                const QString file = QString::fromLatin1(name);
                QVERIFY2(QFile::copy(shippedPicturesFolder() + u'/' + file, dir_.filePath(file)),
                         qPrintable(shippedPicturesFolder()));
            }
        }
        QDir::setCurrent(dir_.path());
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// The bytes of a shipped diagram.
inline QByteArray shippedPicture(const QString& name) {
    QFile file(shippedPicturesFolder() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped quarter-wave diagram written again as a progressive JPEG: several scans, each
// bringing the picture closer to its last detail.
inline QByteArray progressiveJpeg() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(QImage::fromData(shippedPicture(QStringLiteral("2m.jpg"))));
    return bytes;
}

// Puts a spoiled copy of the shipped diagram `name` at `path` (which must not exist yet), one of
// the kinds below that no decoder alone sees: files that are not regular files, and the shipped
// diagram cut or damaged.
inline bool spoilPicture(const QString& path, const QString& name, const QString& kind) {
    const QByteArray native = QFile::encodeName(path);
    if (kind == QStringLiteral("a named pipe"))
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == QStringLiteral("a link to /dev/zero"))
        return ::symlink("/dev/zero", native.constData()) == 0;
    if (kind == QStringLiteral("a socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (native.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd); // the socket's name stays in the folder
        return bound;
    }
    QByteArray bytes = shippedPicture(name);
    if (bytes.size() < 1000)
        return false;
    const qsizetype size = bytes.size();
    if (kind == QStringLiteral("cut to 5 %"))
        bytes.truncate(size / 20);
    else if (kind == QStringLiteral("cut to half"))
        bytes.truncate(size / 2);
    else if (kind == QStringLiteral("last byte missing") && bytes.endsWith(';'))
        bytes.remove(size - 2, 1); // a GIF needs no trailer, but the last byte before it
    else if (kind == QStringLiteral("last byte missing"))
        bytes.chop(1);
    else if (kind == QStringLiteral("last bytes missing"))
        bytes.chop(2);
    else if (kind == QStringLiteral("damaged in the middle"))
        for (qsizetype i = 0; i < 32; ++i) // the same size, 32 bytes in the middle overwritten
            bytes[size / 2 + i] = static_cast<char>(i * 37 + 11);
    else
        return false;
    QFile file(path);
    return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A way a diagram file can be bad, and the reason the failure to read it gives.
struct BadPicture {
    QString kind;
    QString reason;
};

// Every way a diagram file can be bad, each a row of the tests that read one: the toolkit's own
// reading, the diagram at start and at each type switch. makeBadPicture() makes each kind.
inline const QList<BadPicture>& badPictures() {
    static const QList<BadPicture> cases = [] {
        const char* notRegular = "it is not a regular file";
        const char* notAPicture = "it is not a JPEG or GIF picture";
        const char* damaged = "the picture is damaged";
        const char* tooLarge = "the picture is damaged or too large";
        const std::pair<const char*, const char*> rows[] = {
            {"missing", "there is no such file"},
            {"empty", "the file is empty"},
            {"a folder", "it is a folder"},
            {"no read permission", "permission to read it is denied"},
            {"a named pipe", notRegular},
            {"a link to /dev/zero", notRegular},
            {"a socket", notRegular},
            {"words", notAPicture},
            {"a PNG", notAPicture},
            {"the start of a PNG", notAPicture},
            {"the start of a GIF", damaged},
            {"its first 40 bytes", damaged},
            {"cut to 5 %", damaged},
            {"cut to half", damaged},
            {"last byte missing", damaged},
            {"last bytes missing", damaged},
            {"damaged in the middle", damaged},
            {"progressive, cut after its first scan", damaged},
            {"GIF bomb", tooLarge},
            {"JPEG bomb", tooLarge},
            {"progressive, 4000 x 4000 pixels", tooLarge},
            {"progressive, its empty scan repeated 1000 times", tooLarge},
        };
        QList<BadPicture> list;
        for (const auto& [kind, reason] : rows)
            list.append({QString::fromLatin1(kind), QString::fromLatin1(reason)});
        return list;
    }();
    return cases;
}

// A data table's columns "name", "kind" and "reason", and a row for each bad picture under each
// of the file names.
inline void addBadPictureRows(const QStringList& names) {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    for (const QString& name : names)
        for (const BadPicture& bad : badPictures())
            QTest::newRow(qPrintable(name + u' ' + bad.kind)) << name << bad.kind << bad.reason;
}

// Whether this kind cannot be made bad for the user running the test: permissions do not stop
// root from reading a file.
inline bool readableAnyway(const QString& kind) {
    return kind == QStringLiteral("no read permission") && ::geteuid() == 0;
}

// Puts the bad file of this kind at `path` (which must not exist yet); the kinds made of picture
// bytes are made from the shipped diagram `shipped`. Returns whether it could.
inline bool makeBadPicture(const QString& path, const QString& shipped, const QString& kind) {
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
    };
    if (kind == QStringLiteral("missing"))
        return !QFileInfo::exists(path);
    if (kind == QStringLiteral("empty"))
        return write({});
    if (kind == QStringLiteral("a folder"))
        return QDir().mkdir(path);
    if (kind == QStringLiteral("no read permission"))
        return write(shippedPicture(shipped)) && QFile::setPermissions(path, QFileDevice::WriteOwner);
    if (kind == QStringLiteral("words"))
        return write("this is a note, not a picture\n");
    if (kind == QStringLiteral("a PNG")) {
        QImage png(10, 10, QImage::Format_RGB32);
        png.fill(Qt::red);
        return png.save(path, "PNG");
    }
    if (kind == QStringLiteral("the start of a PNG"))
        return write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    if (kind == QStringLiteral("the start of a GIF"))
        return write(QByteArray::fromHex("474946383961100010 00"));
    if (kind == QStringLiteral("its first 40 bytes"))
        return write(shippedPicture(shipped).left(40));
    if (kind == QStringLiteral("GIF bomb")) // a few bytes that claim 60000 x 60000 pixels
        return write(QByteArray::fromHex(
            "474946383961 60ea 60ea 800000 000000 ffffff 2c 00000000 60ea 60ea 00 02 02 4401 00 3b"));
    if (kind == QStringLiteral("progressive, cut after its first scan")) {
        // Its first scan, a blurred picture the decoder shows as it is, then the end marker.
        QByteArray bytes = progressiveJpeg();
        const QByteArray startOfScan = QByteArray::fromHex("ffda");
        const qsizetype second = bytes.indexOf(startOfScan, bytes.indexOf(startOfScan) + 2);
        if (second <= 0)
            return false;
        bytes.truncate(second);
        return write(bytes + QByteArray::fromHex("ffd9"));
    }
    // Valid pictures of a few kilobytes that would take the decoder long: one of 16 million
    // pixels, and one of 4 million with a scan that goes through them all a thousand times.
    if (kind == QStringLiteral("progressive, 4000 x 4000 pixels"))
        return write(repeatedScanJpeg(4000, 4000, 0));
    if (kind == QStringLiteral("progressive, its empty scan repeated 1000 times"))
        return write(repeatedScanJpeg(2000, 2000, 1000));
    if (kind == QStringLiteral("JPEG bomb")) {
        // The real quarter-wave JPEG with its frame header claiming 65000 x 65000 pixels.
        QByteArray bytes = shippedPicture(QStringLiteral("2m.jpg"));
        const qsizetype sof = bytes.indexOf(QByteArray::fromHex("ffc0"));
        if (sof <= 0)
            return false;
        bytes.replace(sof + 5, 4, QByteArray::fromHex("fde8fde8"));
        return write(bytes);
    }
    return spoilPicture(path, shipped, kind);
}

// The row of an addBadPictureRows() table that is being run: a file name and a bad kind of it.
struct BadPictureRow {
    QString name;
    QString kind;
    QString reason;
    // Puts the bad file at `path` (which must not exist yet).
    bool make(const QString& path) const { return makeBadPicture(path, name, kind); }
};
inline BadPictureRow currentBadPicture() {
    auto column = [](const char* title) {
        return *static_cast<QString*>(QTest::qData(title, qMetaTypeId<QString>()));
    };
    return {column("name"), column("kind"), column("reason")};
}

struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString objectName;
    QStringList buttonTexts; // as the box shows them, accelerators marked with &
};

// Waits (inside the event loop that the box runs) for the next modal message box, records what
// it shows and presses the given button, or Enter when `button` is NoButton.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok) : button_(button) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    const SeenMessageBox& seen() const { return seen_; }
    // Boxes answered so far.
    int count() const { return count_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == last_)
            return;
        last_ = box;
        ++count_;
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.informativeText = box->informativeText();
        seen_.icon = box->icon();
        seen_.buttons = box->standardButtons();
        seen_.defaultButton =
            box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen_.objectName = box->objectName();
        seen_.buttonTexts.clear();
        for (const QAbstractButton* button : box->buttons())
            seen_.buttonTexts.append(button->text());
        if (button_ == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else if (QAbstractButton* pressed = box->button(button_))
            QTest::mouseClick(pressed, Qt::LeftButton);
        else
            box->reject();
    }

    QMessageBox::StandardButton button_;
    QTimer timer_;
    SeenMessageBox seen_;
    QPointer<QMessageBox> last_;
    int count_ = 0;
};

} // namespace testing
