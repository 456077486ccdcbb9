/*
 * Writes, reads, moves, searches and deletes real files in a temporary folder, then compares the
 * outcome with text, bytes or names read back. Most tests prepare files through the folder helper
 * and act through File or Directory, so the two views of the disk check one another. Failures are
 * told apart by type: some missing-file cases must give FileNotFoundException, others IoError.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/files/Directory.h"
#include "support/engine/TemporaryFolder.h"

namespace Halvix {
namespace {

using namespace std::string_literals;
using Engine::IoError;

class Files : public testing::Test {
protected:
    // The path is normalised when it is made, so At(".") stands for the folder itself.
    SystemPath At(const char* name) const { return SystemPath(folder / name); }

    // Paths are made relative to the folder so that expectations do not depend on where it lies.
    // The order is left as found, which lets ElementsAre check the sorting too.
    std::vector<std::string> Names(const std::vector<SystemPath>& paths) const {
        std::vector<std::string> names;
        for (const SystemPath& path : paths)
            names.push_back(SystemPath(folder.Path()).GetRelativePath(path).Text());
        return names;
    }

    Testing::TemporaryFolder folder;
};

TEST_F(Files, EachWayOfWritingKeepsWhatItShould) {
    File::WriteAllText(At("a"), "a long first text");
    File::WriteAllText(At("a"), "one");
    File::AppendAllText(At("a"), " two");
    File::AppendText(At("a")) << " three";
    // Opening for writing does not cut the file short: the three new bytes cover "one" and the
    // appended rest stays.
    File::OpenWrite(At("a")) << "ONE";
    EXPECT_EQ(File::ReadAllText(At("a")), "ONE two three");
    // The returned stream is dropped unused; creating it is enough to empty the file.
    File::CreateText(At("a"));
    EXPECT_TRUE(File::ReadAllBytes(At("a")).empty());
    // On Linux this device opens normally but refuses data for lack of space, so the error has to
    // come from the writing and not from the opening.
    EXPECT_THROW(File::WriteAllText(SystemPath("/dev/full"), "lost"), IoError);
}

TEST_F(Files, AByteOrderMarkChoosesTheEncoding) {
    // The same letter as plain UTF-8, marked UTF-8, and marked little-endian and big-endian
    // UTF-16. The s suffix keeps the length, without which the text would end at its zero byte.
    for (const std::string& bytes : {"é"s, "\xEF\xBB\xBFé"s, "\xFF\xFE\xE9\0"s, "\xFE\xFF\0\xE9"s}) {
        folder.Write("text", bytes);
        EXPECT_EQ(File::ReadAllText(At("text")), "é");
    }
}

TEST_F(Files, OnlyReplacingOverwrites) {
    folder.Write("new", "new");
    folder.Write("old", "old");
    EXPECT_THROW(File::Move(At("new"), At("old")), IoError);
    EXPECT_THROW(File::Copy(At("new"), At("old"), false), IoError);
    EXPECT_THROW(File::Replace(At("new"), At("missing")), FileNotFoundException);
    // None of the three refused calls may have touched the target.
    EXPECT_EQ(folder.Read("old"), "old");

    File::Replace(At("new"), At("old"), At("backup"));
    EXPECT_EQ(folder.Read("old"), "new");
    EXPECT_EQ(folder.Read("backup"), "old");
    EXPECT_FALSE(File::Exists(At("new")));
}

TEST_F(Files, AMissingFileHasAnErrorOfItsOwn) {
    EXPECT_THROW(File::GetAttributes(At("missing")), FileNotFoundException);
    EXPECT_THROW(File::Copy(At("missing"), At("copy"), true), FileNotFoundException);
    EXPECT_THROW(File::OpenRead(At("missing")), FileNotFoundException);
    EXPECT_NO_THROW(File::Delete(At("missing")));
}

TEST_F(Files, AttributesComeFromTheModeAndTheName) {
    folder.Write(".secret", "");
    // Hidden comes from the leading dot, so it is read back although it was not set, and setting
    // Normal below clears ReadOnly but leaves it.
    File::SetAttributes(At(".secret"), FileAttributes::ReadOnly);
    EXPECT_EQ(File::GetAttributes(At(".secret")), FileAttributes::ReadOnly | FileAttributes::Hidden);
    File::SetAttributes(At(".secret"), FileAttributes::Normal);
    EXPECT_EQ(File::GetAttributes(At(".secret")), FileAttributes::Hidden);
    EXPECT_EQ(DirectoryInfo(At(".")).Attributes(), FileAttributes::Directory);
}

TEST_F(Files, DirectoriesAreSearchedAndDeleted) {
    using testing::ElementsAre;
    for (const char* name : {"a.png", "[b].txt", "deep/er/c.png"}) folder.Write(name, "");
    // '[' precedes 'a' in ASCII, so this is name order and not the order of writing.
    EXPECT_THAT(Names(Directory::GetFiles(At("."))), ElementsAre("[b].txt", "a.png"));
    // Brackets in a pattern are literal. As a character class, "[b].*" would look for a name
    // beginning "b." and miss this file.
    EXPECT_THAT(Names(Directory::GetFiles(At("."), "[b].*")), ElementsAre("[b].txt"));
    EXPECT_THAT(Names(Directory::GetFiles(At("."), "?.png", Directory::SearchOption::AllDirectories)),
                ElementsAre("a.png", "deep/er/c.png"));
    EXPECT_THAT(Names(Directory::GetDirectories(At("."))), ElementsAre("deep"));
    EXPECT_THROW(Directory::GetFiles(At("missing")), IoError);

    // A folder with contents needs the recursive flag, and the flag does not make a plain file
    // acceptable.
    EXPECT_THROW(Directory::Delete(At("deep")), IoError);
    EXPECT_THROW(Directory::Delete(At("a.png"), true), IoError);
    Directory::Delete(At("deep"), true);
    EXPECT_FALSE(Directory::Exists(At("deep")));
}

}  // namespace
}  // namespace Halvix
