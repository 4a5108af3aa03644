#include "app/picture.h"

#include "app/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tk {

namespace {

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

    const QByteArray format = QImageReader::imageFormat(&file);
    if (format != "jpeg" && format != "gif")
        fail(Failure::Code::InvalidPicture, fileName, QStringLiteral("it is not a JPEG or GIF picture"));

    file.seek(0);
    QImageReader reader(&file, format);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        fail(Failure::Code::InvalidPicture, fileName,
             QStringLiteral("the picture is damaged or too large (%1)").arg(reader.errorString()));
    return image;
}

QPixmap LoadPicture(const QString& fileName) {
    return QPixmap::fromImage(readPicture(fileName));
}

} // namespace tk
