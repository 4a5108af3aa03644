#pragma once
// Process start: how the application is set up before the first window, and how a window is
// loaded and shown.

#include <functional>

class QApplication;

namespace tk {

class Form;

// One look on every desktop (the Fusion style and its palette), the layout face, the program's
// name and icon, and a bound on the memory one picture may take.
void installToolkit(QApplication& app);

// Runs the window's start-up handler (reporting a failure it does not catch) and then shows it.
void loadAndShow(Form& form, const std::function<void()>& formLoad);

} // namespace tk
