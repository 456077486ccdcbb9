#pragma once

#include <span>
#include <string>

namespace App {

/// The whole program, given the arguments after its name. The exit status is 0 after an orderly quit, 1 when
/// the game cannot run, and 2 for a bad option; the last two come with one line on stderr. When the game
/// cannot run, the line is also shown in a box on the display, where there is one, until it is answered.
int RunProgram(std::span<const std::string> arguments);

}  // namespace App
