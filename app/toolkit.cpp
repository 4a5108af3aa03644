#include "app/toolkit.h"

#include "app/failure.h"
#include "app/fonts.h"
#include "app/forms.h"
#include "app/msgbox.h"
#include "app/picture.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QStyle>
#include <QStyleFactory>

namespace tk {

void installToolkit(QApplication& app) {
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/builtin/zeltrop.ico")));
    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
    installLayoutFont();
    app.setQuitOnLastWindowClosed(true);
}

void loadAndShow(Form& form, const std::function<void()>& formLoad) {
    runHandler(QStringLiteral("Starting Zeltrop"), formLoad);
    form.show();
}

} // namespace tk
