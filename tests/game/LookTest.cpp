/*
 * Takes pictures of the lanes at play for a person to look at: film strips of chosen shots, and
 * ten lanes seen from several places and in several window shapes. FilmShot lets the game run
 * while it keeps only the latest frames, so that when a wanted shot ends, its run-up is already on
 * film. The checks ask only whether such a shot came, not how the pictures look.
 */
#include <deque>

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "support/engine/Pictures.h"
#include "support/game/LanesTest.h"

namespace Halvix::Bowling {
namespace {

using Engine::Bitmap;

/// Strips of frames of the lanes at play, written to the build's pictures folder to be looked at.
class LookTest : public LanesTest {
protected:
    static constexpr double Gap = 0.35;  ///< Between the frames of a strip.
    // With four frames taken after the shot, up to seven remain from before, which reach back
    // about two seconds.
    static constexpr std::size_t Frames = 11;

    /// Plays until a shot on lane 0 that `wanted` accepts, and saves the frames that led up to it and a few
    /// after.
    [[nodiscard]] bool FilmShot(const std::string& name, const std::function<bool(const Shot&)>& wanted) {
        std::deque<Bitmap> frames;
        const auto film = [&] {
            frames.push_back(Engine::TakePicture());
            if (frames.size() > Frames) frames.pop_front();
        };
        bool found = false;
        // A try is one finished shot, on whichever lane, so the search ends after 40 of them at
        // the latest.
        for (int tries = 0; tries < 40 && !found; ++tries) {
            const std::size_t before = shots.size();
            while (shots.size() == before) {
                RunSeconds(Gap);
                film();
            }
            // Only the latest shot is judged, even if several ended within the same step.
            found = shots.back().lane == 0 && wanted(shots.back());
        }
        for (int after = 0; after < 4; ++after) {
            RunSeconds(Gap);
            film();
        }
        // In strips of five, which stay legible side by side.
        for (std::size_t first = 0; first < frames.size(); first += 5) {
            // Eleven frames make strips of 5, 5 and 1, saved with the endings _1, _2 and _3; the
            // minimum keeps the last one within the deque.
            const auto end = frames.begin() + static_cast<long>(std::min(first + 5, frames.size()));
            Engine::SavePicture(name + "_" + std::to_string(first / 5 + 1),
                                Engine::FilmStrip({frames.begin() + static_cast<long>(first), end}));
        }
        // The strips are written even when no wanted shot came, so a failed test still leaves its
        // last frames to look at.
        return found;
    }
};

TEST_F(LookTest, AStrikeAndAGutterBall) {
    Open();
    EXPECT_TRUE(FilmShot("lanes_strike", [](const Shot& shot) { return shot.pins == StrikePins; }));
    EXPECT_TRUE(FilmShot("lanes_gutter", [](const Shot& shot) { return shot.pins == 0; }));
}

TEST_F(LookTest, EachReward) {
    SavePlayerLevel(1);
    Open();
    NextShot();
    for (const auto& [reward, name] : {std::pair(RewardedAd::BigBalls, "lanes_big_balls"),
                                       {RewardedAd::Vip, "lanes_vip"},
                                       {RewardedAd::OopsAllPins, "lanes_all_pins"}}) {
        Game()->BowlingRewardHasStarted(reward);
        // Lets the shot that was under way when the reward started go by, as it may not show the
        // reward yet.
        NextShot();
        EXPECT_TRUE(FilmShot(name, [](const Shot&) { return true; }));
        Game()->BowlingRewardHasFinished(reward);
        RunSeconds(5);
    }
    // Both events are needed for the full picture: the first carries the factor for bowlers and
    // machinery, the second shows the lights.
    Game()->SpeedBoostHasStarted(3);
    Game()->BoostHasStarted(IdleGameManager::BoostType::Speed);
    EXPECT_TRUE(FilmShot("lanes_speed_boost", [](const Shot&) { return true; }));
}

TEST_F(LookTest, TenLanes) {
    SaveLanes(10);
    Open();
    RunSeconds(12);
    std::vector<Bitmap> views{Engine::TakePicture()};
    // Ten lanes span x from 0 to 27, so these are the middle of the row and its last lane.
    for (const float x : {13.5f, 27.0f}) {
        const Ref<Transform> camera = Engine::Camera::Main()->GetTransform();
        camera->SetPosition({x, camera->Position().y, camera->Position().z});
        RunSeconds(0.5);
        views.push_back(Engine::TakePicture());
    }
    Engine::SavePicture("lanes_ten", Engine::FilmStrip(views));
    // Each change of size gets half a second of play before its picture, for the view to adapt.
    Service<Engine::Screen>().SetSize(1280, 540);
    RunSeconds(0.5);
    Engine::SavePicture("lanes_ten_wide");
    Service<Engine::Screen>().SetSize(300, 960);
    RunSeconds(0.5);
    Engine::SavePicture("lanes_ten_narrow");
}

}  // namespace
}  // namespace Halvix::Bowling
