#include "platform/desktop/analytics/AnalyticsJournal.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Platform {

AnalyticsJournal::AnalyticsJournal(std::string path, std::uintmax_t limit)
    : path(std::move(path)), limit(limit) {}

void AnalyticsJournal::Write(const std::string& service, const std::string& event,
                             const nlohmann::ordered_json& data) noexcept {
    if (path.empty()) return;
    try {
        const nlohmann::ordered_json record{{"time", Engine::Service<Engine::Clock>().Utc()},
                                            {"service", service},
                                            {"event", event},
                                            {"data", data}};
        const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        if (line.size() > limit) return;

        std::uintmax_t size = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
        if (size + line.size() > limit) {
            std::filesystem::rename(path, path + ".1");
            size = 0;
        }
        std::ofstream file(path, std::ios::app | std::ios::binary);
        file << line;
        file.close();
        // Half a line, left by a full disk, would spoil the next one too.
        if (!file) std::filesystem::resize_file(path, size);
    } catch (const std::exception&) {
        // Events are reported between a purchase's confirmation and its grant, which nothing may interrupt.
    }
}

}  // namespace Platform
