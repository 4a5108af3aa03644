#pragma once
// A folder that fills up or cannot be written to, whatever the machine's own are: a tmpfs of the
// test's own, or a file system of a given kind made in an image file of the test's own and
// loop-mounted; and what a folder holds, hidden files included, to see that nothing was left behind.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <unistd.h>

namespace testing {

// A tmpfs mounted with the given options ("ro", "size=64k") for the life of the object; only root
// may mount one, and mounted() tells whether it is there.
class MountedFolder {
public:
    explicit MountedFolder(const QString& options) {
        mounted_ = ::geteuid() == 0 && dir_.isValid() &&
                   QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      options, QStringLiteral("zeltrop-test"), dir_.path()}) == 0;
    }
    // A file system of `type` ("ext2", "ext4") made with mkfs in an image of `bytes` bytes, with
    // 1 KiB blocks and none kept back for root, on a loop device that goes with the mount.
    MountedFolder(const QString& type, qint64 bytes) {
        const QString image = image_.filePath(QStringLiteral("image"));
        QFile file(image);
        mounted_ = ::geteuid() == 0 && dir_.isValid() && image_.isValid() &&
                   file.open(QIODevice::WriteOnly) && file.resize(bytes) && (file.close(), true) &&
                   QProcess::execute(QStringLiteral("mkfs.") + type,
                                     {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-m"),
                                      QStringLiteral("0"), QStringLiteral("-b"), QStringLiteral("1024"),
                                      image}) == 0 &&
                   QProcess::execute(QStringLiteral("mount"),
                                     {QStringLiteral("-o"), QStringLiteral("loop"), image, dir_.path()}) == 0;
    }
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;
    ~MountedFolder() {
        if (mounted_ && QProcess::execute(QStringLiteral("umount"), {dir_.path()}) != 0)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

    // The file system filled, by a hidden file of its own, until `left` bytes or fewer are free.
    bool fillLeaving(qint64 left) const {
        QFile filler(dir_.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close(); // the last, short block's error is the point
        return QFile::resize(filler.fileName(), std::max<qint64>(QFileInfo(filler).size() - left, 0));
    }

private:
    QTemporaryDir dir_;
    QTemporaryDir image_;
    bool mounted_ = false;
};

// Everything in the folder, hidden files, sockets and pipes included.
inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace testing
