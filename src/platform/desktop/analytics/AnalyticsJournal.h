#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Platform {

/// The file in which the analytics stand-ins record events, one JSON object a line. When it is full it
/// becomes the single older file beside it, "<path>.1".
class AnalyticsJournal {
public:
    static constexpr std::uintmax_t DefaultLimit = 1 << 20;

    explicit AnalyticsJournal(std::string path, std::uintmax_t limit = DefaultLimit);

    /// Never throws: a line that cannot be written is lost.
    void Write(const std::string& service, const std::string& event,
               const nlohmann::ordered_json& data) noexcept;

    const std::string& Path() const { return path; }

private:
    std::string path;
    std::uintmax_t limit;
};

}  // namespace Platform
