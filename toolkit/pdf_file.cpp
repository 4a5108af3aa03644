#include "toolkit/pdf_file.h"

#include "toolkit/page_drawing.h"
#include "toolkit/print_reasons.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <langinfo.h>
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

// The page drawn as a PDF file into `device`.
void drawPage(QIODevice& device, QWidget& form, const QPageSize& paper, const QMarginsF& unprintable) {
    QPdfWriter pdf(&device);
    pdf.setResolution(PrintResolution);
    pdf.setPageSize(paper);
    PrintForm(form, pdf, unprintable);
}

// The page drawn into `file` and the file finished and read back complete; `failed` says why the
// system refused a step, `incomplete` throws what to say of a file that came out short.
void writePage(CheckedFile& file, const QString& path, QWidget& form, const QPageSize& paper,
               const QMarginsF& unprintable, const std::function<void(int)>& failed,
               const std::function<void()>& incomplete) {
    drawPage(file, form, paper, unprintable);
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
        throw SaveFailure(SaveReason::FolderFull, {folder, systemError(error)});
    case EROFS:
    case EACCES:
    case EPERM:
        throw SaveFailure(SaveReason::FolderNotWritable, {folder, systemError(error)});
    case EISDIR:
        throw SaveFailure(SaveReason::IsAFolder, {QDir::toNativeSeparators(path)});
    case ENOENT:
    case ENOTDIR:
        throw SaveFailure(SaveReason::FolderMissing, {folder, systemError(error)});
    default:
        throw SaveFailure(SaveReason::WriteFailed, {folder, systemError(error)});
    }
}

// The whole page as a PDF file in memory.
QByteArray pageAsPdf(QWidget& form, const QPageSize& paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    drawPage(buffer, form, paper, QMarginsF()); // the page's own steps checked, the buffer never short
    return bytes;
}

// The file that saving to `path` writes: where the name is a symbolic link, the file it points to,
// through any chain of links, so that the links stay as they are.
QString followLinks(const QString& path) {
    constexpr int MostLinks = 40; // as the system follows them
    QFileInfo file(path);
    for (int depth = 0; depth < MostLinks && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

// The name of a hidden file beside `name` in `folder`: a dot, the name, a random tag. A name near
// the file system's limit is shortened, at a character's boundary, so that the whole still fits.
QByteArray hiddenName(const QByteArray& name, const QByteArray& folder) {
    long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    const QByteArray tag = '-' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    qsizetype kept = std::min<qsizetype>(name.size(), qsizetype(longest) - 1 - tag.size());
    while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name.at(kept)) & 0xC0) == 0x80)
        --kept; // not inside a character
    return '.' + name.left(std::max<qsizetype>(kept, 0)) + tag;
}

// All of `bytes` written from the start of the open file `fd`, which ends with them, and on the
// disk: 0, or the first error the system reported.
int writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    if (::ftruncate(fd, bytes.size()) != 0)
        return errno;
    if (::fsync(fd) != 0)
        return errno;
    return 0;
}

// A hidden file of its own beside `target`, opened for writing, its name in `hidden`; -1 (with
// errno) where the folder takes none. A new file gets the permissions of any new file of the
// user's (the umask decides); one that replaces a file is unreadable to others until it has the
// replaced file's.
int openHidden(const QByteArray& target, bool replacing, QByteArray& hidden) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const QByteArray name = target.mid(slash + 1);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        hidden = folder + '/' + hiddenName(name, folder);
        do
            fd = ::open(hidden.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    return fd;
}

// The replaced file's owner and group given to the file `fd` as far as the user may (else the
// group alone, one the user is in, else neither), then its mode; 0, or the system's error.
int keepWhatItReplaces(int fd, const struct stat& replaced) {
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0)
        errno = 0;
    return ::fchmod(fd, replaced.st_mode & 07777) == 0 ? 0 : errno;
}

// The page written over the file `target` in place, where its folder takes no new file. The room
// for the whole page is taken first, so that a full disk refuses before the old file is touched;
// only a failure of the disk itself while writing can then leave the file part old, part new.
void writeInPlace(const QByteArray& target, const QByteArray& page, const QString& path, int refused) {
    int fd = -1;
    do
        fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        failSaving(path, refused); // neither the folder nor the file may be written
    int error = ::posix_fallocate(fd, 0, page.size());
    if (error == EINVAL || error == EOPNOTSUPP)
        error = 0; // a file system that reserves no room ahead
    if (error == 0)
        error = writeAll(fd, page);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        failSaving(path, error);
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

QPageSize localPaper() {
    // glibc's paper category as the environment sets it (LC_ALL, else LC_PAPER, else LANG); a
    // locale that is not installed counts as C, whose paper is A4. Its width and height, in
    // millimetres, are words that nl_langinfo hands over in the place of a pointer. The main
    // thread alone sets and reads the locale, as the start of the program does (a locale of its
    // own, newlocale(), would keep for ever each LOCPATH it parses).
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the main thread alone
    if (std::setlocale(LC_PAPER, "") == nullptr &&
        std::setlocale(LC_PAPER, "C") == nullptr) // NOLINT(concurrency-mt-unsafe): the main thread alone
        return QPageSize(QPageSize::A4);
    const auto millimetres = [](nl_item item) {
        const char* value = ::nl_langinfo(item); // NOLINT(concurrency-mt-unsafe): the main thread alone
        unsigned int word = 0;
        std::memcpy(&word, &value, sizeof word);
        return static_cast<qreal>(word);
    };
    const QSizeF size(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT));
    if (size.isEmpty())
        return QPageSize(QPageSize::A4);
    const QPageSize::PageSizeId known = QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return known != QPageSize::Custom ? QPageSize(known) : QPageSize(size, QPageSize::Millimeter);
}

SavingPaper paperForSaving(const QWidget& form) {
    const QPageSize local = localPaper();
    // The paper as the page is drawn on it: turned to landscape for a wide window, the window at
    // 96 pixels to the inch, shrunk to fit where it must.
    const bool wide = form.width() >= form.height();
    const QSizeF paper =
        QPageLayout(local, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF())
            .fullRectPoints()
            .size();
    const QSizeF sheet(form.width() * 72.0 / 96.0, form.height() * 72.0 / 96.0);
    const QRectF placed = placeOnPaper(sheet, paper, QMarginsF());
    const bool holds = paper.width() <= MostPdfPagePoints && paper.height() <= MostPdfPagePoints &&
                       placed.width() >= sheet.width() * LeastLegibleScale;
    if (holds)
        return {local, local, false};
    return {QPageSize(QPageSize::A4), local, true};
}

void SaveForm(QWidget& form, const QPageSize& paper, const QString& path) {
    if (QFileInfo(path).isDir())
        failSaving(path, EISDIR);
    // The whole page first, so that nothing on the disk changes before it is complete.
    const QByteArray page = pageAsPdf(form, paper);
    const QString target = followLinks(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat replaced {};
    const bool replacing = ::stat(targetName.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);

    QByteArray hidden;
    const int fd = openHidden(targetName, replacing, hidden);
    if (fd < 0) {
        const int refused = errno;
        // A folder the user may not write to, holding a file they may write: the file is written
        // in place, once there is room for all of it.
        if (replacing && (refused == EACCES || refused == EPERM))
            return writeInPlace(targetName, page, path, refused);
        failSaving(path, refused);
    }
    int error = replacing ? keepWhatItReplaces(fd, replaced) : 0;
    if (error == 0)
        error = writeAll(fd, page);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(hidden.constData(), targetName.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(hidden.constData());
        failSaving(path, error);
    }
}

} // namespace toolkit
