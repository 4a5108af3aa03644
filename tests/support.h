#pragma once
// Helpers the widget tests share: a working folder with or without the diagram pictures, and
// answering a modal message box as a user would.

#include "app/toolkit/process.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>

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

// Ways a diagram file can be bad that a decoder alone does not see, each a row of the tables
// that load one: files that are not regular files, and the shipped diagram cut or damaged.
inline const QStringList& spoiledPictureKinds() {
    static const QStringList kinds{
        QStringLiteral("a named pipe"),       QStringLiteral("a link to /dev/zero"),
        QStringLiteral("a socket"),           QStringLiteral("cut to 5 %"),
        QStringLiteral("cut to half"),        QStringLiteral("last byte missing"),
        QStringLiteral("last bytes missing"), QStringLiteral("damaged in the middle")};
    return kinds;
}

// Puts a spoiled copy of the shipped diagram `name` at `path` (which must not exist yet).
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

struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString objectName;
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
