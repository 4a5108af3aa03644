#include "toolkit/failure.h"

#include "toolkit/process.h"

#include <QApplication>
#include <QMessageBox>

#include <new>
#include <utility>

namespace toolkit {

namespace {

// The report of a failure that no handler caught. Returns once the user has closed it.
void reportUnhandledFailure(const QString& command, const QString& message) {
    if (terminationRequested())
        return; // the program is ending
    const QString program = QApplication::applicationName();
    QMessageBox box(
        QMessageBox::Warning, program,
        QCoreApplication::translate("toolkit", "%1 could not be completed.\n\n%2").arg(command, message),
        QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("unhandledFailure"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setInformativeText(QCoreApplication::translate("toolkit", "%1 goes on running.").arg(program));
    box.exec();
}

} // namespace

Failure::Failure(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

void runHandler(const QString& command, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        reportUnhandledFailure(command, failure.message());
    } catch (const std::bad_alloc&) {
        reportUnhandledFailure(command,
                               QCoreApplication::translate("toolkit", "There was not enough memory."));
    } catch (const std::exception& other) {
        reportUnhandledFailure(command, QString::fromUtf8(other.what()));
    }
}

} // namespace toolkit
