/*
 * Tests the shared part of a score-based social platform, with a mock in place of the score
 * service. The platform hands out that service, and high score queries and friend loading pass
 * through it. The service runs its callbacks before its calls return, so results can be checked
 * directly, without running frames.
 */
#include "services/social/SocialScorePlatform.h"

#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using namespace Platform;
using Engine::New;
using Engine::Ref;
using testing::_;
using testing::InvokeArgument;
using Text = const std::string&;
using ScoreUsers = std::vector<Ref<ScoreUser>>;

// Most calls are mocked. Creating a leaderboard and loading scores into one are written out,
// because the high score query needs a board that is really filled in.
struct MockScores : ScoreService {
    MOCK_METHOD(Ref<ScoreLocalUser>, LocalUser, (), (override));
    MOCK_METHOD(void, Authenticate, (Outcome), (override));
    MOCK_METHOD(void, LoadFriends, (Ref<ScoreLocalUser>, Outcome), (override));
    MOCK_METHOD(void, LoadUsers, (const std::vector<std::string>&, Loaded<Ref<ScoreUser>>), (override));
    MOCK_METHOD(Achievement, CreateAchievement, (), (override));
    MOCK_METHOD(void, LoadAchievementDescriptions, (Loaded<AchievementDescription>), (override));
    MOCK_METHOD(void, LoadAchievements, (Loaded<Achievement>), (override));
    MOCK_METHOD(void, ReportProgress, (Text, double, Outcome), (override));
    MOCK_METHOD(void, ShowAchievementsUI, (), (override));
    MOCK_METHOD(bool, GetLoading, (Ref<Leaderboard>), (override));
    MOCK_METHOD(void, LoadScores, (Text, Loaded<PlayerScore>), (override));
    MOCK_METHOD(void, ReportScore, (std::int64_t, Text, Outcome), (override));
    MOCK_METHOD(void, ShowLeaderboardUI, (), (override));

    Ref<Leaderboard> CreateLeaderboard() override { return New<Leaderboard>(); }
    void LoadScores(Ref<Leaderboard> leaderboard, Outcome callback) override {
        // The score is set even when the load is about to fail, so a query that ignored the
        // outcome would answer 300 for "darts" too.
        leaderboard->localUserScore.value = 300;
        callback(leaderboard->id == "bowling");
    }
};

// Supplies just enough to be created. The friends it returns are empty references, as only their
// number is checked.
struct Member : HalvixScorePlatformLocalUser {
    using HalvixScorePlatformLocalUser::HalvixScorePlatformLocalUser;

    void Invite() override {}
    void FetchImage(std::function<void(bool)>) override {}
    UserProfiles CastAndGetFriends(const ScoreUsers& friends) override {
        return UserProfiles(friends.size());
    }
};

struct ScorePlatform : SocialScorePlatform {
    // Kept in a field so that the test can set expectations on the same object that the platform
    // uses.
    std::shared_ptr<MockScores> service = std::make_shared<MockScores>();

    bool HasScoreImplementation() const override { return true; }
    bool CanPubliclyPost() const override { return false; }
    void UpdateGdpr(bool) override {}
    void UpdateCcpa(bool) override {}
    std::shared_ptr<ScoreService> GetInstanceOfEngineDerivedSocialPlatform() override { return service; }
    void CastLoadedUsers(const ScoreUsers&, Loaded<Ref<IHalvixUserProfile>>) override {}
};

using SocialScorePlatformTest = Engine::EngineTest;

TEST_F(SocialScorePlatformTest, QueriesTheHighScoreOfOneBoard) {
    const auto platform = SocialPlatform::Create<ScorePlatform>();
    std::vector<std::int64_t> answers;
    for (const char* board : {"bowling", "darts"}) {
        platform->QueryPlayerHighScore(
            board, [&](const PlayerScore& score) { answers.push_back(score.value); },
            [&] { answers.push_back(-1); });
    }
    EXPECT_THAT(answers, testing::ElementsAre(300, -1));
}

TEST_F(SocialScorePlatformTest, KeepsFriendsOnlyFromASuccessfulLoad) {
    const auto platform = SocialPlatform::Create<ScorePlatform>();
    const auto user = New<ScoreLocalUser>();
    // The friend is there from the start, so after the failed load only the outcome can keep it
    // from showing up.
    user->friends = {New<ScoreUser>()};
    const auto member = New<Member>(platform, user, user);
    EXPECT_CALL(*platform->service, LocalUser).WillRepeatedly(testing::Return(user));
    // Argument 1 is the outcome callback: the first load reports failure, the second success, and
    // a third call would break the expectation.
    EXPECT_CALL(*platform->service, LoadFriends(user, _))
        .WillOnce(InvokeArgument<1>(false))
        .WillOnce(InvokeArgument<1>(true));

    member->LoadFriends([](bool success) { EXPECT_FALSE(success); });
    // After a failure there is no list at all, which differs from an empty one.
    EXPECT_FALSE(member->GetFriends().has_value());
    member->LoadFriends([](bool success) { EXPECT_TRUE(success); });
    EXPECT_EQ(member->GetFriends().value().size(), 1u);
    // The expectations hold references to the user, in a matcher and in an action. Clearing them
    // lets go of these here, and also checks the two calls while the service is alive.
    testing::Mock::VerifyAndClearExpectations(platform->service.get());
}

}  // namespace
}  // namespace Halvix
