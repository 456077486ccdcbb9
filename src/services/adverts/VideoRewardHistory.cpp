#include "services/adverts/VideoRewardHistory.h"

#include <algorithm>

#include "data/json/JsonHelper.h"
#include "data/save/SaveGameManager.h"
#include "engine/maths/Maths.h"

namespace Halvix {
namespace {

/// A stored count above this is damage, and adding such counts up could overflow.
constexpr int MostVideosInAnHour = 100'000;

/// A window is written in the hour that it counts, so one that begins after the current hour's end was left
/// by a clock that ran fast.
bool HourAhead(int epochHour, int currentHour) {
    return SaveGameManager::MomentAhead(epochHour * 3600.0, (currentHour + 1) * 3600.0);
}

}  // namespace

void VideoRewardHistory::TrackingWindow::Describe(Engine::Type<TrackingWindow>& type) {
    type.Field("EpochHour", &TrackingWindow::epochHour)
        .Field("RewardedCount", &TrackingWindow::rewardedCount);
}

int VideoRewardHistory::HourOf(double epochSeconds) {
    return Engine::Maths::Saturate<int>(epochSeconds / 3600);
}

VideoRewardHistory::VideoRewardHistory(SaveGameManager& saveGame) {
    try {
        windows = JsonHelper::DeserialiseObject<std::vector<TrackingWindow>>(
            saveGame.GetString(TrackingWindowListKey, "[]"));
    } catch (const JsonError&) {
        // The history is updated just before a video's reward is given, which it must not prevent.
    }
    std::erase_if(windows, [](const TrackingWindow& window) {
        return window.epochHour < 0 || window.rewardedCount < 0 || window.rewardedCount > MostVideosInAnHour;
    });
}

void VideoRewardHistory::Add(int currentHour, SaveGameManager& saveGame) {
    std::erase_if(windows,
                  [=](const TrackingWindow& window) { return HourAhead(window.epochHour, currentHour); });
    if (windows.empty() || windows.front().epochHour != currentHour)
        windows.insert(windows.begin(), {currentHour, 0});
    ++windows.front().rewardedCount;

    const auto expired = [=](const TrackingWindow& window) {
        return window.epochHour <= currentHour - HoursInWeek;
    };
    windows.erase(std::ranges::find_if(windows, expired), windows.end());
    saveGame.SetString(TrackingWindowListKey, JsonHelper::SerialiseObject(windows));
}

int VideoRewardHistory::CountBetween(int startHour, int endHour) const {
    int count = 0;
    for (const TrackingWindow& window : windows) {
        if (window.epochHour >= startHour && window.epochHour <= endHour) count += window.rewardedCount;
    }
    return count;
}

Engine::OrderedMap<int, int> VideoRewardHistory::CountByDay(int currentHour) const {
    Engine::OrderedMap<int, int> counts;
    for (const TrackingWindow& window : windows) {
        if (!HourAhead(window.epochHour, currentHour))
            counts[(currentHour - window.epochHour) / HoursInDay] += window.rewardedCount;
    }
    return counts;
}

}  // namespace Halvix
