/*
 * Starts Preferences, or opens its database, where a system call fails, and checks the words and
 * flags that come back. The two tests that inject a failure first make a run without trouble, pick
 * one step from the list it returns, and then run again with the failure set at that step's index.
 * The stepped callbacks catch the errors they expect and hand everything back as one string, so
 * the assertions stay outside them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "SaveScenarios.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/ReadTrouble.h"
#include "support/engine/FileSystemSteps.h"
#include "support/engine/TemporaryFolder.h"

// What a start that refuses to begin says, and the words of SQLite's that tell a page that could not be read
// from a damaged one.
namespace Engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using Testing::TemporaryFolder;
namespace fs = std::filesystem;

// The handler for ReadMustWait stands first, so an error of that type counts as a test failure and
// never reaches the checks on the message.
TEST(SaveRefusal, ANameInThePathLongerThanTheFileSystemHoldsIsRefusedAsTooLongWithNoPromise) {
    const TemporaryFolder base;
    const std::string name(300, 'n');
    try {
        Preferences(base / name);
        ADD_FAILURE() << "A start in a folder whose name is too long went on";
    } catch (const ReadMustWait& error) {
        ADD_FAILURE() << "Refused as trouble that passes: " << error.what();
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr(fmt::format("{} is 300 bytes long, and may be at most 255", name)));
        // These words belong to the refusal that the next test expects. A name of 300 bytes is too
        // long at every start, so a promise to try again would be false here.
        EXPECT_THAT(error.what(), Not(HasSubstr("tries again")));
    }
    // The refusal must also come before anything is created in the parent folder.
    EXPECT_TRUE(fs::is_empty(base.Path()));
}

TEST(SaveRefusal, AStartThatMustWaitNamesWhatCouldNotBeRead) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    struct Case {
        const char* name;
        Testing::StepOptions options;
        const char* failedAt;  ///< From the first call of that kind at this file, every one fails.
        Testing::Step::Kind kind;
        int error;
        // It is joined straight onto the folder's path, hence the leading slash for a file; an
        // empty text means that the message names the folder itself.
        std::string named;  ///< What the refusal must name, in the folder.
    };
    const TemporaryFolder folder;
    const Case cases[] = {
        // The look at a file that the game never made is the first to reach a disk that has gone.
        {"the folder's disk has gone",
         {.looks = true},
         "preferences.db.moving",
         Testing::Step::Kind::Look,
         ENOTCONN,
         ""},
        {"every read of the log fails",
         {.opensAndReads = true},
         "preferences.db-wal",
         Testing::Step::Kind::Read,
         EIO,
         "/preferences.db-wal"},
    };
    for (const Case& trouble : cases) {
        SCOPED_TRACE(trouble.name);
        // The cases share one folder, so each clears what the one before it left.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        Preferences(folder.Path()).SetInt("level", 5);
        // The save was closed with level 5, and 9 is then committed by a game that is killed. A
        // start that answers 9 has therefore taken the later commit into account, where 5 would
        // mean that it was passed over.
        KillAfterSaving(folder.Path(), 9);
        const auto start = [&](std::optional<Testing::StepFailure> failure) {
            Testing::StepOptions options = trouble.options;
            options.folder = folder.Path();
            options.failure = failure;
            return Testing::RunInSteps(
                [&] {
                    try {
                        return std::to_string(Preferences(folder.Path()).GetInt("level"));
                    } catch (const ReadMustWait& error) {
                        return std::string(error.what());
                    }
                },
                options);
        };
        const Testing::SteppedRun whole = start(std::nullopt);
        ASSERT_EQ(whole.text, "9") << whole.output;
        const auto first = std::ranges::find_if(whole.steps, [&](const Testing::Step& step) {
            return step.what == trouble.failedAt && step.kind == trouble.kind;
        });
        ASSERT_NE(first, whole.steps.end()) << Testing::Listing(whole.steps);
        // The index counts steps of the run without trouble, so it points at the right call only
        // while both runs make the same calls up to there. A match at the fifth step gives 4.
        const Testing::SteppedRun refused =
            start(Testing::StepFailure{.at = static_cast<std::size_t>(first - whole.steps.begin()),
                                       .error = trouble.error,
                                       .persistent = true});
        EXPECT_EQ(refused.text,
                  fmt::format("Cannot read {}{} now ({}). The game stops so as to change nothing, "
                              "and tries again when it next starts.",
                              folder.Path(), trouble.named, std::strerror(trouble.error)))
            << refused.output;
        // The same folder, now without the failure, must still give 9: the refused start kept its
        // word and changed nothing.
        EXPECT_EQ(start(std::nullopt).text, "9");
    }
}

TEST(SaveRefusal, APageThatCannotBeReadIsToldInTheWordsThatTheCheckLooksForAndIsNoDamage) {
    if (!Testing::FileSystemStepsAvailable()) GTEST_SKIP() << Testing::WhyNoFileSystemSteps();
    const TemporaryFolder folder;
    {
        // The inner block ends this object's life before the file is opened again below. Its 40
        // values of 900 bytes come to 36,000 bytes, at least nine of SQLite's default pages of
        // 4096.
        Preferences preferences(folder.Path());
        // Enough for a tree of several pages.
        for (int key = 0; key < 40; ++key)
            preferences.SetString(fmt::format("key {}", key), std::string(900, 'v'));
    }
    const std::string save = folder / "preferences.db";
    const auto check = [&](std::optional<Testing::StepFailure> failure) {
        return Testing::RunInSteps(
            [&] {
                Database file(save, Database::Access::Frozen);
                std::string told;
                for (Statement rows(file, "PRAGMA quick_check"); rows.Step();) told += rows.Text(0) + "\n";
                // This has a try block of its own, so that an error here does not keep the queries
                // below from running.
                try {
                    file.CheckIntegrity();
                } catch (const DatabaseError& error) {
                    told += fmt::format("{}, damaged {}, errno {}\n", error.what(), error.damaged,
                                        error.systemError);
                }
                // A query that meets the page is told that the file is malformed, of the table or of its
                // index.
                try {
                    // The failing page may lie in the table's tree or in its index's. NOT INDEXED
                    // makes the first query scan the table, and INDEXED BY holds the second to the
                    // index, so between them they reach both.
                    file.Ask("SELECT sum(length(value)) FROM preferences NOT INDEXED");
                    file.Ask(
                        "SELECT count(*) FROM preferences INDEXED BY sqlite_autoindex_preferences_1 "
                        "WHERE key > ''");
                } catch (const DatabaseError& error) {
                    told += fmt::format("{}, damaged {}, errno {}\n", error.what(), error.damaged,
                                        error.systemError);
                }
                return told;
            },
            {.folder = folder.Path(), .failure = failure, .opensAndReads = true});
    };
    const Testing::SteppedRun whole = check(std::nullopt);
    // Nothing but the check's own row may be there: an error from CheckIntegrity or from a query
    // would have added a line.
    ASSERT_EQ(whole.text, "ok\n") << whole.output;
    // The last page that the check reads is one of the tree's leaves, never the first page.
    const auto last =
        std::ranges::find_if(whole.steps.rbegin(), whole.steps.rend(), [](const Testing::Step& step) {
            return step.what == "preferences.db" && step.kind == Testing::Step::Kind::Read;
        });
    ASSERT_NE(last, whole.steps.rend()) << Testing::Listing(whole.steps);
    // This turns a reverse position into an index from the front. With 10 steps and the last read
    // at index 7, rend() - last is 8, and less 1 gives 7.
    const Testing::SteppedRun failed = check(Testing::StepFailure{
        .at = static_cast<std::size_t>(whole.steps.rend() - last - 1), .error = EIO, .persistent = true});
    EXPECT_THAT(failed.text, HasSubstr("unable to get the page. error code="));
    EXPECT_THAT(failed.text,
                HasSubstr(fmt::format("a page of it could not be read, damaged false, errno {}", EIO)));
    // SQLite's text speaks of a malformed file even here, so the damaged flag and the errno are
    // what tell a failed read from real damage.
    EXPECT_THAT(failed.text,
                HasSubstr(fmt::format("database disk image is malformed, damaged false, errno {}", EIO)));
}

}  // namespace
}  // namespace Engine
