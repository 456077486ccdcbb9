/*
 * Answers reads from a table in memory and, where there is a writer, queues changes to that table
 * with it. A setter updates the table first, then queues the stored value, which waits there until
 * Commit or Save. Without a writer the same calls work on memory alone. Table and queue are both
 * the main thread's, so no lock is taken here.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceWriter.h"

namespace Engine {

Preferences::Preferences() = default;

Preferences::Preferences(const std::string& dataFolder, const SavePacing& pacing) {
    auto file = std::make_unique<PreferenceFile>(dataFolder);
    PreferenceFile::Contents contents = file->Load();
    values = std::move(contents.values);
    writer = std::make_unique<PreferenceWriter>(std::move(file), pacing);
    if (contents.recovered) {
        writer->Tell(contents.copySavedAt ? SaveNotice{.kind = SaveNotice::Kind::Restored,
                                                       .copySavedAt = *contents.copySavedAt}
                                          : SaveNotice{.kind = SaveNotice::Kind::StartedAnew});
        // Queued by hand, as Set skips a value equal to the one in memory and would never pass
        // these on.
        for (const auto& [key, value] : values) writer->Uncommitted().Set(key, value);
        Save();
    }
}

Preferences::~Preferences() {
    // Runs before the members are destroyed, so the writer is still there to wait on.
    Save();
}

template <class Stored>
const Stored* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    // A missing key and one of another type both give null, so getters fall back alike.
    return found == values.end() ? nullptr : std::get_if<Stored>(&found->second);
}

template <class Stored, class Given>
void Preferences::Set(std::string_view key, Given value) {
    auto entry = values.find(key);
    if (entry == values.end()) {
        entry = values.emplace(key, Stored(value)).first;
    } else if (Stored* stored = std::get_if<Stored>(&entry->second)) {
        // An equal value queues nothing. NaN equals nothing, so it is queued each time; -0.0 set
        // over 0.0 is dropped.
        if (*stored == value) return;
        *stored = value;
    } else {
        // The key changes type: SetFloat over an int 3 leaves a float, and GetInt then gives its
        // fallback.
        entry->second = Stored(value);
    }
    if (writer) writer->Uncommitted().Set(key, entry->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return std::string(ViewString(key, fallback));
}

std::string_view Preferences::ViewString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Before the erase, after which a key viewing the entry's own text would dangle.
    if (writer) writer->Uncommitted().Delete(key);
    values.erase(found);
}

void Preferences::DeleteAll() {
    values.clear();
    if (writer) writer->Uncommitted().DeleteAll();
}

void Preferences::Commit() {
    if (writer) writer->Commit();
}

bool Preferences::Save() {
    // With no writer there is nothing to fail, so this is true.
    return !writer || writer->Save();
}

void Preferences::RefreshCopy() {
    if (writer) writer->RefreshCopy();
}

std::vector<SaveNotice> Preferences::TakeNotices() {
    return writer ? writer->TakeNotices() : std::vector<SaveNotice>();
}

}  // namespace Engine
