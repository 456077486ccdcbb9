#pragma once

#include <optional>
#include <typeinfo>

#include "core/Vocabulary.h"
#include "data/json/JsonValue.h"
#include "engine/format/DateTime.h"
#include "engine/object/Object.h"

namespace Halvix::Template {

/// A saved game held in memory.
class SavedGame : public Engine::Object {
public:
    SavedGame() : name(DateName()) {}
    /// Contents that are not a JSON object give an empty database.
    SavedGame(std::string_view contents, std::string name);
    explicit SavedGame(std::string_view contents) : SavedGame(contents, DateName()) {}
    SavedGame(std::string_view contents, Engine::DateTime dateTime)
        : SavedGame(contents, GetDateName(dateTime)) {}
    SavedGame(std::string_view contents, double epochSeconds);

    /// The local date and time, in the player's culture.
    static std::string DateName();
    static std::string GetDateName(Engine::DateTime dateTime);
    /// No debug game ships, so this is always empty.
    static Ref<SavedGame> LoadDebugGame() { return nullptr; }
    static Ref<SavedGame> CreateDebugGame(std::string name) { return CreateDebugGame({}, std::move(name)); }
    static Ref<SavedGame> CreateDebugGame(std::string_view contents, std::string name);

    const std::string& Name() const { return name; }
    const JsonObject& Database() const { return database; }
    bool Debug() const { return debug; }
    /// As JSON.
    std::string Contents() const;

    void Clear() { database.clear(); }
    void Set(const std::string& key, JsonValue value) { database.insert_or_assign(key, std::move(value)); }
    void Remove(const std::string& key) { database.erase(key); }
    bool Contains(const std::string& key) const { return database.contains(key); }

    /// A missing value, or one of another kind, gives the default. An integer beyond 32 bits throws.
    int Get(const std::string& key, int defaultValue) const;
    float Get(const std::string& key, float defaultValue) const;
    /// For the other kinds of JsonValue. A null is an InvalidOperationError.
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        const JsonValue* entry = Find(key);
        if (entry && entry->As<std::nullptr_t>()) ThrowNull(key, JsonValue{T{}});
        return entry && entry->As<T>() ? *entry->As<T>() : defaultValue;
    }

private:
    const JsonValue* Find(const std::string& key) const;
    [[noreturn]] static void ThrowNull(const std::string& key, const JsonValue& wanted);

    std::string name;
    JsonObject database;
    bool debug = false;
};

}  // namespace Halvix::Template
