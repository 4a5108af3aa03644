// Runs the Print command once on the cutting sheet as it stands at start, with whatever print
// server, destination and temporary folder the environment gives, and writes what the failure
// box would say to standard output, with the reason the print code gave (its number and names).
// The end-to-end tests read there the reasons that the real program shows only in its box; a page
// sent but not confirmed has the line "sent" before its reason. Exit status 0: printed; 1: a
// failure, reported.

#include "app/program.h"
#include "calculator/form1.h"
#include "sheet/print.h"
#include "toolkit/failure.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app::installProgram(app);
    try {
        sheet::printCuttingSheet();
    } catch (const sheet::NotPrinted& failure) {
        // The box's words, then the reason the print code gave: its number and its names, one a
        // line.
        QString said = failure.message() + u'\n';
        if (const auto& reason = failure.reason()) {
            said += QString::number(static_cast<int>(reason->kind())) + u'\n';
            for (const QString& name : reason->names())
                said += name + u'\n';
        }
        (void)std::fputs(said.toUtf8().constData(), stdout);
        return 1;
    } catch (const sheet::NotConfirmed& failure) {
        // The same, its reason marked as one of a page sent.
        QString said = failure.message() + QStringLiteral("\nsent\n") +
                       QString::number(static_cast<int>(failure.reason().kind())) + u'\n';
        for (const QString& name : failure.reason().names())
            said += name + u'\n';
        (void)std::fputs(said.toUtf8().constData(), stdout);
        return 1;
    } catch (const toolkit::Failure& failure) {
        (void)std::fputs(failure.message().toUtf8().constData(), stdout);
        return 1;
    }
    return 0;
}
