/*
 * Runs a program through a shell pipe, reads what it prints, signals it and collects its exit
 * status. Its state comes from Linux's /proc, which keeps an ended program as a zombie until
 * Finish reaps it; after that Running would throw. Finish also clears the output, which tells the
 * destructor that nothing is left to end.
 */
#include "support/app/Process.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/engine/EngineTest.h"

namespace App {

Process Process::Game(const std::string& environment, const std::string& arguments,
                      const std::string& wrapper) {
    return {"ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null " + environment,
            fmt::format("{} '{}/lanes' {}", wrapper, Engine::BuildFolder(), arguments)};
}

Process::Process(const std::string& environment, const std::string& command) {
    // In a group of its own, which is swept at the end with all that the program left behind.
    const std::string script =
        fmt::format("cd /; echo $$; exec setsid env -i {} {} 2>&1", environment, command);
    output = popen(script.c_str(), "r");
    if (!output) throw Engine::IoError("Cannot start " + command);
    // The shell printed its own id before exec put the program in its place, so this is the id of
    // the program and of its group. It must be read first, or callers would get it as output.
    id = std::stoi(ReadLine());
}

Process::~Process() {
    if (!output) return;
    kill(id, SIGTERM);
    if (!Eventually([this] { return !Running(); })) kill(id, SIGKILL);
    Finish();
}

bool Process::Running() const {
    return !Status("State").starts_with('Z');
}

std::string Process::ReadLine() {
    std::string line;
    for (int next; (next = std::fgetc(output)) != EOF && next != '\n';) line += static_cast<char>(next);
    return line;
}

void Process::Signal(int number) const {
    // The mask is hexadecimal, with bit n - 1 for signal n: SIGTERM, 15, is 0x4000. A signal sent
    // before the handler is in place would take its default action.
    Eventually(
        [&] { return !Running() || (std::stoull(Status("SigCgt"), nullptr, 16) >> (number - 1) & 1); });
    kill(id, number);
}

std::pair<int, std::string> Process::Finish() {
    // What outlives the program would hold its output open, as the system's box for a start that stops
    // does when the game is ended before the box is answered.
    fcntl(fileno(output), F_SETFL, fcntl(fileno(output), F_GETFL) | O_NONBLOCK);
    std::string text;
    for (;;) {
        if (const int next = std::fgetc(output); next != EOF) {
            text += static_cast<char>(next);
        } else if (std::feof(output)) {
            break;
        } else {
            // On a non-blocking stream, a lack of data also reads as EOF. The error flag has to be
            // cleared before reading again.
            std::clearerr(output);
            if (!Running()) kill(-id, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const int status = pclose(std::exchange(output, nullptr));
    // A program ended by a signal has no exit status and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

std::string Process::Status(const std::string& field) const {
    const std::string start = field + ":\t";
    std::ifstream status(fmt::format("/proc/{}/status", id));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(start)) return line.substr(start.size());
    }
    throw Engine::IoError("Cannot read the status of a process");
}

bool Eventually(Engine::FunctionRef<bool()> condition) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 4min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace App
