#pragma once

#include <functional>
#include <vector>

namespace Platform {

/// How a stand-in answers: in order, on the main thread, and never inside the call that asked. Tests make a
/// stand-in fail, stall or answer late through its replies.
class Replies {
public:
    bool failing = false;
    int delayFrames = 1;

    void Send(std::function<void()> reply);

    /// Holds back every reply, also those already on their way, until `Resume`.
    void Stall() { stalled = true; }
    void Resume();

private:
    struct Waiting {
        std::function<void()> reply;
        int frames;
    };

    void Arm();
    void Deliver();

    std::vector<Waiting> waiting;
    bool stalled = false;
    bool armed = false;
};

}  // namespace Platform
