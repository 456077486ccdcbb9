/*
 * Runs the keyboard and screen capture managers in a scene and follows their callbacks through one
 * shared log, whose order is what the tests compare. Replies arrive over later frames, and
 * screenshots are also written on a thread pool, so the tests run frames, or wait for the pool,
 * before they look at the log.
 */
#include <filesystem>

#include "engine/storage/ThreadPool.h"
#include "platform/desktop/LocalFiles.h"
#include "services/device/KeyboardManager.h"
#include "services/device/ScreenCaptureManager.h"
#include "support/engine/Gestures.h"
#include "support/services/ServicesTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
namespace Gestures = Engine::Gestures;

class DeviceManagersThreadsTest : public ServicesTest {
protected:
    DeviceManagersThreadsTest() : ServicesTest(Storage::OnDisk) {
        StartScene<KeyboardManager, ScreenCaptureManager>();
    }

    bool OpenKeyboard(const std::string& text) {
        const bool opened = Get<KeyboardManager>()->OpenKeyboard(
            text, [this](const std::string& entered) { log.push_back(entered); },
            [this, text] { log.push_back("cancelled " + text); });
        RunFrames(2);
        return opened;
    }

    std::vector<std::string> log;
};

TEST_F(DeviceManagersThreadsTest, OneKeyboardIsOpenAtATime) {
    EXPECT_TRUE(OpenKeyboard("Café"));
    EXPECT_FALSE(OpenKeyboard("second"));
    // Removes the whole "é", although it takes two bytes in UTF-8, so that "e!" makes "Cafe!".
    Gestures::TapKey(Engine::Key::Backspace);
    Gestures::TypeText("e!");
    Gestures::TapKey(Engine::Key::Enter);
    RunFrames(2);

    EXPECT_TRUE(OpenKeyboard("third"));
    Tap(StandIns().keyboard.OpenCard(), Platform::Card::Choice::Decline);
    RunFrames(2);
    // The refused request comes first, because it is cancelled while the first keyboard is still
    // open.
    EXPECT_THAT(log, ElementsAre("cancelled second", "Cafe!", "cancelled third"));
}

TEST_F(DeviceManagersThreadsTest, AKeyboardCallbackThatThrowsIsReportedOnce) {
    StandIns().keyboard.replies.failing = true;
    Get<KeyboardManager>()->OpenKeyboard("", {}, [] { throw InvalidOperationError("A caller's mistake"); });
    RunFrames(4);
    EXPECT_THAT(TakeErrors(), ElementsAre("A caller's mistake"));
    // The keyboard must be free again, even though the callback that ended the last request threw.
    EXPECT_TRUE(OpenKeyboard("next"));
}

TEST_F(DeviceManagersThreadsTest, CapturesAreWrittenInOrderAndAFailureDoesNotStopTheQueue) {
    const std::string folder = GetRuntime().DataFolder() + "/Data/Screenshot/";
    // A folder with something in it stands where the picture should go, so that one write fails.
    std::filesystem::create_directories(folder + "blocked.png/in-the-way");
    for (const char* name : {"first", "blocked", "throwing", "last"}) {
        const auto written = [this](const SystemPath& path) {
            log.push_back(path.Text());
            // The third entry is that of "throwing", after the first path and the one failure.
            // "last" must still be written.
            if (log.size() == 3) throw InvalidOperationError("A caller's mistake");
        };
        Get<ScreenCaptureManager>()->CaptureScreenshot(name, written, [this] { log.push_back("failed"); });
    }
    ASSERT_TRUE(RunUntil([&] {
        // The files are written on other threads, and their results come back to the log in later
        // frames.
        Service<Engine::ThreadPool>().WaitUntilIdle();
        return log.size() == 4;
    }));
    EXPECT_THAT(log,
                ElementsAre(folder + "first.png", "failed", folder + "throwing.png", folder + "last.png"));
    EXPECT_THAT(TakeErrors(), ElementsAre("A caller's mistake"));
    EXPECT_THAT(Platform::ReadLocalFile(log[0]).value(), StartsWith("\xff\xd8"))
        << "A JPEG, whatever its name";
}

}  // namespace
}  // namespace Halvix
