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

// The folder that holds `path`, as the system's own bytes: "." for a bare name.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
}

// A path of the file system as the user reads it.
QString shown(const QByteArray& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

// What to tell the user when a step of writing the file `target`, the one the name chosen leads
// to, failed: each reason names the folder that file is in, since that is where the system said no.
[[noreturn]] void failSaving(const QByteArray& target, int error) {
    QString folder = shown(folderOf(target));
    if (folder == QStringLiteral("."))
        folder = QDir::toNativeSeparators(QDir::currentPath());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        throw SaveFailure(SaveReason::FolderFull, {folder, systemError(error)});
    case EROFS:
    case EACCES:
    case EPERM:
        throw SaveFailure(SaveReason::FolderNotWritable, {folder, systemError(error)});
    case EISDIR:
        throw SaveFailure(SaveReason::IsAFolder, {shown(target)});
    case ELOOP:
        throw SaveFailure(SaveReason::LinkLoop, {shown(target)});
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

// `path` with its folder as the system reaches it, links and ".." resolved, where that folder
// exists; as it stands otherwise, so that the system says what is missing.
QByteArray inItsRealFolder(const QByteArray& path) {
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return path; // a folder's name, which the caller turns down
    char real[PATH_MAX];
    if (::realpath(folderOf(path).constData(), real) == nullptr)
        return path;
    const QByteArray folder(real);
    return (folder == "/" ? folder : folder + '/') + name;
}

// The file that saving to `path` writes, as the system reaches it: each symbolic link read in
// turn, a relative target taken from the link's own folder (its ".." too, which leads out of the
// folder a link to a folder reached, not back up the name's text), so that the links stay as they
// are. 0 in `error`, or ELOOP where the links lead round and reach no file, or the system's error.
QByteArray followLinks(const QByteArray& path, int& error) {
    constexpr int MostLinks = 40; // as the system follows them
    QByteArray file = path;
    error = 0;
    for (int links = 0;; ++links) {
        struct stat found {};
        if (::lstat(file.constData(), &found) != 0 || !S_ISLNK(found.st_mode))
            return file;
        if (links == MostLinks) {
            error = ELOOP;
            return file;
        }
        QByteArray target(static_cast<qsizetype>(found.st_size > 0 ? found.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length =
            ::readlink(file.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return file;
        }
        target.truncate(length);
        file = inItsRealFolder(target.startsWith('/') ? target : folderOf(file) + '/' + target);
    }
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

// `size` bytes of `data` written at `offset` of the open file `fd`: 0, or the system's error.
int writeAt(int fd, const char* data, qint64 size, qint64 offset) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, static_cast<size_t>(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// All of `bytes` written from the start of the open file `fd`, which ends with them, and on the
// disk: 0, or the first error the system reported.
int writeAll(int fd, const QByteArray& bytes) {
    if (const int error = writeAt(fd, bytes.constData(), bytes.size(), 0); error != 0)
        return error;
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
    const QByteArray folder = folderOf(target);
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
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

// `page` written over the open file `fd` of `oldSize` bytes: 0, or the system's error with the
// file as it was, unless the disk itself failed while the old bytes were being overwritten. The
// room for the whole page is taken first, past the end without moving the end; where the file
// system takes no such reservation, the part beyond the old end goes first and is given back if
// the disk runs out, so the old bytes are only written once every new one has its room.
int replaceInPlace(int fd, const QByteArray& page, qint64 oldSize) {
    int error = 0;
    do
        error = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, page.size()) == 0 ? 0 : errno;
    while (error == EINTR);
    const auto backToTheOld = [fd, oldSize](int failed) {
        while (::ftruncate(fd, oldSize) != 0 && errno == EINTR) {
        }
        return failed;
    };
    if (error != 0 && error != EOPNOTSUPP && error != ENOSYS && error != EINVAL)
        return backToTheOld(error); // the room it took beyond the end given back
    if (page.size() > oldSize) {
        error = writeAt(fd, page.constData() + oldSize, page.size() - oldSize, oldSize);
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        if (error != 0)
            return backToTheOld(error);
    }
    error = writeAt(fd, page.constData(), std::min<qint64>(page.size(), oldSize), 0);
    if (error == 0 && ::ftruncate(fd, page.size()) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    return error;
}

// The page written over the file `target` in place, so that it stays the same file: `refused`
// is why it is not replaced by a new file (0 where it has other names that must read the page
// too), and is the reason given where the file itself cannot be written either.
void writeInPlace(const QByteArray& target, const QByteArray& page, int refused) {
    int fd = -1;
    do // not through a link, and never waiting on a pipe put there meanwhile
        fd = ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        failSaving(target, refused != 0 ? refused : errno);
    struct stat old {};
    int error = ::fstat(fd, &old) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(old.st_mode)) {
        ::close(fd);
        throw SaveFailure(SaveReason::NotAFile, {shown(target)});
    }
    if (error == 0)
        error = replaceInPlace(fd, page, old.st_size);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        failSaving(target, error);
}

// The page written into the open hidden file `fd` named `hidden`, with what the file it replaces
// had (where it replaces one), then renamed over `target`: 0, or the system's error, the hidden
// file gone.
int writeHidden(int fd, const QByteArray& hidden, const QByteArray& target, const QByteArray& page,
                const struct stat* replaced) {
    int error = replaced != nullptr ? keepWhatItReplaces(fd, *replaced) : 0;
    if (error == 0)
        error = writeAll(fd, page);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(hidden.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(hidden.constData());
    return error;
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
    SaveForm(form, paper, QFile::encodeName(path));
}

void SaveForm(QWidget& form, const QPageSize& paper, const QByteArray& path) {
    struct stat chosen {};
    if (::stat(path.constData(), &chosen) == 0 && S_ISDIR(chosen.st_mode))
        throw SaveFailure(SaveReason::IsAFolder, {shown(path)});
    // The whole page first, so that nothing on the disk changes before it is complete.
    const QByteArray page = pageAsPdf(form, paper);
    int unreached = 0;
    const QByteArray target = followLinks(path, unreached);
    if (unreached == ELOOP)
        throw SaveFailure(SaveReason::LinkLoop, {shown(path)});
    if (unreached != 0)
        failSaving(target, unreached);
    struct stat replaced {};
    const bool replacing = ::lstat(target.constData(), &replaced) == 0;
    if (replacing && S_ISDIR(replaced.st_mode))
        throw SaveFailure(SaveReason::IsAFolder, {shown(path)});
    if (replacing && !S_ISREG(replaced.st_mode))
        throw SaveFailure(SaveReason::NotAFile, {shown(target)});
    // A file of more than one name stays the one file, so that each of its names reads the page.
    if (replacing && replaced.st_nlink > 1)
        return writeInPlace(target, page, 0);

    QByteArray hidden;
    const int fd = openHidden(target, replacing, hidden);
    if (fd < 0) {
        const int refused = errno;
        // A folder the user may not write to, holding a file they may write: the file is written
        // in place, once there is room for all of it.
        if (replacing && (refused == EACCES || refused == EPERM))
            return writeInPlace(target, page, refused);
        failSaving(target, refused);
    }
    const int error = writeHidden(fd, hidden, target, page, replacing ? &replaced : nullptr);
    // Another user's file in a folder where only a file's owner may replace it (a sticky folder,
    // such as /tmp): it may still be written, and is, in place.
    if (replacing && (error == EPERM || error == EACCES))
        return writeInPlace(target, page, error);
    if (error != 0)
        failSaving(target, error);
}

} // namespace toolkit
