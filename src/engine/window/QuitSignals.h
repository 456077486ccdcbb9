#pragma once

#include <signal.h>

#include <array>
#include <functional>
#include <thread>

namespace Engine {

/// While it lives, SIGINT and SIGTERM call back on a thread of its own, once for each signal; then the
/// handlers that were there before come back. A signal handler can safely do next to nothing, so it only
/// writes to a pipe, and the thread does the rest. Unlike a flag that the handler sets, this reaches a wait
/// that was just beginning when the signal came.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    static constexpr std::array Caught{SIGINT, SIGTERM};

    static void Handle(int);
    void Watch() const;

    std::function<void()> onSignal;
    std::array<int, 2> pipe{-1, -1};  ///< The ends to read and write.
    std::array<struct sigaction, Caught.size()> previous{};
    std::thread watcher;
};

}  // namespace Engine
