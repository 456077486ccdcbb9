#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/object/Errors.h"
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerRunDriver(int* count, char*** arguments,
                                   int (*feed)(const std::uint8_t*, std::size_t));

namespace {

// libFuzzer's callback takes no context.
const Fuzz::Target* target = nullptr;
Fuzz::Host* host = nullptr;
int textsFed = 0;

int Feed(const std::uint8_t* bytes, std::size_t size) {
    // The game remembers some of what it is given, such as every link.
    if (++textsFed % 5000 == 0) delete std::exchange(host, nullptr);
    if (!host) host = new Fuzz::Host;
    try {
        host->Feed(*target, std::string(bytes, bytes + size));
    } catch (...) {
        std::fprintf(stderr, "Fault: %s\n", Engine::MessageOf(std::current_exception()).c_str());
        std::abort();
    }
    return 0;
}

}  // namespace

/// usage: fuzzer TARGET [options and folders for libFuzzer]
int main(int count, char** arguments) {
    for (const Fuzz::Target& each : Fuzz::Targets()) {
        if (count > 1 && each.name == arguments[1]) target = &each;
    }
    if (!target) {
        std::fputs("The first argument names a target: one of the folders in tests/fuzz/cases.\n", stderr);
        return 2;
    }
    host = new Fuzz::Host;
    std::atexit([] { delete host; });
    arguments[1] = arguments[0];
    --count;
    ++arguments;
    return LLVMFuzzerRunDriver(&count, &arguments, Feed);
}
