#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceValue.h"
#include "engine/storage/SaveNotice.h"

namespace Engine {

class PreferenceWriter;

/// Integer, float and text values by key: all of the player's progress. Reads come from memory. What changes
/// between two commits is stored together or not at all. A key read as another type than it holds gives the
/// fallback. For the main thread only.
class Preferences {
public:
    /// Keeps the values in memory only.
    Preferences();
    /// Keeps the values in `<dataFolder>/preferences.db`. Throws IoError when another game holds the folder,
    /// when its path is too long for the save, or when the save cannot be read for a reason that says nothing
    /// of what it holds, such as an I/O error; then nothing in the folder has changed.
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
