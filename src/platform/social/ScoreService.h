/*
 * Declares the interface through which the game would reach a phone's leaderboards, achievements
 * and friends, with the plain records it passes around. Users and leaderboards are engine objects
 * shared by `Ref`, so a caller and the service can work on the same one, while scores and
 * achievements are plain values. The loading and reporting calls return nothing and answer through
 * a callback, which carries either a success flag or the loaded list.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Engine {
// Named here only for use inside a `Ref`, which spares this header the texture's own include.
class Texture;
}

namespace Platform {

enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

struct PlayerScore {
    std::string leaderboardId;
    std::string userId;
    std::int64_t value = 0;
    int rank = 0;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0;
};

struct AchievementDescription {
    std::string id;
    std::string title;
    std::string description;
};

/// A table of scores, which is filled in when its scores are loaded.
struct Leaderboard : Engine::Object {
    std::string id;
    std::vector<PlayerScore> scores;
    PlayerScore localUserScore;
};

/// A player known to the score service.
struct ScoreUser : Engine::Object {
    std::string id;
    std::string userName;
    bool isFriend = false;
    UserState state = UserState::Offline;
    Engine::Ref<Engine::Texture> image;
};

/// The player on this device. The service keeps it up to date.
struct ScoreLocalUser : ScoreUser {
    bool authenticated = false;
    bool underage = false;
    std::vector<Engine::Ref<ScoreUser>> friends;
};

/// A phone's leaderboards and achievements. This game has none, so nothing provides it.
class ScoreService {
public:
    using Outcome = std::function<void(bool success)>;
    // The list is passed by reference, so a callback that needs it after returning has to copy it.
    template <class T>
    using Loaded = std::function<void(const std::vector<T>&)>;

    virtual ~ScoreService() = default;

    virtual Engine::Ref<ScoreLocalUser> LocalUser() = 0;
    virtual void Authenticate(Outcome callback) = 0;
    // The callback brings only success or failure; the friends themselves have a place in
    // `user->friends`.
    virtual void LoadFriends(Engine::Ref<ScoreLocalUser> user, Outcome callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           Loaded<Engine::Ref<ScoreUser>> callback) = 0;

    // Returned by value, so editing the result changes only the caller's copy. Progress is
    // reported separately, by id, through `ReportProgress`.
    virtual Achievement CreateAchievement() = 0;
    virtual void LoadAchievementDescriptions(Loaded<AchievementDescription> callback) = 0;
    virtual void LoadAchievements(Loaded<Achievement> callback) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Outcome callback) = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual Engine::Ref<Leaderboard> CreateLeaderboard() = 0;
    virtual bool GetLoading(Engine::Ref<Leaderboard> leaderboard) = 0;
    // This overload works on the caller's leaderboard object and answers with a flag; the next
    // takes just an id and hands the scores to the callback.
    virtual void LoadScores(Engine::Ref<Leaderboard> leaderboard, Outcome callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId, Loaded<PlayerScore> callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Outcome callback) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace Platform
