#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {

class PreferenceWriter;

using PreferenceValue = std::variant<int, float, std::string>;

/// Lets a map with string keys be searched by a view, without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using PreferenceTable = std::unordered_map<std::string, PreferenceValue, TextHash, std::equal_to<>>;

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

/// Integer, float and text values by key: all of the player's progress. Reads come from memory. What changes
/// between two commits is stored together or not at all. A key read as another type than it holds gives the
/// fallback. For the main thread only.
class Preferences {
public:
    /// Keeps the values in memory only.
    Preferences();
    /// Keeps the values in `<dataFolder>/preferences.db`. Throws IoError when another game holds the folder.
    explicit Preferences(const std::string& dataFolder, const SavePacing& pacing = {});
    /// Saves.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The text without a copy, valid until the key next changes.
    std::string_view ViewString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands the changes since the last commit to the writer's thread, as one transaction, and does not wait.
    void Commit();
    /// Commits, and waits until the data is synced to disk. False when it could not be written; it is then
    /// retried.
    bool Save();
    /// Asks for the last good copy to be made afresh from the saved values, without waiting for it.
    void RefreshCopy();

    /// What the player has yet to be told of the save, oldest first. A failure to save is told as it begins,
    /// and again for each new reason while it lasts; SavingAgain once saves have held after it.
    std::vector<SaveNotice> TakeNotices();

private:
    template <class Stored>
    const Stored* Find(std::string_view key) const;
    template <class Stored, class Given>
    void Set(std::string_view key, Given value);

    PreferenceTable values;
    std::unique_ptr<PreferenceWriter> writer;
};

}  // namespace Engine
