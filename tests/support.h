#pragma once
// Helpers the widget tests share: a working folder with or without the diagram pictures, and
// answering a modal message box as a user would.

#include "app/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace testing {

// The diagrams the program ships, from the source tree.
inline QString shippedPicturesFolder() {
    return qEnvironmentVariable("ZELTROP_TEST_PICTURES");
}

// Makes a fresh temporary folder the working directory for the life of the object; it holds
// copies of the shipped diagrams unless told otherwise.
class WorkingFolder {
public:
    explicit WorkingFolder(bool withPictures = true) : previous_(QDir::currentPath()) {
        QVERIFY(dir_.isValid());
        if (withPictures) {
            for (const char* name : {"2m.jpg", "veedipl2.gif"}) {
                const QString file = QString::fromLatin1(name);
                QVERIFY2(QFile::copy(shippedPicturesFolder() + u'/' + file, dir_.filePath(file)),
                         qPrintable(shippedPicturesFolder()));
            }
        }
        QDir::setCurrent(dir_.path());
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString objectName;
};

// Waits (inside the event loop that the box runs) for the next modal message box, records what
// it shows and presses the given button, or Enter when `button` is NoButton.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok) : button_(button) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    const SeenMessageBox& seen() const { return seen_; }
    // Boxes answered so far.
    int count() const { return count_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == last_)
            return;
        last_ = box;
        ++count_;
        seen_.seen = true;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.informativeText = box->informativeText();
        seen_.icon = box->icon();
        seen_.buttons = box->standardButtons();
        seen_.defaultButton =
            box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen_.objectName = box->objectName();
        if (button_ == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else if (QAbstractButton* pressed = box->button(button_))
            QTest::mouseClick(pressed, Qt::LeftButton);
        else
            box->reject();
    }

    QMessageBox::StandardButton button_;
    QTimer timer_;
    SeenMessageBox seen_;
    QPointer<QMessageBox> last_;
    int count_ = 0;
};

} // namespace testing
