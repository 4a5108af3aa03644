#pragma once
// Pictures read from files named without a folder, looked up in the current working directory
// first and then in the folders the program names (where it installed its own).

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace toolkit {

// The folders looked in, in this order, for a picture that the working folder has no file of (none
// until the program sets them). A file of that name in the working folder is always the one read.
void setPictureFolders(const QStringList& folders);

// The folders where an installed program's data is: `fromProgram`, relative to the folder the
// running program is in, then `subfolder` of each XDG data folder ($XDG_DATA_HOME, then
// $XDG_DATA_DIRS).
QStringList installedDataFolders(const QString& fromProgram, const QString& subfolder);

// Reads a JPEG or GIF picture (recognised by its content, whatever the name says). Throws
// toolkit::Failure naming the file, the folder and the reason when it cannot; a file found in no
// folder is reported with every folder looked in. For a screen of `devicePixelRatio` device pixels
// to the window's pixel, each folder's picture drawn for that density comes first, as Qt names
// them ("2m@2x.jpg" beside "2m.jpg", up to @3x), and the picture read has that device pixel ratio;
// a folder that has the picture at any density still comes before the next, so the working
// folder's own "2m.jpg" is read, and scaled, at every density.
QImage readPicture(const QString& fileName, qreal devicePixelRatio = 1.0);

// The same, as a picture ready to be put into a picture box.
QPixmap LoadPicture(const QString& fileName, qreal devicePixelRatio = 1.0);

// Where a picture that the program holds within itself (":/builtin/ruler.gif") is in the language
// of the words: the file of the same name in a folder of the language's name beside it
// (":/builtin/de/ruler.gif") where there is one, as with the pictures read from folders; the
// path as given while the words are as written, or where the language has none of its own.
QString inWordsLanguage(const QString& path);

// Largest picture we decode, in megabytes of decoded pixels; a larger claim fails instead of
// exhausting memory.
inline constexpr int PictureAllocationLimitMB = 64;

// Picture files up to this size are read whole, and the last few decoded are remembered by their
// bytes; larger ones are decoded straight from the file.
inline constexpr qint64 RememberedPictureBytes = qint64{4} * 1024 * 1024;
inline constexpr std::size_t RememberedPictures = 4;

// What a picture may ask of the decoder, looked at before it is decoded, so that whatever a file
// holds, loading it takes a bounded time and memory; a picture beyond any of them is refused as
// damaged or too large. At most this many pixels (2048 x 2048: several times a diagram drawn for
// a screen of three times the usual density);
inline constexpr qint64 MaxPicturePixels = qint64{2048} * 2048;
// at most this much data up to the picture's end (bytes after its end are never read);
inline constexpr qint64 MaxPictureBytes = qint64{8} * 1024 * 1024;
// for a JPEG, at most this many scans (a progressive picture has about ten), and no more blocks
// of 8 x 8 coefficients coded by all of its scans together than 32 scans of every component of
// the largest picture would code.
inline constexpr int MaxPictureScans = 100;
inline constexpr qint64 MaxPictureBlocks = 32 * 3 * (MaxPicturePixels / 64);

} // namespace toolkit
