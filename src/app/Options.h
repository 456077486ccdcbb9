#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/window/Window.h"

namespace App {

/// What the command line asks for.
struct Options {
    /// Takes the arguments after the program's name. A mistake is an ArgumentError of one line.
    static Options Parse(std::span<const std::string> arguments);
    static std::string Usage();

    /// The one that was named, or else the game's folder among the user's data.
    std::string DataFolder() const;

    std::optional<std::string> dataFolder;
    std::optional<Engine::WindowSize> size;
    std::string launchLink;
    bool help = false;
};

}  // namespace App
