#pragma once
// Pictures read from files named without a folder, looked up in the current working directory.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace toolkit {

// Reads a JPEG or GIF picture (recognised by its content, whatever the name says). Throws
// toolkit::Failure naming the file, the folder and the reason when it cannot.
QImage readPicture(const QString& fileName);

// The same, as a picture ready to be put into a picture box.
QPixmap LoadPicture(const QString& fileName);

// Largest picture we decode, in megabytes of decoded pixels; a larger claim fails instead of
// exhausting memory.
inline constexpr int PictureAllocationLimitMB = 64;

// Picture files up to this size are read whole, and the last one decoded is remembered by its
// bytes; larger ones are decoded straight from the file.
inline constexpr qint64 RememberedPictureBytes = qint64{4} * 1024 * 1024;

} // namespace toolkit
