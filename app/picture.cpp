/*
 * Turns a JPEG or GIF file, looked up from the working folder, into an image or pixmap, and throws
 * a Failure with a code and reason when it cannot. The path is checked first, then the bytes are
 * read, compared with the remembered picture and decoded only if they differ. That memory is
 * static and has no lock, so calls must stay on one thread.
 */
#include "app/picture.h"

#include "app/failure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tk {

namespace {

// Passing the three strings to one arg call fills the places in a single pass, so a "%2" inside a
// file name stays as it is.
[[noreturn]] void fail(Failure::Code code, const QString& fileName, const QString& reason) {
    throw Failure(code, QStringLiteral("The picture \"%1\" could not be read from the folder %2: %3.")
                            .arg(fileName, QDir::toNativeSeparators(QDir::currentPath()), reason));
}

} // namespace

QImage readPicture(const QString& fileName) {
    const QFileInfo info(QDir::current(), fileName);
    if (!info.exists())
        fail(Failure::Code::FileNotFound, fileName, QStringLiteral("there is no such file"));
    if (info.isDir())
        fail(Failure::Code::PathNotFound, fileName, QStringLiteral("it is a folder, not a picture file"));

    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError)
            fail(Failure::Code::PermissionDenied, fileName,
                 QStringLiteral("permission to read it is denied"));
        fail(Failure::Code::PathNotFound, fileName, file.errorString());
    }
    if (file.size() == 0)
        fail(Failure::Code::InvalidPicture, fileName, QStringLiteral("the file is empty"));

    // Every load reads the file, so a file that went missing or bad is always reported; but
    // the same bytes as the last picture decoded give that picture again instead of a second
    // decode (each diagram is loaded once for each window, one right after the other).
    static QByteArray lastBytes;
    static QImage lastImage;
    QByteArray bytes;
    if (file.size() <= RememberedPictureBytes) {
        bytes = file.readAll();
        // readAll returns whatever it got before an error, so a partial read shows only here.
        if (file.error() != QFileDevice::NoError)
            fail(Failure::Code::PathNotFound, fileName, file.errorString());
        if (!lastImage.isNull() && bytes == lastBytes)
            return lastImage;
    }
    QBuffer buffer(&bytes);
    QIODevice* source = &file;
    // Empty files were rejected above, so no bytes here means a file over the limit, which is
    // decoded straight from disk and not remembered.
    if (!bytes.isEmpty()) {
        buffer.open(QIODevice::ReadOnly);
        source = &buffer;
    }

    // The format is told from the content, so the file's suffix does not matter.
    const QByteArray format = QImageReader::imageFormat(source);
    if (format != "jpeg" && format != "gif")
        fail(Failure::Code::InvalidPicture, fileName, QStringLiteral("it is not a JPEG or GIF picture"));

    // Decoding must start at the first byte, wherever the format check left the position.
    source->seek(0);
    QImageReader reader(source, format);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        fail(Failure::Code::InvalidPicture, fileName,
             QStringLiteral("the picture is damaged or too large (%1)").arg(reader.errorString()));
    // Bytes and image change together, and only after a good decode, so a damaged file never
    // displaces the remembered pair.
    if (!bytes.isEmpty()) {
        lastBytes = bytes;
        lastImage = image;
    }
    return image;
}

QPixmap LoadPicture(const QString& fileName) {
    return QPixmap::fromImage(readPicture(fileName));
}

} // namespace tk
