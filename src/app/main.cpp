/*
 * Hands RunProgram the arguments after the program's name, or none if count is 0, and returns its
 * status.
 */
#include <vector>

#include "app/Program.h"

int main(int count, char** arguments) {
    return App::RunProgram(std::vector<std::string>(arguments + std::min(count, 1), arguments + count));
}
