// Leaks on purpose, after doing what the program does before it ends: a GUI application that
// reads the quarter-wave diagram (which loads the JPEG plugin and libjpeg, whose thread-local
// block glibc allocates on the heap). Under the sanitizers the leak check must report the leak,
// with this file in its stack, and must not crash on the way.

#include <QGuiApplication>
#include <QImage>

#include <QtGlobal>

#include <cstdio>

namespace {

// Out of line and kept from inlining, so the report names it.
[[gnu::noinline]] int* allocateAndForget() {
    auto* lost = new int[4]{1, 2, 3, 4}; // NOLINT(cppcoreguidelines-owning-memory): lost on purpose
    return lost;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || QImage(QString::fromLocal8Bit(argv[1])).isNull()) {
        qCritical("leaks_on_purpose: give it a JPEG picture that loads");
        return 2;
    }
    int* lost = allocateAndForget();
    std::printf("allocated %d\n", lost[0]);
    lost = nullptr; // the only pointer to the block is gone
    return 0;
}
