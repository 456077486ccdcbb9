#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Testing {
class TemporaryFolder;
}

namespace Engine {
class Runtime;
}

namespace Fuzz {

/// One place where the game reads outside text. It throws when the game has done wrong, which a refusal
/// through the reader's own kind of error is not.
struct Target {
    std::string_view name;  ///< Also of its folder in cases/.
    void (*read)(const std::string& text);
};

std::span<const Target> Targets();

/// The shipped game, running without a window, for the targets to give their texts to.
class Host {
public:
    Host();
    ~Host();

    /// Throws the first error that the text causes, at once or in the next frame.
    void Feed(const Target& target, const std::string& text);

private:
    void RunFrame(double seconds);

    std::exception_ptr reported;
    std::unique_ptr<Testing::TemporaryFolder> folder;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Fuzz
