#include "template/save/SavedGame.h"

#include "data/json/JsonHelper.h"
#include "engine/format/CurrentCulture.h"
#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Halvix::Template {

namespace {

Engine::DateTime LocalTime(double utc) {
    return Engine::DateTime::FromEpochSeconds(utc + Service<Engine::Clock>().ZoneOffsetAt(utc));
}

}  // namespace

SavedGame::SavedGame(std::string_view contents, std::string name) : name(std::move(name)) {
    try {
        database = JsonHelper::DeserialiseObject<JsonObject>(contents, true);
    } catch (const JsonError&) {
        database.clear();
    }
}

SavedGame::SavedGame(std::string_view contents, double epochSeconds)
    : SavedGame(contents, LocalTime(epochSeconds)) {}

std::string SavedGame::DateName() {
    return GetDateName(LocalTime(Service<Engine::Clock>().Utc()));
}

std::string SavedGame::GetDateName(Engine::DateTime dateTime) {
    return dateTime.ToString("D", Engine::CurrentCulture()) + " " +
           dateTime.ToString("t", Engine::CurrentCulture());
}

Ref<SavedGame> SavedGame::CreateDebugGame(std::string_view contents, std::string name) {
    const auto game = New<SavedGame>(contents, std::move(name));
    game->debug = true;
    return game;
}

std::string SavedGame::Contents() const {
    return JsonHelper::SerialiseObject(database, true);
}

int SavedGame::Get(const std::string& key, int defaultValue) const {
    const JsonValue* entry = Find(key);
    const auto* number = entry ? entry->As<std::int64_t>() : nullptr;
    if (!number) return defaultValue;
    if (!std::in_range<int>(*number))
        throw OutOfRangeError("Get: " + key + ": is too large for a 32-bit integer");
    return static_cast<int>(*number);
}

float SavedGame::Get(const std::string& key, float defaultValue) const {
    const JsonValue* entry = Find(key);
    const auto* number = entry ? entry->As<double>() : nullptr;
    return number ? static_cast<float>(*number) : defaultValue;
}

const JsonValue* SavedGame::Find(const std::string& key) const {
    const auto found = database.find(key);
    return found == database.end() ? nullptr : &found->second;
}

void SavedGame::ThrowNull(const std::string& key, const JsonValue& wanted) {
    static constexpr const char* kindNames[] = {"Null",   "Boolean", "Long",      "Double",
                                                "String", "List",    "Dictionary"};
    throw InvalidOperationError("Get: " + key + ": Type: " + kindNames[wanted.value.index()] +
                                ": is assigned to null which is not supported");
}

}  // namespace Halvix::Template
