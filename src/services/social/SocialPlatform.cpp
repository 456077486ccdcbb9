/*
 * Gives a social back end its default score operations, which go to the service that the virtual
 * Scores returns. Scores throws here, so a back end that does not override it refuses them all,
 * and one that does has them working without overriding each. Looking users up is the exception,
 * and throws directly.
 */
#include "services/social/SocialPlatform.h"

namespace Halvix {

using Engine::Ref;

// The error is thrown to the caller at once, so a callback given to a score operation is not
// called.
Platform::ScoreService& SocialPlatform::Scores() {
    throw Engine::NotSupportedError(TypeName() + " has no scores or achievements");
}

Platform::Achievement SocialPlatform::CreateAchievement() {
    return Scores().CreateAchievement();
}

Ref<Platform::Leaderboard> SocialPlatform::CreateLeaderboard() {
    return Scores().CreateLeaderboard();
}

bool SocialPlatform::GetLoading(Ref<Platform::Leaderboard> leaderboard) {
    return Scores().GetLoading(std::move(leaderboard));
}

void SocialPlatform::LoadAchievementDescriptions(Loaded<Platform::AchievementDescription> callback) {
    Scores().LoadAchievementDescriptions(std::move(callback));
}

void SocialPlatform::LoadAchievements(Loaded<Platform::Achievement> callback) {
    Scores().LoadAchievements(std::move(callback));
}

void SocialPlatform::LoadScores(Ref<Platform::Leaderboard> leaderboard, Outcome callback) {
    Scores().LoadScores(std::move(leaderboard), std::move(callback));
}

void SocialPlatform::LoadScores(const std::string& leaderboardId, Loaded<Platform::PlayerScore> callback) {
    Scores().LoadScores(leaderboardId, std::move(callback));
}

// Does not go through Scores, since the service's users would first have to be wrapped as
// profiles. SocialScorePlatform overrides it to do that.
void SocialPlatform::LoadUsers(const std::vector<std::string>&, Loaded<Ref<IHalvixUserProfile>>) {
    throw Engine::NotSupportedError(TypeName() + " cannot look users up");
}

void SocialPlatform::ReportProgress(const std::string& achievementId, double progress, Outcome callback) {
    Scores().ReportProgress(achievementId, progress, std::move(callback));
}

void SocialPlatform::ReportScore(std::int64_t score, const std::string& board, Outcome callback) {
    Scores().ReportScore(score, board, std::move(callback));
}

void SocialPlatform::ShowAchievementsUI() {
    Scores().ShowAchievementsUI();
}

void SocialPlatform::ShowLeaderboardUI() {
    Scores().ShowLeaderboardUI();
}

}  // namespace Halvix
