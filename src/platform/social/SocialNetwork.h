#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace Engine {
class Texture;
}

namespace Platform {

/// The answer to a login or a graph request.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    std::string json;
    Engine::Ref<Engine::Texture> picture;

    bool Valid() const { return error.empty() && !cancelled; }
};

/// The social network's SDK. It answers on the main thread and on a later frame.
class SocialNetwork {
public:
    using Answer = std::function<void(const SocialResult&)>;

    virtual ~SocialNetwork() = default;

    virtual void Initialise(std::function<void()> onInitialised) = 0;
    virtual bool Initialised() const = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Answer answer) = 0;
    virtual bool LoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;

    virtual void GraphGet(const std::string& path, Answer answer) = 0;
    virtual void FetchDeferredAppLink(Answer answer) = 0;

    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                          int state) = 0;
};

}  // namespace Platform
