#include "toolkit/failure.h"

#include "toolkit/termination.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <new>
#include <utility>

namespace toolkit {

namespace {

QString commandNotCompleted(const QString& command) {
    //: The first line of the box of a failure. %1 is the caption of the button or option whose
    //: command failed ("Calculate", "Print"), a name; the reason follows below.
    return QCoreApplication::translate("toolkit", "%1 could not be completed.").arg(command);
}

// The report of a failure that no handler caught: what could not be completed, a sentence of its
// own, and below it the failure's message. Returns once the user has closed it, with whether they
// chose the remedy it offered.
bool reportUnhandledFailure(const QString& notCompleted, const QString& message, const Remedy& remedy = {}) {
    if (terminationRequested())
        return false; // the program is ending
    const QString program = QApplication::applicationName();
    QMessageBox box(QMessageBox::Warning, program, notCompleted + QStringLiteral("\n\n") + message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("unhandledFailure"));
    box.setWindowModality(Qt::ApplicationModal);
    //: Below the reason in the box of a failure. %1 is the program's name ("Zeltrop").
    box.setInformativeText(QCoreApplication::translate("toolkit", "%1 goes on running.").arg(program));
    QPushButton* instead = nullptr;
    if (remedy.action) {
        instead = box.addButton(remedy.button, QMessageBox::AcceptRole);
        instead->setObjectName(QStringLiteral("remedy"));
        instead->setAccessibleName(remedy.accessibleName);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    return instead != nullptr && box.clickedButton() == instead && !terminationRequested();
}

} // namespace

Failure::Failure(QString message, Remedy remedy)
    : message_(std::move(message)), utf8_(message_.toUtf8()), remedy_(std::move(remedy)) {}

void runStep(const QString& notCompleted, const std::function<void()>& step) {
    // The step, then the remedy that its failure's box offered, if the user chose it, and so on;
    // a remedy runs as the command it names.
    QString headline = notCompleted;
    std::function<void()> action = step;
    while (action) {
        const std::function<void()> running = std::exchange(action, nullptr);
        try {
            running();
        } catch (const Failure& failure) {
            if (reportUnhandledFailure(headline, failure.message(), failure.remedy())) {
                headline = commandNotCompleted(failure.remedy().command);
                action = failure.remedy().action;
            }
        } catch (const std::bad_alloc&) {
            //: The reason in the box of a failure, below what could not be completed.
            reportUnhandledFailure(headline,
                                   QCoreApplication::translate("toolkit", "There was not enough memory."));
        } catch (const std::exception& other) {
            reportUnhandledFailure(headline, QString::fromUtf8(other.what()));
        }
    }
}

void runHandler(const QString& command, const std::function<void()>& handler) {
    runStep(commandNotCompleted(command), handler);
}

} // namespace toolkit
