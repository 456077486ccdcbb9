#include "engine/window/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

/// The handler can reach nothing else. There is only one watch at a time.
std::atomic<int> signalledEnd = -1;
/// Handlers that may have read the end and not yet written to it, on any thread. The end is not closed
/// under them, lest its number be reused by a file that the byte would then go to.
std::atomic<int> handling = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler can touch only lock-free atomics");

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) : onSignal(std::move(onSignal)) {
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    // A full pipe already holds a signal that has not been answered yet, so another may be dropped.
    fcntl(pipe[1], F_SETFL, O_NONBLOCK);
    signalledEnd = pipe[1];
    watcher = std::thread([this] { Watch(); });

    struct sigaction action {};
    action.sa_handler = &QuitSignals::Handle;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < Caught.size(); ++i) sigaction(Caught[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < Caught.size(); ++i) sigaction(Caught[i], &previous[i], nullptr);
    signalledEnd = -1;
    while (handling != 0) std::this_thread::yield();
    close(pipe[1]);  // The watcher reads the end of the pipe, and stops.
    watcher.join();
    close(pipe[0]);
}

void QuitSignals::Handle(int) {
    const int error = errno;
    ++handling;
    const char signalled = 1;
    [[maybe_unused]] const ssize_t written = write(signalledEnd, &signalled, 1);
    --handling;
    errno = error;
}

void QuitSignals::Watch() const {
    for (char signalled = 0;;) {
        const ssize_t read = ::read(pipe[0], &signalled, 1);
        if (read == 1) {
            onSignal();
        } else if (read == 0 || errno != EINTR) {
            return;
        }
    }
}

}  // namespace Engine
