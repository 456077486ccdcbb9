/*
 * Supplies the shared half of a back end built on a score service, and profiles that wrap the
 * service's users. A derived platform provides the service and converts its users, while derived
 * profiles add the invitation and image fetching that the wrappers leave abstract. The service is
 * obtained during initialisation, and login, friends and scores all run through it.
 */
#pragma once

#include <memory>

#include "services/social/SocialPlatform.h"

namespace Halvix {

/// The base of a back end over a phone's leaderboards and achievements. This game has none.
class SocialScorePlatform : public SocialPlatform {
public:
    // Null until initialisation, and afterwards too if the derived class returned no service.
    const std::shared_ptr<Platform::ScoreService>& EngineDerivedSocialPlatform() const { return scores; }

    void Authenticate(Engine::Ref<IHalvixLocalUser> user, Outcome callback) override;
    void LoadFriends(Engine::Ref<IHalvixLocalUser> user, Outcome callback) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   Loaded<Engine::Ref<IHalvixUserProfile>> callback) override;

    void QueryPlayerHighScore(const std::string& board,
                              std::function<void(const Platform::PlayerScore&)> onGetScore,
                              std::function<void()> onFailed);

protected:
    // Create calls this once construction is over, when the pure virtual function can reach the
    // derived class.
    void InitialiseSocialPlatform() override { scores = GetInstanceOfEngineDerivedSocialPlatform(); }
    Platform::ScoreService& Scores() override;

    virtual std::shared_ptr<Platform::ScoreService> GetInstanceOfEngineDerivedSocialPlatform() = 0;
    // Must call the callback itself with the converted users, since LoadUsers does nothing after
    // this.
    virtual void CastLoadedUsers(const std::vector<Engine::Ref<Platform::ScoreUser>>& users,
                                 Loaded<Engine::Ref<IHalvixUserProfile>> callback) = 0;

private:
    std::shared_ptr<Platform::ScoreService> scores;
};

/// Wraps one of the score service's users.
class HalvixScorePlatformUserProfile : public HalvixUserProfile {
public:
    HalvixScorePlatformUserProfile(const Engine::Ref<SocialPlatform>& socialPlatform,
                                   Engine::Ref<Platform::ScoreUser> profile)
        : HalvixUserProfile(socialPlatform), profile(std::move(profile)) {}

    const Engine::Ref<Platform::ScoreUser>& EngineDerivedUserProfile() const { return profile; }

    // This and the getters below read the wrapped user without a check, so profile must not be
    // null. Nothing is cached, so a change in the service's object shows at the next call.
    std::string Id() const override { return profile->id; }
    std::string UserName() const override { return profile->userName; }
    bool IsFriend() const override { return profile->isFriend; }
    Platform::UserState State() const override { return profile->state; }
    Engine::Ref<Engine::Texture> Image() const override { return profile->image; }

private:
    Engine::Ref<Platform::ScoreUser> profile;
};

/// Wraps the score service's local user.
class HalvixScorePlatformLocalUser : public HalvixScorePlatformUserProfile, public IHalvixLocalUser {
public:
    // Two objects feed this class: user gives the login state, the underage flag and the friends,
    // while profile gives the id, name, state and image.
    HalvixScorePlatformLocalUser(const Engine::Ref<SocialPlatform>& socialPlatform,
                                 Engine::Ref<Platform::ScoreLocalUser> user,
                                 Engine::Ref<Platform::ScoreUser> profile)
        : HalvixScorePlatformUserProfile(socialPlatform, std::move(profile)), user(std::move(user)) {}

    const Engine::Ref<Platform::ScoreLocalUser>& EngineDerivedLocalUser() const { return user; }
    const std::vector<Engine::Ref<Platform::ScoreUser>>& Friends() const { return user->friends; }

    using IHalvixLocalUser::Authenticate;
    bool Authenticated() const override { return user->authenticated; }
    bool Underage() const override { return user->underage; }
    void Authenticate(std::function<void(bool)> callback) override;
    void LoadFriends(std::function<void(bool)> callback) override;
    const std::optional<UserProfiles>& GetFriends() const override { return cachedFriends; }

protected:
    // LoadFriends calls this after each successful load and stores the result in place of the
    // earlier list.
    virtual UserProfiles CastAndGetFriends(const std::vector<Engine::Ref<Platform::ScoreUser>>& friends) = 0;

private:
    Engine::Ref<Platform::ScoreLocalUser> user;
    // Optional, so that friends not yet loaded can be told from a loaded list with nobody in it.
    std::optional<UserProfiles> cachedFriends;
};

}  // namespace Halvix
