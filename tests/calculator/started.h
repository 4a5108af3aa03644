#pragma once
// The calculator started for a test or a benchmark: as the program's main starts it, or with its
// start-up handler alone and the window kept hidden. Both windows are freed at the end. It needs
// no Qt Test, so that the benchmarks start the calculator the same way the tests do.

#include "toolkit/process.h"
#include "calculator/form1.h"
#include "sheet/form2.h"

#include <QLocale>
#include <QPointer>

namespace testing {

enum class Start {
    // The start-up handler run by the toolkit, which reports a failure in a box, then the
    // window shown: what main does.
    AsMain,
    // The start-up handler called on its own (a failure throws); the window is not shown.
    HandlerOnly,
};

// A new calculator window, started; it frees itself when it is closed.
inline calculator::Form1* startCalculator(Start start, const QLocale& locale = QLocale()) {
    auto* form = new calculator::Form1(locale);
    if (start == Start::AsMain)
        toolkit::loadAndShow(*form, [form] { form->Form_Load(); });
    else
        form->Form_Load();
    return form;
}

// A started calculator window that frees it and the cutting sheet with itself.
class StartedCalculator {
public:
    explicit StartedCalculator(Start start, const QLocale& locale = QLocale::c())
        : form_(startCalculator(start, locale)) {}
    ~StartedCalculator() {
        delete form_.data();
        if (sheet::Form2::exists())
            delete &sheet::Form2::instance();
    }
    StartedCalculator(const StartedCalculator&) = delete;
    StartedCalculator& operator=(const StartedCalculator&) = delete;

    calculator::Form1& form() const { return *form_; }
    // Null once the window has been freed (closed).
    QPointer<calculator::Form1>& pointer() { return form_; }

private:
    QPointer<calculator::Form1> form_;
};

} // namespace testing
