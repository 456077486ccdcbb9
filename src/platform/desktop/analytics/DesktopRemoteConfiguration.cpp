/*
 * Loads a local JSON object into a map of strings, from which Value answers, and signals listeners
 * once the map is filled.
 */
#include "platform/desktop/analytics/DesktopRemoteConfiguration.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/LocalFiles.h"

namespace Platform {

void DesktopRemoteConfiguration::Fetch() {
    replies.Send([this] {
        if (replies.failing) return;
        Read();
        // Set after Read and before Updated, so that a listener called by the signal finds the
        // configuration ready and its values in place.
        ready = true;
        Updated();
    });
}

void DesktopRemoteConfiguration::Read() {
    content = ReadLocalFile(path).value_or("");
    values.clear();
    // Writing a value out again takes stack for each level.
    const auto shallow = [](int depth, auto, const auto&) { return depth <= 64; };
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // object check below turns away, leaving no values.
    const auto json = nlohmann::json::parse(content, shallow, false);
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        // Strings lose their quotes and other values keep their JSON form: "a" is stored as a, and
        // 3 as 3. A null counts as a missing key.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

std::optional<std::string> DesktopRemoteConfiguration::Value(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

}  // namespace Platform
