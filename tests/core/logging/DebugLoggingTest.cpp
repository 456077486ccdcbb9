/*
 * Checks how log lines are filtered by category and type, how they reach a file and how status
 * values are kept. The first test captures what passes the filter through the log handler. The
 * second goes through a configuration asset, restarting between runs, and reads back the files on
 * disk. The last sets status values before and after activation and inspects the handler's stored
 * pairs.
 */
#include "core/logging/DebugLogging.h"

#include <fstream>
#include <sstream>

#include "core/logging/DebugLoggingConfiguration.h"
#include "core/logging/StatusLoggingManager.h"
#include "support/core/CoreTest.h"

namespace Halvix {
namespace {

using Engine::LogType;
using testing::ElementsAre;

constexpr const char* Listed = "Halvix.DummyStatusLogging";

class DebugLoggingTest : public CoreTest {
protected:
    // Storage is on disk because LogFile reads the written files back through an ordinary stream.
    DebugLoggingTest() : CoreTest(Storage::OnDisk) {
        Service<Engine::Log>().SetEnabled(true);
        Service<Engine::Log>().SetHandler(
            [this](LogType, const std::string& line) { lines.push_back(line); });
    }

    // The suffix follows the full file name: an empty one reads the current log and ".old" the
    // previous one. A file that cannot be opened reads as empty text.
    std::string LogFile(const std::string& suffix) {
        std::ostringstream text;
        text << std::ifstream(GetRuntime().DataFolder() + "/Halvix/DebugLogging.log" + suffix).rdbuf();
        return text.str();
    }

    std::vector<std::string> lines;
};

TEST_F(DebugLoggingTest, AListedCategoryShowsOnlyProblemsUntilToldOtherwise) {
    EXPECT_EQ(DebugLogging::GetLogCategory(DummyStatusLogging()), Listed);
    EXPECT_EQ(DebugLogging::GetLogCategory(typeid(std::vector<int>)), "<Uncategorised>");

    // Left out of the enabled set, the listed category loses plain messages but keeps warnings.
    // "Other" is not a listed category and shows its plain message.
    DebugLogging::EnableCategorySet({}, DebugLogging::LogTypeFlags(), false);
    DebugLogging::Write(LogType::Log, Listed, "dropped");
    DebugLogging::Write(LogType::Warning, Listed, "warned");
    DebugLogging::Write(LogType::Log, "Other", "plain");
    // With these arguments even an error of the category is silenced, yet an exception still gets
    // through.
    DebugLogging::EnableCategorySet({Listed}, DebugLogging::LogTypeFlags(), true);
    DebugLogging::Write(LogType::Error, Listed, "silenced");
    DebugLogging::Write(LogType::Exception, Listed, "thrown");
    // The first line comes from the logging system itself, not from a Write in this test.
    EXPECT_THAT(lines,
                ElementsAre("Halvix.DebugLogging: Registered handler", "Halvix.DummyStatusLogging: warned",
                            "Other: plain", "Halvix.DummyStatusLogging: thrown"));
    TakeErrors();
}

TEST_F(DebugLoggingTest, EachConfigurationStartsOneLogFileAndKeepsTheOneBefore) {
    for (const char* message : {"earlier", "later"}) {
        Restart();
        Service<Engine::Log>().SetEnabled(true);
        Service<Engine::Log>().SetHandler({});
        const auto configuration = CreateAsset<DebugLoggingConfiguration>();
        configuration->logToFile = true;
        configuration->logEnabledCategoryList = {Listed};
        configuration->Activate();
        DebugLogging::Write(LogType::Log, Listed, message);
        // A second activation in the same run must not start another file; otherwise "later" would
        // end up in the ".old" file. The uncategorised message after it must stay out of the file.
        configuration->Activate();
        Service<Engine::Log>().Info("uncategorised");
    }
    EXPECT_EQ(LogFile(""), "Log: Halvix.DummyStatusLogging: later\n");
    EXPECT_EQ(LogFile(".old"), "Log: Halvix.DummyStatusLogging: earlier\n");
}

TEST_F(DebugLoggingTest, StatusLoggingDropsWhatComesBeforeItsActivation) {
    const auto status = StartInitialiser([](Initialiser& starting) {
                            // This runs before activation, so "early" must not appear among the
                            // stored values.
                            starting.AcquireManager<StatusLoggingManager>()->SetKeyValue("early", "1");
                        })->GetManager<StatusLoggingManager>();
    status->SetKeyValue("kept", "2");
    status->SetKeyValue("gone", "3");
    // Setting a key to nullopt removes it.
    status->SetKeyValue("gone", std::nullopt);
    EXPECT_THAT(dynamic_cast<const DummyStatusLogging&>(*status->Handler()).valuesByKey,
                ElementsAre(testing::Pair("kept", "2")));
}

}  // namespace
}  // namespace Halvix
