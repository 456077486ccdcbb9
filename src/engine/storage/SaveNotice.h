#pragma once

#include <chrono>

namespace Engine {

/// Something that befell the save, which the player should be told of.
struct SaveNotice {
    enum class Kind {
        Restored,     ///< The save could not be read, and the last good copy is played.
        StartedAnew,  ///< The save could not be read, and there was no copy to play.
        CannotSave,   ///< Progress is kept in memory only, for the reason given.
        SavingAgain,  ///< After a CannotSave, saves have held for a while and all that was kept is written.
    };
    enum class Reason {
        Unknown,
        ReadOnly,      ///< The data folder, or the save in it, may not be written.
        DiskFull,      ///< There is no room for the save to grow.
        FolderIsFile,  ///< A file stands where the data folder should be.
    };

    Kind kind;
    Reason reason = Reason::Unknown;  ///< For CannotSave.
    double copySavedAt = 0;  ///< For Restored: when the copy was made, in seconds since the epoch (UTC).

    bool operator==(const SaveNotice&) const = default;
};

/// How the save paces itself through trouble. The defaults are the game's; tests shorten them.
struct SavePacing {
    std::chrono::milliseconds retry{1000};  ///< Between attempts while saving fails.
    /// How long saves must hold after a failure before the player is told that all is well. It doubles each
    /// time saving fails again after that, up to the longest.
    std::chrono::milliseconds hold{10'000};
    std::chrono::milliseconds longestHold{320'000};
};

}  // namespace Engine
