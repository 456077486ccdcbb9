/*
 * Describes people on a social back end as two interfaces, one for any person and one for the
 * player, plus a base class that ties a profile to its platform. The player interface and the base
 * class both inherit the person interface virtually, so a class that joins them has a single
 * person base, and the profile's overrides serve the player interface too.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/ScoreService.h"

namespace Halvix {

class SocialPlatform;

/// A person on one social back end.
class IHalvixUserProfile {
public:
    virtual ~IHalvixUserProfile() = default;

    virtual Engine::Ref<SocialPlatform> GetSocialPlatform() const = 0;
    virtual std::string Id() const = 0;
    virtual std::string UserName() const = 0;
    virtual bool IsFriend() const = 0;
    virtual Platform::UserState State() const = 0;
    virtual Engine::Ref<Engine::Texture> Image() const = 0;
    virtual void Invite() = 0;
};

using UserProfiles = std::vector<Engine::Ref<IHalvixUserProfile>>;

/// The player on this device.
class IHalvixLocalUser : public virtual IHalvixUserProfile {
public:
    virtual bool Authenticated() const = 0;
    virtual bool Underage() const = 0;
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    /// The text is always empty.
    void Authenticate(std::function<void(bool, const std::string&)> callback) {
        // The lambda takes one bool, so this call picks the pure virtual overload and not this one
        // again.
        Authenticate([callback = std::move(callback)](bool success) { callback(success, ""); });
    }

    virtual void LoadFriends(std::function<void(bool)> callback) = 0;
    /// None until they have been loaded.
    virtual const std::optional<UserProfiles>& GetFriends() const = 0;
};

/// The base of the back ends' profiles.
class HalvixUserProfile : public Engine::Object, public virtual IHalvixUserProfile {
public:
    explicit HalvixUserProfile(const Engine::Ref<SocialPlatform>& socialPlatform)
        : cachedSocialPlatform(socialPlatform) {}

    Engine::Ref<SocialPlatform> GetSocialPlatform() const override { return cachedSocialPlatform.Lock(); }
    virtual bool HasImage() const { return static_cast<bool>(Image()); }
    virtual void FetchImage(std::function<void(bool)> complete) = 0;

private:
    // Weak because the platform holds its local user by a strong reference, and two strong ones
    // would keep each other alive.
    Engine::WeakRef<SocialPlatform> cachedSocialPlatform;
};

}  // namespace Halvix
