#pragma once

#include <optional>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/OrderedMap.h"

namespace Halvix {

class SaveGameManager;

/// The rewarded videos that the player has watched to the end in the last week, by the hour.
class VideoRewardHistory {
public:
    static constexpr const char* TrackingWindowListKey = "AdvertManager_TrackingWindowList";
    static constexpr int HoursInDay = 24;
    static constexpr int HoursInWeek = 168;

    struct TrackingWindow {
        static void Describe(Engine::Type<TrackingWindow>& type);

        int epochHour = 0;
        int rewardedCount = 0;
    };

    static int HourOf(double epochSeconds);

    /// Reads the stored list; an unreadable one counts as empty.
    explicit VideoRewardHistory(SaveGameManager& saveGame);

    /// Counts one video, forgets what has expired and the hours still to come that a fast clock left, and
    /// stores the list.
    void Add(int currentHour, SaveGameManager& saveGame);

    /// Both ends are included.
    int CountBetween(int startHour, int endHour) const;
    /// By whole days ago, today first; hours still to come are left out.
    Engine::OrderedMap<int, int> CountByDay(int currentHour) const;

private:
    std::vector<TrackingWindow> windows;  ///< Newest first.
};

}  // namespace Halvix
