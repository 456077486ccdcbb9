/*
 * Connects the platform interface to a phone's score service and wraps what the service returns in
 * the game's own profile types. A local user's requests go to its platform, which passes them to
 * the service, and a successful friend load is converted and cached on the user. The platform
 * ignores the user argument of login and friend loading, because the service works with its own
 * local user.
 */
#include "services/social/SocialScorePlatform.h"

namespace Halvix {

using Engine::Ref;

Platform::ScoreService& SocialScorePlatform::Scores() {
    // With no service the base version throws, so the operations below need no null check of their
    // own.
    return scores ? *scores : SocialPlatform::Scores();
}

void SocialScorePlatform::Authenticate(Ref<IHalvixLocalUser>, Outcome callback) {
    Scores().Authenticate(std::move(callback));
}

void SocialScorePlatform::LoadFriends(Ref<IHalvixLocalUser>, Outcome callback) {
    Scores().LoadFriends(Scores().LocalUser(), std::move(callback));
}

void SocialScorePlatform::LoadUsers(const std::vector<std::string>& userIds,
                                    Loaded<Ref<IHalvixUserProfile>> callback) {
    Scores().LoadUsers(userIds, Engine::Bind(this, [this, callback](const auto& users) {
                           CastLoadedUsers(users, callback);
                       }));
}

void SocialScorePlatform::QueryPlayerHighScore(const std::string& board,
                                               std::function<void(const Platform::PlayerScore&)> onGetScore,
                                               std::function<void()> onFailed) {
    const Ref<Platform::Leaderboard> leaderboard = CreateLeaderboard();
    leaderboard->id = board;
    // The lambda keeps its own reference to the leaderboard, since the score is read from it once
    // loading ends. onFailed may be empty, but onGetScore must not be.
    LoadScores(leaderboard, [=](bool success) {
        if (success) {
            onGetScore(leaderboard->localUserScore);
        } else if (onFailed) {
            onFailed();
        }
    });
}

void HalvixScorePlatformLocalUser::Authenticate(std::function<void(bool)> callback) {
    GetSocialPlatform()->Authenticate(this, std::move(callback));
}

void HalvixScorePlatformLocalUser::LoadFriends(std::function<void(bool)> callback) {
    GetSocialPlatform()->LoadFriends(this, Engine::Bind(this, [this, callback](bool success) {
                                         // Cached before the callback runs, so the callback can
                                         // read GetFriends. A failed load leaves the earlier list
                                         // in place.
                                         if (success) cachedFriends = CastAndGetFriends(Friends());
                                         callback(success);
                                     }));
}

}  // namespace Halvix
