#include "toolkit/pdf_file.h"

#include "toolkit/page_drawing.h"
#include "toolkit/print_reasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// The temporary folder as the user named it: QDir::tempPath() gives an empty path for a
// TMPDIR that does not exist, which must not put the page at the root of the disk.
QString temporaryFolder() {
    const QString path = QDir::tempPath();
    return path.isEmpty() ? QDir::cleanPath(qEnvironmentVariable("TMPDIR")) : path;
}

// What to tell the user when the temporary folder let a step of writing the page fail.
[[noreturn]] void failWriting(int error) {
    const QString folder = QDir::toNativeSeparators(temporaryFolder());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        failPrinting(PrintReason::TemporaryFolderFull, {folder, systemError(error)});
    case EROFS:
    case EACCES:
    case EPERM:
        failPrinting(PrintReason::TemporaryFolderNotWritable, {folder, systemError(error), program()});
    case ENAMETOOLONG:
        failPrinting(PrintReason::TemporaryFolderPathTooLong, {systemError(error), program()});
    case ENOTDIR: {
        // The folder itself, or a folder on its path, is a file.
        QFileInfo file(temporaryFolder());
        while (!file.exists() && !file.isRoot() && file.filePath() != file.path())
            file.setFile(file.path());
        if (file.exists() && !file.isDir()) {
            const QString path = QDir::toNativeSeparators(file.filePath());
            if (path == folder)
                failPrinting(PrintReason::TemporaryFolderIsAFile, {folder, program()});
            failPrinting(PrintReason::TemporaryFolderUnderAFile, {folder, path, program()});
        }
        [[fallthrough]];
    }
    case ENOENT:
        failPrinting(PrintReason::TemporaryFolderMissing, {folder, systemError(error), program()});
    default:
        failPrinting(PrintReason::TemporaryFolderWriteFailed, {folder, systemError(error)});
    }
}

// A file written straight through to the disk, keeping the first error the system reported:
// the PDF writer does not look at what its writes return.
class CheckedFile : public QIODevice {
public:
    explicit CheckedFile(const QString& path, mode_t mode = 0600) {
        do
            fd_ = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0)
            error_ = errno;
        else
            QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;
    ~CheckedFile() override {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isSequential() const override { return true; }
    int error() const { return error_; }
    qint64 written() const { return written_; }

    // Everything on the disk and the file closed; false (with error()) if the system said no.
    bool finish() {
        QIODevice::close();
        if (fd_ < 0)
            return false;
        if (::fsync(fd_) != 0 && error_ == 0)
            error_ = errno;
        if (::close(fd_) != 0 && error_ == 0 && errno != EINTR)
            error_ = errno;
        fd_ = -1;
        return error_ == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (error_ != 0 || fd_ < 0)
            return -1;
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : ENOSPC;
                return -1;
            }
            done += n;
        }
        written_ += done;
        return done;
    }

private:
    int fd_ = -1;
    int error_ = 0;
    qint64 written_ = 0;
};

// Whether the file holds `size` bytes and ends as a complete PDF file does.
bool completePdf(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size || size < 16)
        return false;
    file.seek(size - 16);
    return file.read(16).trimmed().endsWith("%%EOF");
}

// The page drawn into `file` and the file finished and read back complete; `failed` says why the
// system refused a step, `incomplete` throws what to say of a file that came out short.
void writePage(CheckedFile& file, const QString& path, QWidget& form, const QPageSize& paper,
               const QMarginsF& unprintable, const std::function<void(int)>& failed,
               const std::function<void()>& incomplete) {
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(PrintResolution);
        pdf.setPageSize(paper);
        PrintForm(form, pdf, unprintable);
    }
    if (!file.finish())
        failed(file.error());
    if (!completePdf(path, file.written()))
        incomplete();
}

// What to tell the user when the folder chosen for a saved page let a step of writing it fail.
[[noreturn]] void failSaving(const QString& path, int error) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "there is no room left in the folder %1 for the file (%2); make room "
                                    "there, or choose another folder, and save again")
                         .arg(folder, systemError(error)));
    case EROFS:
    case EACCES:
    case EPERM:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the folder %1 cannot be written to (%2); choose a folder of your own, "
                                    "such as your home folder, and save again")
                         .arg(folder, systemError(error)));
    case EISDIR:
        failPrinting(QCoreApplication::translate("toolkit",
                                                 "%1 is a folder; choose a name for the file and save again")
                         .arg(QDir::toNativeSeparators(path)));
    case ENOENT:
    case ENOTDIR:
        failPrinting(QCoreApplication::translate(
                         "toolkit", "the folder %1 does not exist (%2); choose a folder that exists and save "
                                    "again")
                         .arg(folder, systemError(error)));
    default:
        failPrinting(
            QCoreApplication::translate("toolkit", "the file could not be written to the folder %1 (%2)")
                .arg(folder, systemError(error)));
    }
}

} // namespace

PrintFile::PrintFile(QWidget& form, const QPageSize& paper, const QString& fileName)
    : PrintFile(form, paper, QMarginsF(), fileName) {}

PrintFile::PrintFile(QWidget& form, const QPageSize& paper, const QMarginsF& unprintable,
                     const QString& fileName) {
    const QString folderName = program().toLower().replace(u'/', u'-') + QStringLiteral("-print-XXXXXX");
    QByteArray pattern = QFile::encodeName(temporaryFolder() + u'/' + folderName);
    if (::mkdtemp(pattern.data()) == nullptr)
        failWriting(errno);
    folder_ = QFile::decodeName(pattern);
    path_ = folder_ + u'/' + fileName;
    try {
        CheckedFile file(path_);
        if (file.error() != 0)
            failWriting(file.error());
        writePage(file, path_, form, paper, unprintable, failWriting, [] {
            failPrinting(PrintReason::PageIncomplete, {QDir::toNativeSeparators(temporaryFolder())});
        });
    } catch (...) {
        ::unlink(QFile::encodeName(path_).constData());
        ::rmdir(QFile::encodeName(folder_).constData());
        throw;
    }
}

PrintFile::~PrintFile() {
    ::unlink(QFile::encodeName(path_).constData());
    ::rmdir(QFile::encodeName(folder_).constData());
}

QPageSize paperForLocale(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void SaveForm(QWidget& form, const QPageSize& paper, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir())
        failSaving(path, EISDIR);
    // A hidden file of its own beside the one chosen, made with the permissions of any new file of
    // the user's (the umask decides), so that the rename leaves the page as a file saved any other way.
    const QString folder = target.absolutePath();
    std::optional<CheckedFile> file;
    QString temporary;
    for (int attempt = 0; attempt < 100 && (!file || file->error() == EEXIST); ++attempt) {
        temporary =
            QStringLiteral("%1/.%2-%3")
                .arg(folder, target.fileName(), QString::number(QRandomGenerator::global()->generate(), 36));
        file.emplace(temporary, 0666);
    }
    if (file->error() != 0)
        failSaving(path, file->error());
    const QByteArray written = QFile::encodeName(temporary);
    try {
        writePage(
            *file, temporary, form, paper, QMarginsF(), [&path](int error) { failSaving(path, error); },
            [&folder] {
                failPrinting(
                    QCoreApplication::translate(
                        "toolkit", "the file written to the folder %1 came out incomplete; save again")
                        .arg(QDir::toNativeSeparators(folder)));
            });
        if (::rename(written.constData(), QFile::encodeName(path).constData()) != 0)
            failSaving(path, errno);
    } catch (...) {
        ::unlink(written.constData());
        throw;
    }
}

} // namespace toolkit
