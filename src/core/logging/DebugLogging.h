#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "core/logging/IDebugLogType.h"
#include "engine/object/Log.h"
#include "engine/object/OrderedSet.h"

/// Log categories, and a filter by category that the first call to need it puts into the engine's logger.
namespace Halvix::DebugLogging {

using Engine::LogType;
using CategorySet = Engine::OrderedSet<std::string>;

inline constexpr const char* Uncategorised = "<Uncategorised>";
inline constexpr const char* InternalCategory = "Halvix.DebugLogging";

/// On a registered type, lists a category of its own choosing.
struct CategoryAttribute : Engine::Attribute {
    explicit CategoryAttribute(std::string category) : category(std::move(category)) {}

    std::string category;
};

/// Which types of line a category shows.
struct LogTypeFlags {
    explicit LogTypeFlags(bool allSet = false) : bits(allSet ? All : 0) {}

    bool Get(LogType type) const { return bits & BitOf(type); }
    void Set(LogType type, bool enabled) { bits = enabled ? bits | BitOf(type) : bits & ~BitOf(type); }
    bool Empty() const { return bits == 0; }
    void Add(LogTypeFlags other) { bits |= other.bits; }

private:
    static constexpr unsigned All = 0b11111;
    static unsigned BitOf(LogType type) {
        return static_cast<unsigned>(type) < 5 ? 1u << static_cast<int>(type) : 0;
    }

    unsigned bits;
};

/// The filter. A line belongs to the category with which it starts, if that is listed; exceptions always
/// pass.
class Handler {
public:
    Handler(CategorySet validCategorySet, Engine::Log::Handler defaultHandler);

    void Write(LogType type, const std::string& line) const;

    /// With no flag set, the category shows nothing, whatever `additive` says.
    void EnableCategory(const std::string& category, LogTypeFlags flags, bool additive);
    void EnableCategory(const std::string& category, LogType type, bool enabled);
    /// Sends the lines that pass to `handler`, and gives back the one that had them.
    Engine::Log::Handler Embed(Engine::Log::Handler handler);

private:
    LogTypeFlags FlagsOf(const std::string& category) const;

    Engine::Log::Handler defaultHandler;
    CategorySet categorySet;
    std::unordered_map<std::string, LogTypeFlags> enabledCategoryMap;
};

/// The type's full name, or Uncategorised for an instance of a template.
std::string GetLogCategory(const std::type_info& type);
inline std::string GetLogCategory(const IDebugLogType& logObject) {
    return GetLogCategory(typeid(logObject));
}

/// Gives the engine's logger a line of that category.
void Write(LogType type, const std::string& category, const std::string& message);

/// The two built-in categories, and those of the registered types.
CategorySet Categories();

void EnableCategory(const std::string& category, LogType type, bool enabled);
void EnableCategorySet(const CategorySet& categorySet, LogTypeFlags flags, bool additive);
Engine::Log::Handler EmbedHandler(Engine::Log::Handler handler);

}  // namespace Halvix::DebugLogging
