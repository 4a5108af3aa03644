#pragma once
// What the cutting sheet's tests share: the program installed once, the sheet made anew for each
// test, and the sheet as a calculation leaves it.

#include "app/program.h"
#include "sheet/form2.h"

#include <QApplication>
#include <QString>

namespace testing {

inline void installTheProgram() {
    app::installProgram(*qApp);
}

// After each test: the next one makes the sheet anew.
inline void dropTheSheet() {
    if (sheet::Form2::exists())
        delete &sheet::Form2::instance();
}

// The sheet as a calculation for 146.52 MHz in feet leaves it.
inline void fillTheSheet() {
    sheet::Form2& sheet = sheet::Form2::instance();
    sheet::Fields.frequency.in(sheet).setText(QStringLiteral("146.52"));
    sheet::Fields.lengthA.in(sheet).setCaption(QStringLiteral("1.597"));
    sheet::Fields.lengthBD.in(sheet).setCaption(QStringLiteral("1.677"));
}

} // namespace testing
