#pragma once

#include "engine/net/Url.h"

namespace Halvix::UriExtensions {

/// The first value of the query parameter named `prefix`, still escaped.
std::optional<std::string> GetQuery(const Engine::Url& uri, std::string_view prefix);

/// Makes a text fit to be one segment or query value. A space becomes "%20", and the digits are lower case.
std::string EscapeText(std::string_view text);

}  // namespace Halvix::UriExtensions

/// These add to an address's query. The caller escapes what needs it.
namespace Halvix::UriBuilderExtensions {

void AppendQuery(Engine::Url& uri, std::string_view query);
void AppendQuery(Engine::Url& uri, std::string_view prefix, std::string_view value);

}  // namespace Halvix::UriBuilderExtensions
