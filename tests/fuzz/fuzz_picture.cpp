// Fuzzes picture loading through the same path the windows use: the bytes become "2m.jpg" in a
// working folder of the fuzzer's own, and the toolkit reads it. A bad file must end in a
// reported failure, never a crash, and no picture may be larger than the allocation limit.

#include "toolkit/failure.h"
#include "toolkit/picture.h"
#include "toolkit/process.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    // Ended at exit before Qt's own globals, as a program ends its application in main: one
    // destroyed among the statics would run Qt's clean-up after the globals made since are gone.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): deleted at exit, below
    static QApplication* app = nullptr;
    app = new QApplication(argc, argv); // NOLINT(cppcoreguidelines-owning-memory): deleted at exit
    toolkit::installToolkit(*app, QStringLiteral("fuzz_picture"), QIcon());
    // Registered after everything installToolkit made, so it runs before any of it is destroyed.
    if (std::atexit([] { delete app; }) != 0)
        __builtin_trap();
    folder = new QTemporaryDir;
    QDir::setCurrent(folder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile file(folder->filePath(QStringLiteral("2m.jpg")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        const QImage image = toolkit::readPicture(QStringLiteral("2m.jpg"));
        if (image.isNull() ||
            image.sizeInBytes() > qsizetype(toolkit::PictureAllocationLimitMB) * 1024 * 1024)
            __builtin_trap();
    } catch (const toolkit::Failure& failure) {
        if (!failure.message().contains(QStringLiteral("\"2m.jpg\"")))
            __builtin_trap();
    }
    return 0;
}
