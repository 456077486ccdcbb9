#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the header of that name, in any letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// One request to an http or https address. Redirections are followed, but never from https to http.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    /// When given, the body of a successful answer goes to this file and not to memory.
    std::string downloadPath;
    int timeoutMilliseconds = 0;               ///< For the whole exchange; 0 for no limit.
    int stallMilliseconds = 60'000;            ///< For a stretch in which nothing moves; 0 for no limit.
    std::size_t mostResponseBytes = 64 << 20;  ///< A longer body fails the request.
};

enum class HttpOutcome {
    Completed,  ///< The server answered, whatever its status code.
    Failed,
    TimedOut,
    Aborted,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    std::string error;  ///< Why it failed.
    int statusCode = 0;
    HttpHeaders headers;  ///< The values of a repeated header are joined with ", ".
    std::string body;

    bool Succeeded() const {
        return outcome == HttpOutcome::Completed && statusCode >= 200 && statusCode < 300;
    }
};

}  // namespace Engine
