#pragma once

#include "services/social/SocialPlatform.h"

namespace Halvix {

/// A member of the social network, as last fetched.
class FacebookUserProfile : public HalvixUserProfile {
public:
    using HalvixUserProfile::HalvixUserProfile;

    std::string Id() const override { return cachedId; }
    std::string UserName() const override { return cachedUserName; }
    bool IsFriend() const override { return cachedIsFriend; }
    Platform::UserState State() const override { return Platform::UserState::Offline; }
    Engine::Ref<Engine::Texture> Image() const override { return cachedImage; }
    void Invite() override;
    void FetchImage(std::function<void(bool)> complete) override;

    void SetId(std::string id) { cachedId = std::move(id); }
    void SetUserName(std::string userName) { cachedUserName = std::move(userName); }
    void SetAsFriend(bool isFriend = true) { cachedIsFriend = isFriend; }

private:
    std::string cachedId;
    Engine::Ref<Engine::Texture> cachedImage;
    bool cachedIsFriend = false;
    std::string cachedUserName;
};

/// The member who is logged in.
class FacebookLocalUser : public FacebookUserProfile, public IHalvixLocalUser {
public:
    using FacebookUserProfile::FacebookUserProfile;
    using IHalvixLocalUser::Authenticate;

    bool Authenticated() const override;
    bool Underage() const override;
    void Authenticate(std::function<void(bool)> callback) override;
    void LoadFriends(std::function<void(bool)> callback) override;
    const std::optional<UserProfiles>& GetFriends() const override { return cachedFriends; }

    /// Fetches the id and the name.
    void FetchDetails();

private:
    std::optional<UserProfiles> cachedFriends;
};

/// The social network's back end: login, friends, and the player's privacy choices. It has no scores.
class FacebookSocialPlatform : public SocialPlatform {
public:
    static constexpr const char* AdvertiserTrackingEnabledKey =
        "FacebookSocialPlatform_AdvertiserTrackingEnabled";

    bool HasScoreImplementation() const override { return false; }
    bool CanPubliclyPost() const override { return true; }
    void Authenticate(Engine::Ref<IHalvixLocalUser> user, Outcome callback) override;
    void LoadFriends(Engine::Ref<IHalvixLocalUser> user, Outcome callback) override;
    void UpdateGdpr(bool allowTracking) override;
    void UpdateCcpa(bool doNotSell) override;

    std::string AccessToken() const;

    /// The stored choice. Until there is one, tracking is off where GDPR applies.
    bool AdvertiserTrackingEnabled() const;
    void StoreAdvertiserTrackingEnabled(bool enabled);
    /// Tells the SDK, and stores nothing.
    void SetAdvertiserTrackingEnabled(bool enabled);

protected:
    void InitialiseSocialPlatform() override;

private:
    void OnInitComplete();
    void FetchLocalUser();
};

}  // namespace Halvix
