// Saves the cutting sheet as a PDF file at the path given, as whoever runs it, and writes how it
// went to standard output as JSON: {"saved": true}, or the reason's number and the names it gives.
// The save test runs it under runuser as a plain user of its own, so that the permissions of a
// plain user decide, as they do for the people who run the program.
//
//     save_as PATH

#include "sheet_fixture.h"

#include "sheet/form2.h"
#include "toolkit/pdf_file.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        (void)std::fputs("usage: save_as PATH\n", stderr);
        return 2;
    }
    const QByteArray path(argv[1]); // the file system's own bytes, as they came
    QApplication app(argc, argv);
    testing::installTheProgram();
    testing::fillTheSheet();
    QJsonObject outcome;
    try {
        toolkit::SaveForm(sheet::Form2::instance(), QPageSize(QPageSize::A4), path);
        outcome.insert(QStringLiteral("saved"), true);
    } catch (const toolkit::SaveFailure& failure) {
        outcome.insert(QStringLiteral("reason"), static_cast<int>(failure.kind()));
        outcome.insert(QStringLiteral("names"), QJsonArray::fromStringList(failure.names()));
    }
    const QByteArray said = QJsonDocument(outcome).toJson(QJsonDocument::Compact);
    return std::fwrite(said.constData(), 1, static_cast<size_t>(said.size()), stdout) ==
                   static_cast<size_t>(said.size())
               ? 0
               : 1;
}
