#pragma once
// The bounded wait on the print server. Each exchange with it runs on a thread of its own while
// the user-interface thread goes on repainting the windows (taking no input, like a modal box)
// and hearing the signals that end the program. The user-interface thread alone keeps the time:
// once the deadline passes or the program is told to end, it stops waiting whatever the
// exchange is doing (connecting, waiting for a name server, reading an answer that comes a byte
// at a time) and calls the exchange off; the exchange's thread is left to end on its own,
// holding everything it uses.

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace toolkit {

// The whole wait on the print server that one press of Print may take, counted from the press:
// finding the destination and handing it the job.
inline constexpr int PrintWaitSeconds = 5;

// One press of Print, shared by the user-interface thread and the exchanges' thread: each holds
// it, so that an exchange left to end on its own still has it.
struct Waiting {
    std::chrono::steady_clock::time_point deadline;
    QString program;                     // the program's name, read at the press
    std::atomic<bool> cancelled = false; // the wait is over, whatever the exchange does
    int cancelConnect = 0;               // the connect's own flag to give up; set only with `cancelled`
    bool gaveUp = false;                 // the deadline passed (written and read on the exchange's thread)

    Waiting() = default;
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

    // A wait from now on, PrintWaitSeconds long, for the program `program`.
    static std::shared_ptr<Waiting> fromNow(const QString& program);
    // Whether the exchange may wait on: not called off, and within its deadline (else gaveUp).
    bool keepGoing();
    // The connection the exchange reads from and writes to (-1: none), so that calling it off
    // ends a read or a write on it. Called on the exchange's thread while the socket is open,
    // again whenever it may have changed (a connection made anew): the wait holds a descriptor
    // of its own for the same socket, so it never touches a number the exchange has closed.
    void useSocket(int socket);
    // Calls the exchange off: a connect gives up, and a read or write on the connection ends at
    // once, however the server sends, and stays ended: nothing more the server sends is taken.
    void callOff();
    // The print server the exchange talks to, as the reasons name it, once it knows.
    void useServer(const QString& name);
    QString server();

private:
    void letGoOfSocket();

    std::mutex mutex_;
    int socket_ = -1;      // the wait's own descriptor for the exchange's socket
    unsigned long socketDevice_ = 0, socketInode_ = 0; // which socket that is
    QString server_;
};

// Runs one exchange on a thread of its own until it ends, the windows repainting meanwhile and
// their close boxes turned down. A failure the exchange throws comes through. When the wait's
// deadline passes first, the exchange is called off and this throws the silent server's
// PrintFailure, naming the server the exchange talks to (else `server()`); told to end meanwhile (the
// application quits), it calls the exchange off and throws at once. Either way the thread is left to end on
// its own: `exchange` must own (share) all it uses.
void onPrintServer(const std::shared_ptr<Waiting>& waiting, std::function<void()> exchange,
                   const std::function<QString()>& server);

} // namespace toolkit
