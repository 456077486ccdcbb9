/*
 * Feeds the saved texts in each target's folder to that target, and one deeply nested text to the
 * targets that read brackets, expecting no exception out of Host::Feed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/Targets.h"
#include "platform/desktop/LocalFiles.h"

namespace Fuzz {

void PrintTo(const Target& target, std::ostream* stream) {
    *stream << target.name;
}

namespace {

using FuzzCases = testing::TestWithParam<Target>;

TEST_P(FuzzCases, TheSeedsAndWhatOnceFoundAFaultAreReadSafely) {
    Host host;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(LANES_FUZZ_CASES) / GetParam().name)) {
        // The host is shared by the whole folder, so a text also meets what the ones before it
        // left behind.
        EXPECT_NO_THROW(host.Feed(GetParam(), Platform::ReadLocalFile(file.path()).value())) << file.path();
    }
}

TEST(FuzzNesting, NoReaderRunsOutOfStack) {
    // 200,000 arrays deep: a reader that recursed once per bracket without a limit would overflow
    // its stack.
    const std::string nested = "{\"a\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    Host host;
    for (const Target& target : Targets()) {
        if (target.name == "rich_text") continue;  // Brackets mean nothing to it.
        EXPECT_NO_THROW(host.Feed(target, nested)) << target.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::ValuesIn(Targets().begin(), Targets().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Fuzz
