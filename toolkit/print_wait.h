#pragma once
// The bounded wait on the print server. Each exchange with it runs on a thread of its own while
// the user-interface thread goes on repainting the windows (taking no input, like a modal box)
// and hearing the signals that end the program; the exchange asks keepGoing() as it waits, which
// says no once its time is up or the wait is called off.

#include <atomic>
#include <chrono>
#include <functional>

namespace toolkit {

// How long Print waits for each answer of the print server: finding the destination, and
// taking the job.
inline constexpr int PrintServerWaitSeconds = 5;

// One conversation with the print server, shared by the waiting thread and the exchange.
struct Waiting {
    std::chrono::steady_clock::time_point deadline;
    std::atomic<bool> cancelled = false;
    int cancelConnect = 0; // the connect's own flag to give up; set only with `cancelled`
    bool gaveUp = false;   // the deadline passed (written and read on the exchange's thread)

    // Whether the exchange may wait on: not called off, and within its deadline (else gaveUp).
    bool keepGoing();
};

// Runs one exchange on a thread of its own for at most PrintServerWaitSeconds, the windows
// repainting meanwhile and their close boxes turned down. A failure the exchange throws comes
// through. Told to end meanwhile (the application quits), it calls the exchange off and throws
// toolkit::Failure at once.
void onPrintServer(Waiting& waiting, const std::function<void()>& exchange);

} // namespace toolkit
