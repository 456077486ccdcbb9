/*
 * Drives SocialManager with the Facebook platform against a scripted desktop network. Tests set
 * the network's replies and the device's country, start the scene, and read back what the manager
 * passed on. Replies arrive over frames, so a request is followed by RunFrames before its outcome
 * is checked. Callbacks collect in outcomes in the order they come.
 */
#include "services/social/SocialManager.h"

#include "engine/render/Texture.h"
#include "services/social/FacebookSocialPlatform.h"
#include "support/services/ServicesTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialManagerTest : public ServicesTest {
protected:
    // Storage on disk lets the privacy choice outlive Restart.
    SocialManagerTest() : ServicesTest(Storage::OnDisk) {}

    void Start() {
        StartScene<SocialManager>();
        RunFrames(2);
    }
    Ref<IHalvixLocalUser> User() {
        return Get<SocialManager>()->GetMatchingSocialPlatform<FacebookSocialPlatform>()->LocalUser();
    }
    std::function<void(bool)> Note() {
        return [this](bool success) { outcomes.push_back(success); };
    }
    static Platform::DesktopSocialNetwork& Sdk() { return StandIns().socialNetwork; }

    std::vector<bool> outcomes;
};

TEST_F(SocialManagerTest, TrackingFollowsTheRegionUntilThePlayerChooses) {
    // With no choice stored, Germany starts with tracking off. The start after the restart sets no
    // country and has it on.
    StandIns().device.country = "DE";
    Start();
    EXPECT_EQ(Sdk().advertiserTracking, false);
    Restart();
    Start();
    EXPECT_EQ(Sdk().advertiserTracking, true);

    // The stored refusal must now win where tracking was on a moment ago.
    Get<SocialManager>()->UpdateGdpr(false);
    Restart();
    Start();
    EXPECT_EQ(Sdk().advertiserTracking, false);

    Get<SocialManager>()->UpdateCcpa(true);
    EXPECT_THAT(Sdk().dataProcessingOptions, ElementsAre("LDU"));
    Get<SocialManager>()->UpdateCcpa(false);
    EXPECT_THAT(Sdk().dataProcessingOptions, IsEmpty());
}

TEST_F(SocialManagerTest, WithoutALoginThereAreNoFriendsAndNoScores) {
    Sdk().replies.Stall();
    Start();
    const auto social = Get<SocialManager>();
    // Asking before a load throws, whereas after a load without a login the list is merely empty.
    EXPECT_THROW_SAYING(social->GetAllFriends(), InvalidOperationError, "You must LoadAllFriends");
    User()->Authenticate(Note());
    social->LoadAllFriends(Note());
    // Both callbacks have run without a frame: the login fails, but loading friends counts as a
    // success with nobody in it.
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_THAT(Sdk().permissions, IsEmpty());
    EXPECT_THAT(social->GetAllFriends(), IsEmpty());
    EXPECT_THROW(User()->GetSocialPlatform()->ReportScore(1, "board", Note()), NotSupportedError);
}

TEST_F(SocialManagerTest, ALoginFetchesTheUserAndThenFriendsAndPictures) {
    // One id is a number and the other a string; both must be accepted.
    Sdk().graph["/me/friends"].json = R"({"data":[{"id":7,"name":"Ann"},{"id":"8","name":"Bo"}]})";
    Sdk().graph["/7/picture"].picture = Engine::CreateAsset<Engine::Texture>(1, 1);
    // Keeps the good details for the second login. The first finds unreadable ones, which leaves
    // the name empty although the login itself succeeds.
    const std::string details = std::exchange(Sdk().graph["/me"].json, "<html>");
    Start();
    User()->Authenticate(Note());
    RunFrames(3);
    EXPECT_EQ(User()->UserName(), "");
    Sdk().graph["/me"].json = details;
    User()->Authenticate(Note());
    RunFrames(3);
    EXPECT_THAT(Sdk().permissions, ElementsAre("public_profile", "email", "user_friends"));
    EXPECT_EQ(User()->UserName(), "Player");

    const auto social = Get<SocialManager>();
    social->LoadAllFriends(Note());
    // The list counts as loaded only when the reply has come, some frames later.
    EXPECT_FALSE(social->AllFriendsLoaded());
    RunFrames(2);
    const UserProfiles friends = social->GetAllFriends();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[1]->UserName(), "Bo");
    EXPECT_TRUE(friends[1]->IsFriend());

    for (const auto& profile : friends) profile.Cast<HalvixUserProfile>()->FetchImage(Note());
    RunFrames(2);
    EXPECT_TRUE(friends[0].Cast<HalvixUserProfile>()->HasImage());

    // The first round has a reply that cannot be read, the second a request that fails. Neither
    // may replace the friends already loaded.
    Sdk().graph["/me/friends"].json = "<html>";
    for (const bool failing : {false, true}) {
        Sdk().replies.failing = failing;
        social->LoadAllFriends(Note());
        RunFrames(2);
    }
    // Two logins, the friends and Ann's picture succeed; Bo has no picture, and the last two loads
    // fail.
    EXPECT_THAT(outcomes, ElementsAre(true, true, true, true, false, false, false));
    EXPECT_EQ(social->GetAllFriends().size(), 2u);
}

}  // namespace
}  // namespace Halvix
