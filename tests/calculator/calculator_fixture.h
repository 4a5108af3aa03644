#pragma once
// A started calculator window in a working folder with the diagrams, driven through its widgets.

#include "../support.h"

#include "calculator/form1.h"
#include "sheet/form2.h"

#include <QtTest>

#include <memory>

namespace testing {

class Calculator {
public:
    explicit Calculator(const QLocale& locale = QLocale::c()) : folder_(std::make_unique<WorkingFolder>()) {
        form_ = new calculator::Form1(locale);
        form_->Form_Load();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    ~Calculator() {
        delete form_.data();
        if (sheet::Form2::exists())
            delete &sheet::Form2::instance();
    }

    calculator::Form1& form() { return *form_; }
    QPointer<calculator::Form1>& pointer() { return form_; }
    sheet::Form2& sheet() { return sheet::Form2::instance(); }
    WorkingFolder& folder() { return *folder_; }

    // Replaces the frequency box's text by typing it.
    void type(const QString& text) {
        tk::TextBox& box = form_->textBox(QStringLiteral("Text1"));
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }
    void press(const char* control) {
        QTest::mouseClick(&form_->control<QAbstractButton>(QString::fromLatin1(control)), Qt::LeftButton);
    }
    // Presses Calculate and answers the message box if one comes; returns whether one came.
    SeenMessageBox calculate() {
        MessageBoxAnswerer answerer;
        press("Command1");
        return answerer.seen();
    }

    QString calcText(const char* label) { return form_->label(QString::fromLatin1(label)).caption(); }
    QString sheetText(const char* label) { return sheet().label(QString::fromLatin1(label)).caption(); }
    QString frequencyBox() { return form_->textBox(QStringLiteral("Text1")).text(); }
    QString sheetFrequency() { return sheet().textBox(QStringLiteral("Text1")).text(); }

private:
    std::unique_ptr<WorkingFolder> folder_;
    QPointer<calculator::Form1> form_;
};

} // namespace testing
