#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "engine/object/FunctionRef.h"

namespace App {

/// A program that a test starts from another working folder, with only the given environment. It is ended
/// with the test.
class Process {
public:
    /// The real game, run by the wrapper's command where one is given.
    static Process Game(const std::string& environment, const std::string& arguments,
                        const std::string& wrapper = "");

    Process(const std::string& environment, const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool Running() const;
    /// Waits for the next line that it prints. Empty once it has ended.
    std::string ReadLine();
    /// Waits until the program has its own handler for the signal, then sends it.
    void Signal(int number) const;
    /// Waits for the end, and gives the exit status and all that is still unread. What the program left
    /// running is ended then.
    std::pair<int, std::string> Finish();

private:
    std::string Status(const std::string& field) const;

    std::FILE* output;
    int id = 0;
};

/// Asks again and again until the condition holds. It gives up only after minutes, as the machine may be
/// busy.
bool Eventually(Engine::FunctionRef<bool()> condition);

}  // namespace App
