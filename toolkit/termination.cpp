#include "toolkit/termination.h"

#include <atomic>

namespace toolkit {

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): a signal handler reaches only globals
std::atomic<bool> terminating{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

} // namespace

bool terminationRequested() {
    return terminating.load();
}

void requestTermination() noexcept {
    terminating.store(true);
}

} // namespace toolkit
