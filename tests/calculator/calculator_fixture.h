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
    explicit Calculator(const QLocale& locale = QLocale::c())
        : folder_(std::make_unique<WorkingFolder>()), form_(new calculator::Form1(locale)) {
        form_->Form_Load();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;
    ~Calculator() {
        delete form_.data();
        if (sheet::Form2::exists())
            delete &sheet::Form2::instance();
    }

    calculator::Form1& form() { return *form_; }
    QPointer<calculator::Form1>& pointer() { return form_; }
    sheet::Form2& sheet() { return sheet::Form2::instance(); }
    WorkingFolder& folder() { return *folder_; }

    // Replaces the frequency box's text by typing it. A character beyond Latin-1, which has no
    // key of its own, arrives as an input method sends it: a key event carrying it as its text.
    void type(const QString& text) {
        toolkit::TextBox& box = form_->textBox(QStringLiteral("Text1"));
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        for (const char32_t point : text.toUcs4()) {
            const QString character = QString::fromUcs4(&point, 1);
            if (point < 0x100)
                QTest::keyClicks(&box, character);
            else
                QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, character, Qt::NoModifier);
        }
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
