/*
 * Checks how version numbers are parsed, ordered and derived from one another. Components are
 * compared as numbers from the left, and arithmetic touches just the last one.
 */
#include "core/utilities/VersionNumber.h"

#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

TEST(VersionNumber, ComparesByComponentWithMissingOnesAsZero) {
    EXPECT_EQ(VersionNumber(" 1.2 "), VersionNumber("1.2.0"));
    EXPECT_LT(VersionNumber("1.2"), VersionNumber("1.2.1"));
    EXPECT_GT(VersionNumber("1.10"), VersionNumber("1.9"));
    EXPECT_GT(VersionNumber(2), VersionNumber("1.99.99"));
}

TEST(VersionNumber, RefusesAnyBadComponent) {
    // The last text is one more than the largest 32-bit int, so overflow is refused like any other
    // bad component.
    for (const char* text : {"", ".1", "1..2", "1.", "1.2b", "1.2147483648"})
        EXPECT_FALSE(VersionNumber::TryParse(text)) << text;
    EXPECT_THROW_SAYING(VersionNumber("1.x"), Engine::ArgumentError,
                        "Value: 1.x: is not a valid version number");
}

TEST(VersionNumber, DerivesNewVersions) {
    const VersionNumber outer("1.2");
    EXPECT_EQ(outer.ToString(4), "1.2.0.0");
    // The argument is a least count of components: it pads with zeros but never cuts.
    EXPECT_EQ(outer.ToString(1), "1.2");
    EXPECT_EQ((VersionNumber(outer, 9) + 1).ToString(), "1.2.10");
    // Nothing is borrowed from the component before, so 2 - 3 gives -1.
    EXPECT_EQ((outer - 3).ToString(), "1.-1");
    // The last component is dropped and the one before it raised without a carry, so 9 becomes 10.
    // A lone component stays as it is.
    EXPECT_EQ(VersionNumber("1.9.9").Rounded().ToString(), "1.10");
    EXPECT_EQ(VersionNumber(7).Rounded().ToString(), "7");
    EXPECT_EQ(VersionNumber("1.2.5").ReplaceOuter(outer, VersionNumber(3)).ToString(), "3.5");
    EXPECT_FALSE(outer.IsSubVersion(outer));
    EXPECT_FALSE(VersionNumber("1.3.5").IsSubVersion(outer));
}

}  // namespace
}  // namespace Halvix
