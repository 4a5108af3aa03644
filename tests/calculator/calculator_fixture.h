#pragma once
// A started calculator window, driven through its widgets as a user would.

#include "../support.h"
#include "started.h"

#include "calculator/form1.h"
#include "sheet/form2.h"

#include <QtTest>

#include <memory>
#include <optional>

namespace testing {

// How a test starts its calculator.
struct CalculatorOptions {
    QLocale locale = QLocale::c();
    // Started as main starts it and on show; otherwise only its start-up handler is run (a
    // failure there throws) and the window stays hidden.
    bool shown = true;
    // In a working folder of its own that holds the diagrams, where the start must not fail;
    // otherwise in the current folder as the test made it, where a failure box at start is
    // answered and kept (startFailure()).
    bool ownFolder = true;
};

class Calculator {
public:
    explicit Calculator(const QLocale& locale) : Calculator(CalculatorOptions{.locale = locale}) {}
    explicit Calculator(const CalculatorOptions& options = {}) {
        if (options.ownFolder)
            folder_ = std::make_unique<WorkingFolder>();
        MessageBoxAnswerer answerer;
        started_.emplace(options.shown ? Start::AsMain : Start::HandlerOnly, options.locale);
        failure_ = answerer.seen();
        if (options.ownFolder)
            QVERIFY2(!failure_.seen, qPrintable(failure_.text));
        if (options.shown)
            QVERIFY(QTest::qWaitForWindowExposed(&form()));
    }

    calculator::Form1& form() { return started_->form(); }
    QPointer<calculator::Form1>& pointer() { return started_->pointer(); }
    sheet::Form2& sheet() { return sheet::Form2::instance(); }
    // The folder of its own (CalculatorOptions::ownFolder).
    WorkingFolder& folder() { return *folder_; }
    // The box start-up showed, if any.
    const SeenMessageBox& startFailure() const { return failure_; }

    // Replaces the frequency box's text by typing it. A character beyond Latin-1, which has no
    // key of its own, arrives as an input method sends it: a key event carrying it as its text.
    void type(const QString& text) {
        toolkit::TextBox& box = form().textBox(QStringLiteral("Text1"));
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
        QTest::mouseClick(&form().control<QAbstractButton>(QString::fromLatin1(control)), Qt::LeftButton);
    }
    // Presses Calculate and answers the message box if one comes; returns whether one came.
    SeenMessageBox calculate() {
        MessageBoxAnswerer answerer;
        press("Command1");
        return answerer.seen();
    }

    QString calcText(const char* label) { return form().label(QString::fromLatin1(label)).caption(); }
    QString sheetText(const char* label) { return sheet().label(QString::fromLatin1(label)).caption(); }
    QString frequencyBox() { return form().textBox(QStringLiteral("Text1")).text(); }
    QString sheetFrequency() { return sheet().textBox(QStringLiteral("Text1")).text(); }

private:
    std::unique_ptr<WorkingFolder> folder_;
    std::optional<StartedCalculator> started_;
    SeenMessageBox failure_;
};

} // namespace testing
