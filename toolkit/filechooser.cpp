#include "toolkit/filechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace toolkit {

QString documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() &&
        QDir::cleanPath(documents) != QDir::homePath())
        return documents;
    return QDir::homePath();
}

QString askWhereToSave(QWidget* parent, const SaveQuestion& question) {
    QFileDialog dialog(parent, question.title, question.folder);
    dialog.setObjectName(QStringLiteral("saveFile"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(question.kind, question.pattern));
    dialog.setDefaultSuffix(QFileInfo(question.pattern).suffix());
    dialog.selectFile(question.name);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace toolkit
