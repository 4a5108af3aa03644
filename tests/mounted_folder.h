#pragma once
// A folder that fills up or cannot be written to, whatever the machine's own are: a tmpfs of the
// test's own, and what a folder holds, hidden files included, to see that nothing was left behind.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;
    ~MountedFolder() {
        if (mounted_ && QProcess::execute(QStringLiteral("umount"), {dir_.path()}) != 0)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Everything in the folder, hidden files, sockets and pipes included.
inline QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace testing
