/*
 * Turns the command line into Options and works out where progress is kept. Parse reads the
 * arguments once, from left to right, and passes the text of a size through ParseSize to
 * ParseSide. A mistake is thrown as an ArgumentError, which RunProgram prints. The environment is
 * read only when DataFolder is called, so --help works without a home folder.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdlib>

#include "engine/object/Errors.h"

namespace App {
namespace {

using Engine::ArgumentError;

constexpr int ShortestSide = 16;
constexpr int LongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be the number, so '540px' fails. Empty text and a number too large for
    // an int come back as errors.
    const bool valid =
        error == std::errc() && end == text.end() && side >= ShortestSide && side <= LongestSide;
    return valid ? std::optional(side) : std::nullopt;
}

Engine::WindowSize ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an 'x', the whole text is tried as the width, and the missing height refuses it.
    // '540x960x2' leaves '960x2' as the height, which ParseSide refuses.
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = cross == text.npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw ArgumentError(
            fmt::format("--size takes WxH, each from {} to {}, not '{}'", ShortestSide, LongestSide, text));
    }
    return {*width, *height};
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Without a '=', the name is the whole argument. That is how `value` tells
        // '--size=540x960' from '--size 540x960'.
        const std::string name = argument.substr(0, argument.find('='));
        const auto value = [&] {
            std::string text;
            if (name != argument) {
                text = argument.substr(name.size() + 1);
            } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                // Moves the loop on, so that the value is not read again as an argument. Text that
                // starts with '--' is not taken, so '--size --help' complains that --size needs a
                // value.
                text = arguments[++i];
            }
            if (text.empty()) throw ArgumentError(name + " needs a value");
            return text;
        };

        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (name == "--data-dir") {
            options.dataFolder = value();
        } else if (name == "--size") {
            options.size = ParseSize(value());
        } else if (argument.starts_with('-')) {
            // Comes after the known options, which start with a dash too.
            throw ArgumentError("unknown option '" + argument + "'");
        } else if (argument.find(':') != argument.npos && options.launchLink.empty()) {
            // An argument with a colon counts as a link. A second one falls through to the error
            // below.
            options.launchLink = argument;
        } else {
            throw ArgumentError("unexpected argument '" + argument + "'");
        }
    }
    return options;
}

std::string Options::Usage() {
    return R"(usage: lanes [options] [LINK]

Halvix Lanes, an idle bowling game. The mouse is the finger, and Escape is the back button.

  --data-dir DIR  where progress is kept (default: $XDG_DATA_HOME/halvix-lanes)
  --size WxH      the size of the window (default: 9:16, fitted to the display)
  --help          show this text
  LINK            start as if this link had opened the game
)";
}

std::string Options::DataFolder() const {
    if (dataFolder) return *dataFolder;
    // A relative path is ignored, as is an empty or unset variable, and the home folder is used
    // instead.
    if (const std::string_view data = Environment("XDG_DATA_HOME"); data.starts_with('/')) {
        return fmt::format("{}/halvix-lanes", data);
    }
    const std::string_view home = Environment("HOME");
    if (home.empty()) throw Engine::IoError("there is no home folder to keep progress in; use --data-dir");
    return fmt::format("{}/.local/share/halvix-lanes", home);
}

}  // namespace App
