/*
 * Drives dialogs, the store's card and adverts by touch and key, and checks how a dialog looks on
 * several screens. The waits poll frame by frame, and the short runs after them let things settle
 * before they are measured or touched. Cards and objects are looked up again after such a run,
 * since the one first seen may have been replaced.
 */
#include "support/play/DialogPlayTest.h"

#include <gmock/gmock.h>

#include "engine/text/widgets/TextGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "support/engine/Gestures.h"

namespace Halvix::Bowling {

namespace {

/// The last is the size that the tests play at.
constexpr std::pair<int, int> ScreenSizes[] = {
    {360, 640}, {1080, 2340}, {768, 1024}, {1280, 720}, {540, 960}};

void ExpectInView(const Engine::Component& widget, int width, int height) {
    for (const auto& corner : widget.GetComponent<Engine::RectTransform>()->WorldCorners()) {
        // One pixel of slack absorbs rounding: on a width of 360, a corner at 360.8 passes and one
        // at 361 fails.
        EXPECT_TRUE(corner.x > -1 && corner.x < width + 1 && corner.y > -1 && corner.y < height + 1)
            << widget.GetSceneObject()->Name() << " is off a screen of " << width << " x " << height;
    }
}

}  // namespace

void DialogPlayTest::See(const std::string& pathEnd) {
    SCOPED_TRACE(pathEnd);
    ASSERT_TRUE(RunUntil([&] { return !Shown(pathEnd).Empty(); }));
    RunSeconds(0.5);
    const Ref<SceneObject> object = Shown(pathEnd);
    const auto texts = object->GetComponentsInChildren<Engine::TextGraphic>();
    for (const auto& text : texts) {
        EXPECT_THAT(text->Text(), testing::Not(testing::ContainsRegex("^$|loc_|[{]")))
            << text->GetSceneObject()->Name();
    }
    for (const auto& [width, height] : ScreenSizes) {
        Service<Engine::Screen>().SetSize(width, height);
        // The layout needs frames to follow the new size before the corners mean anything.
        RunFrames(2);
        ExpectInView(*object->GetTransform(), width, height);
        for (const auto& text : texts) ExpectInView(*text, width, height);
    }
}

bool DialogPlayTest::Goes(const std::string& pathEnd) {
    return RunUntil([&] { return Shown(pathEnd).Empty(); });
}

void DialogPlayTest::TouchCard(Choice choice) {
    const auto card = [] {
        // The store's card comes first if both are open.
        return StandIns().store.OpenCard() ? StandIns().store.OpenCard() : StandIns().adverts.OpenCard();
    };
    ASSERT_TRUE(RunUntil([&] { return !card().Empty(); }));
    RunSeconds(0.5);
    Platform::Tap(card(), choice);
}

void DialogPlayTest::WatchVideo() {
    ASSERT_TRUE(RunUntil([] { return !StandIns().adverts.OpenCard().Empty(); }));
    // The video has to play to its end before its card is accepted.
    RunSeconds(StandIns().adverts.videoSeconds);
    TouchCard(Choice::Accept);
}

void DialogPlayTest::PressBack() {
    RunSeconds(0.5);
    Engine::Gestures::TapKey(Engine::Key::Escape);
}

void DialogPlayTest::StartCounting() {
    startingMoney = Game()->Currency();
    // Paid takes these earnings off again. From 100, with 30 bowled and 90 left, it gives -40, so
    // spending shows as a negative number.
    Game()->ProductHasProcessed.Add([this](int pins, double value, const auto&) { bowled += pins * value; });
}

}  // namespace Halvix::Bowling
