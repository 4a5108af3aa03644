#include "toolkit/failure.h"

#include "toolkit/process.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <new>
#include <utility>

namespace toolkit {

namespace {

// The report of a failure that no handler caught. Returns once the user has closed it, with
// whether they chose the remedy it offered.
bool reportUnhandledFailure(const QString& command, const QString& message, const Remedy& remedy = {}) {
    if (terminationRequested())
        return false; // the program is ending
    const QString program = QApplication::applicationName();
    QMessageBox box(
        QMessageBox::Warning, program,
        QCoreApplication::translate("toolkit", "%1 could not be completed.\n\n%2").arg(command, message),
        QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("unhandledFailure"));
    box.setWindowModality(Qt::ApplicationModal);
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

void runHandler(const QString& command, const std::function<void()>& handler) {
    // The handler, then the remedy that its failure's box offered, if the user chose it, and so on.
    Remedy next{QString(), QString(), command, handler};
    while (next.action) {
        const Remedy step = std::exchange(next, Remedy{});
        try {
            step.action();
        } catch (const Failure& failure) {
            if (reportUnhandledFailure(step.command, failure.message(), failure.remedy()))
                next = failure.remedy();
        } catch (const std::bad_alloc&) {
            reportUnhandledFailure(step.command,
                                   QCoreApplication::translate("toolkit", "There was not enough memory."));
        } catch (const std::exception& other) {
            reportUnhandledFailure(step.command, QString::fromUtf8(other.what()));
        }
    }
}

} // namespace toolkit
