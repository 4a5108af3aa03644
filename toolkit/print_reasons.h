#pragma once
// What the print and save code shares when it says why a page did not get where it was going:
// every failure there is a bare reason, a clause such as "the page could not be started", which
// the program's own report of a page not printed or not saved takes in.

#include "toolkit/failure.h"

#include <QCoreApplication>
#include <QString>

#include <system_error>

namespace toolkit {

[[noreturn]] inline void failPrinting(const QString& reason) {
    throw Failure(reason);
}

// The program, as the reasons name it when it is to be started again.
inline QString program() {
    return QCoreApplication::applicationName();
}

// The system's own words for an errno value.
inline QString systemError(int error) {
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

} // namespace toolkit
