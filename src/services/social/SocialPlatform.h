/*
 * Defines the common face of a social back end: local user, login, friends, privacy choices and
 * optional score operations, plus the message about a finished login. Create builds a platform and
 * then initialises it, and callers reach the player through LocalUser. The score operations have
 * default bodies that find their service through Scores, so a derived class with scores need only
 * supply that and LoadUsers.
 */
#pragma once

#include <string>
#include <vector>

#include "core/notifications/INotification.h"
#include "services/social/HalvixUserProfile.h"

namespace Halvix {

/// One social back end. Make it with `Create`, which also initialises it.
class SocialPlatform : public Engine::Object {
public:
    using Outcome = Platform::ScoreService::Outcome;
    template <class T>
    using Loaded = Platform::ScoreService::Loaded<T>;

    template <class T, class... Args>
    static Engine::Ref<T> Create(Args&&... args) {
        Engine::Ref<T> platform = Engine::New<T>(std::forward<Args>(args)...);
        // Runs after construction because a virtual call from the base constructor would not reach
        // T's override. The cast to the base lets the call compile when T declares its override
        // protected, as FacebookSocialPlatform does.
        static_cast<SocialPlatform&>(*platform).InitialiseSocialPlatform();
        return platform;
    }

    const Engine::Ref<IHalvixLocalUser>& LocalUser() const { return localUser; }

    virtual bool HasScoreImplementation() const = 0;
    virtual bool CanPubliclyPost() const = 0;
    virtual void Authenticate(Engine::Ref<IHalvixLocalUser> user, Outcome callback) = 0;
    virtual void LoadFriends(Engine::Ref<IHalvixLocalUser> user, Outcome callback) = 0;
    virtual void UpdateGdpr(bool allowTracking) = 0;
    virtual void UpdateCcpa(bool doNotSell) = 0;

    // On a back end without scores, each of these is a NotSupportedError.
    virtual Platform::Achievement CreateAchievement();
    virtual Engine::Ref<Platform::Leaderboard> CreateLeaderboard();
    virtual bool GetLoading(Engine::Ref<Platform::Leaderboard> leaderboard);
    virtual void LoadAchievementDescriptions(Loaded<Platform::AchievementDescription> callback);
    virtual void LoadAchievements(Loaded<Platform::Achievement> callback);
    virtual void LoadScores(Engine::Ref<Platform::Leaderboard> leaderboard, Outcome callback);
    virtual void LoadScores(const std::string& leaderboardId, Loaded<Platform::PlayerScore> callback);
    // Throws unless overridden, even in a class that overrides Scores.
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           Loaded<Engine::Ref<IHalvixUserProfile>> callback);
    virtual void ReportProgress(const std::string& achievementId, double progress, Outcome callback);
    virtual void ReportScore(std::int64_t score, const std::string& board, Outcome callback);
    virtual void ShowAchievementsUI();
    virtual void ShowLeaderboardUI();

protected:
    virtual void InitialiseSocialPlatform() = 0;
    /// What the score operations are passed on to.
    virtual Platform::ScoreService& Scores();

    // Not assigned in this class. SocialManager uses it unchecked, so a derived class must set it
    // before friends are loaded.
    Engine::Ref<IHalvixLocalUser> localUser;
};

/// The bus's message for a finished authentication.
struct NotificationAuthenticatedSocialPlatform : BaseNotification {
    NotificationAuthenticatedSocialPlatform(Engine::Ref<SocialPlatform> socialPlatform,
                                            bool authenticationSuccess)
        : socialPlatform(std::move(socialPlatform)), authenticationSuccess(authenticationSuccess) {}

    Engine::Ref<SocialPlatform> socialPlatform;
    // A failed login is finished too, so a listener must test this and not take the message itself
    // as success.
    bool authenticationSuccess;
};

}  // namespace Halvix
