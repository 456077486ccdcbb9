#pragma once

#include <string>

#include "engine/object/Event.h"

namespace Platform {

/// Opens a link in whichever application handles it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

/// The links that open this application.
class LaunchLinks {
public:
    virtual ~LaunchLinks() = default;

    Engine::Event<const std::string&> LinkActivated;  ///< A link that arrived while the game was running.

    /// The link that started the process, or empty.
    virtual std::string LaunchLink() const = 0;
};

}  // namespace Platform
