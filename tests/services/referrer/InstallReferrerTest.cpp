/*
 * Plays the store's part in InstallReferrer's launch sequence, then decodes referrer texts
 * directly. A launch provides a scripted source, activates InstallReferrer and runs the frames;
 * the test then answers through the receiver that the source was handed. Preferences carry the
 * outcome from one launch to the next, so a launch asks the store only if no readable result is
 * kept.
 */
#include "services/referrer/InstallReferrer.h"

#include "engine/net/Url.h"
#include "engine/storage/Preferences.h"
#include "platform/device/InstallReferrerSource.h"
#include "services/referrer/AesGcmCipher.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using Receiver = Platform::InstallReferrerSource::Receiver;

struct ScriptedSource : Platform::InstallReferrerSource {
    void Activate(Receiver receiver) override { asked = std::move(receiver); }

    std::optional<Receiver> asked;
};

class InstallReferrerTest : public Engine::EngineTest {
protected:
    /// Gives the receiver when the store was asked.
    std::optional<Receiver> Launch() {
        // A new source for each launch means that a receiver in it can only come from this launch.
        const auto source = std::make_shared<ScriptedSource>();
        GetRuntime().Provide<Platform::InstallReferrerSource>(source);
        InstallReferrer::Activate([this](const ReferrerResult& result) { reports.push_back(result); });
        RunFrames();
        return std::exchange(source->asked, {});
    }

    std::vector<ReferrerResult> reports;
};

TEST_F(InstallReferrerTest, AsksOnceAndReportsAtEveryLaunch) {
    const std::optional<Receiver> store = Launch();
    ASSERT_TRUE(store);
    store->onSetup("0");
    store->onGet(R"({"ReferrerUrl":"source=ads","ReferrerClickTime":1750000000000})");
    // The first answer was kept, so this launch reports without asking.
    EXPECT_FALSE(Launch());

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].parameterMap.value().at("source"), "ads");
    EXPECT_EQ(reports[1].ToString(),
              R"({"ReferrerUrl":"source=ads","ReferrerClickTime":1750000000000,"AppInstallTime":0,)"
              R"("InstantExperienceLaunched":false,"ParameterMap":null,"Facebook":null})");
}

TEST_F(InstallReferrerTest, AFailureOrUnreadableTextReportsNothingAndIsAskedAgain) {
    Engine::Preferences& preferences = Engine::Service<Engine::Preferences>();
    // This text cannot be read as a result, so the launch below asks the store; value() would
    // throw if it did not.
    preferences.SetString(InstallReferrer::ResultKey, "stored by an older version");
    Launch().value().onGet("not JSON");
    EXPECT_NE(preferences.GetString(InstallReferrer::ResultKey), "not JSON");

    // Each round starts with empty preferences and ends with a good answer that arrives after the
    // failure and must be ignored.
    for (const auto failure : {&Receiver::onSetup, &Receiver::onDisconnect, &Receiver::onError}) {
        preferences.DeleteAll();
        const Receiver store = Launch().value();
        (store.*failure)("2");
        store.onGet(R"({"ReferrerUrl":"late=1"})");
    }
    EXPECT_TRUE(reports.empty());
}

TEST(ReferrerResult, KeepsOnlyPiecesWithANameAndOneValue) {
    // The second "a" wins, with %32 decoded to 2. Dropped are "=x" without a name, "b=c=d" with
    // two equals signs and "flag" without a value. The utm_content is kept but is not JSON, so no
    // campaign comes of it.
    ReferrerResult result{"a=1&a=%32&=x&b=c=d&flag&utm_content=plain"};
    result.Decode();
    EXPECT_THAT(*result.parameterMap,
                testing::ElementsAre(testing::Pair("a", "2"), testing::Pair("utm_content", "plain")));
    EXPECT_FALSE(result.facebook);
}

TEST(ReferrerResult, TheCampaignOpensOnlyWithItsKey) {
    AesGcmCipher network;
    network.SetRandomKey();
    network.SetNonce(Engine::Bytes(12, 7));
    network.SetTextMessage(R"({"AdId":12345678901234567,"CampaignName":"Spring"})");
    network.Encrypt();
    // HexMessage begins with the nonce, which the payload carries in a field of its own, so it is
    // cut off here.
    const std::string data = network.HexMessage().substr(network.HexNonce().size());
    const std::string payload =
        R"({"source":{"data":")" + data + R"(","nonce":")" + network.HexNonce() + R"("}})";

    ReferrerResult result{"utm_content=" + Engine::EscapeUrl(payload)};
    result.Decode();
    ASSERT_TRUE(result.facebook);
    // One key has the right form but does not match, the other is not hex. Both must leave decoded
    // empty without throwing.
    for (const std::string& wrongKey : {std::string(64, '0'), std::string("xyz")})
        result.facebook->Decode(wrongKey);
    EXPECT_FALSE(result.facebook->decoded);

    result.facebook->Decode(network.HexKey());
    // The number is above 2^53 and odd, so a double would round it; as text it keeps its digits.
    EXPECT_EQ(result.facebook->decoded.value().adId, "12345678901234567");
    EXPECT_EQ(result.facebook->decoded.value().campaignName, "Spring");
}

}  // namespace
}  // namespace Halvix
