#pragma once
// Data tables whose columns are all texts: a row a line, each text written as UTF-8.

#include <QString>
#include <QtTest>

#include <initializer_list>

namespace testing {

inline void addTextRow(const char* name, std::initializer_list<const char*> texts) {
    QTestData& row = QTest::newRow(name);
    for (const char* text : texts)
        row << QString::fromUtf8(text);
}

} // namespace testing
