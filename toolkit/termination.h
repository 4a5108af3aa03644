#pragma once
// Whether the program was told to end (SIGTERM, SIGHUP, SIGINT). The signal handler sets it
// itself, so that nothing is shown once a signal came, even before the event loop has read the
// signal (one during a slow start, or one waiting when the program started); the message boxes and
// the window's start read it.

namespace toolkit {

// Whether the program was told to end by a signal, from the moment the signal came; no window or
// new message box opens after that.
bool terminationRequested();

// Marks the program as ending; safe in a signal handler.
void requestTermination() noexcept;

} // namespace toolkit
