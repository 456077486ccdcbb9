/*
 * Checks how paths are normalised, split, compared and turned into resource names and URLs. Much
 * of it needs no disk, because the path types work on text; the last test starts a runtime to
 * check the persistent data folder. The kinds of path share their operations, but comparing two
 * different kinds is an error and not merely unequal.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/files/Directory.h"
#include "data/files/EnginePath.h"
#include "engine/object/Runtime.h"
#include "support/engine/TemporaryFolder.h"

namespace Halvix {
namespace {

using Engine::ArgumentError;
using Engine::InvalidOperationError;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Paths, AreNormalisedWhenMade) {
    // Each path is paired with its expected text. A relative system path is completed from the
    // working directory, so the first expectation is built at run time, and backslashes, doubled
    // slashes and "." all vanish: "/a\b//./c" becomes "/a/b/c".
    const std::pair<SystemPath, std::string> cases[] = {
        {SystemPath("a/../b"), std::filesystem::current_path() / "b"},
        {SystemPath("/a\\b//./c"), "/a/b/c"},
        {SystemPath("/a/b").AppendRelativePath(".."), "/a"},
        {SystemPath("/a").AppendRelativePath("."), "/a"},
        {SystemPath("/").AppendRelativePath("a"), "/a"},
        {SystemPath("/a/b").GetDirectory(), "/a"},
        {SystemPath("/a").GetDirectory(), "/"},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(path.Text(), text);
    EXPECT_EQ(RelativePath(".").AppendRelativePath("a\\b").Text(), "a/b");
    // A lone name has an empty directory here, whereas the top-level system path above gives "/".
    EXPECT_EQ(RelativePath("a").GetDirectory().Text(), "");
    EXPECT_THAT(SystemPath("/a/b.txt").CreateTemporary().Text(),
                testing::MatchesRegex("/a/b\\.txt\\.[0-9]+"));
    EXPECT_THAT([] { SystemPath(""); },
                ThrowsMessage<ArgumentError>(HasSubstr("Cannot specify empty strings")));
    // The length is passed because a string made from the literal alone would stop at the zero
    // byte and never show the bad character.
    EXPECT_THAT([] { RelativePath(std::string("a\0b", 3)); },
                ThrowsMessage<ArgumentError>(HasSubstr("has invalid path-characters.")));
}

TEST(Paths, GiveThePiecesOfTheirFileName) {
    const RelativePath archive("in.folder/archive.tar.gz");
    // The last dot divides the name, giving "archive.tar" and "gz". Dots in folder names do not
    // count, as "in.folder/plain" shows.
    EXPECT_EQ(archive.GetFilenameMinusExtension(), "archive.tar");
    EXPECT_EQ(archive.GetExtension(), "gz");
    EXPECT_EQ(RelativePath("in.folder/plain").GetExtension(), "");
    EXPECT_TRUE(RelativePath("home/.profile").Hidden());
    // After a trailing slash the file name is empty, so there is nothing to judge. Split likewise
    // keeps an empty last piece.
    EXPECT_THROW(RelativePath("home/").Hidden(), InvalidOperationError);
    EXPECT_THAT(SystemPath("/a/b/").Split(), testing::ElementsAre("a", "b", ""));
}

TEST(Paths, CompareWithoutCaseAndOnlyWithinAKind) {
    EXPECT_TRUE(SystemPath("/É/b") == SystemPath("/é/B"));
    // Paths that compare equal must hash alike, or unordered containers would lose them.
    EXPECT_EQ(std::hash<SystemPath>()(SystemPath("/É/b")), std::hash<SystemPath>()(SystemPath("/é/B")));
    // By character code 'B' (66) comes before 'a' (97), so this holds only when case is ignored.
    EXPECT_LT(RelativePath("a").CompareTo(RelativePath("B")), 0);
    EXPECT_THROW(static_cast<void>(RelativePath("a") == EnginePath("a")), ArgumentError);
    EXPECT_THROW(ResourcesPath("a").CompareTo(EnginePath("a")), ArgumentError);

    EXPECT_EQ(RelativePath("A/B").GetRelativePath(RelativePath("a/b/c/d")).Text(), "c/d");
    // Whole pieces must match: "a/b" begins the text "a/bc/d" but is not a folder above it.
    EXPECT_FALSE(RelativePath("a/bc/d").IsSubPath(RelativePath("a/b")));
    EXPECT_THROW(RelativePath("a/b").GetRelativePath(RelativePath("a/b")), InvalidOperationError);
}

TEST(Paths, TurnIntoResourceNamesAndFileUrls) {
    const auto name = [](const char* text) {
        return ResourcesPath::Manipulator::GetAsString(ResourcesPath(text));
    };
    // The name starts after the last resources folder, whatever its case, and loses its extension.
    // With nothing after that folder there is no name, hence the error below.
    EXPECT_EQ(name("Assets/Resources/UI/resources/Icons/star.png"), "Icons/star");
    EXPECT_EQ(name("Resources/Configuration/AppConfig.asset"), "Configuration/AppConfig");
    EXPECT_THROW(name("Assets/Resources"), InvalidOperationError);
    // Escapes are lower-case hexadecimal of the UTF-8 bytes, so "é" takes two, and the slashes
    // stay as they are.
    EXPECT_EQ(FilenameHelper::GetFileUrl(SystemPath("/data/My Files/a+é.png")),
              "file:///data/My%20Files/a%2b%c3%a9.png");
}

TEST(Paths, ThePersistentFolderIsMadeAgainWhenItHasGone) {
    const Testing::TemporaryFolder folder;
    const Engine::Runtime runtime({.dataFolder = folder.Path()});
    // Without the recursive flag a folder with contents is refused, so this also needs a new
    // runtime to leave it empty.
    Directory::Delete(SystemPath::PersistentDataPath());
    EXPECT_EQ(SystemPath::PersistentDataPath().Text(), folder / "Data");
    EXPECT_TRUE(folder.Has("Data"));
}

}  // namespace
}  // namespace Halvix
