/*
 * Describes the game's configuration types to the engine, field by field, and loads the one asset
 * that holds them. Each Describe pairs a stored name with a pointer to the member that takes the
 * value. The advert, game settings and Singular structures have descriptions of their own, and the
 * asset takes them in as single nested fields. GetInstance fetches the asset by its resource path,
 * and DeepLinkScheme derives the link scheme from two of the loaded strings.
 */
#include "template/configuration/RuntimeConfiguration.h"

#include "engine/content/Resources.h"
#include "engine/format/Strings.h"
#include "engine/object/Runtime.h"

namespace Halvix::Template {

// The names are plain strings with no tie to the members' identifiers, so renaming a member leaves
// its stored name as it was, and changing a string here asks for a different name in the data. The
// iOS and Android sets are listed in the same order, which makes a missing entry easy to spot.
void AdvertConfiguration::Describe(Engine::Type<AdvertConfiguration>& type) {
    type.Field("advertisingIdIos", &AdvertConfiguration::advertisingIdIos)
        .Field("advertisingSecretIos", &AdvertConfiguration::advertisingSecretIos)
        .Field("bannerIdIos", &AdvertConfiguration::bannerIdIos)
        .Field("interstitialIdIos", &AdvertConfiguration::interstitialIdIos)
        .Field("rewardedIdIos", &AdvertConfiguration::rewardedIdIos)
        .Field("advertisingIdAndroid", &AdvertConfiguration::advertisingIdAndroid)
        .Field("advertisingSecretAndroid", &AdvertConfiguration::advertisingSecretAndroid)
        .Field("bannerIdAndroid", &AdvertConfiguration::bannerIdAndroid)
        .Field("interstitialIdAndroid", &AdvertConfiguration::interstitialIdAndroid)
        .Field("rewardedIdAndroid", &AdvertConfiguration::rewardedIdAndroid);
}

// A switch added to the structure is unknown to the engine until it is also listed here; until
// then it keeps the default from its declaration.
void GameSettingsConfiguration::Describe(Engine::Type<GameSettingsConfiguration>& type) {
    using Self = GameSettingsConfiguration;
    type.Field("neverDisplayLogo", &Self::neverDisplayLogo)
        .Field("firstSessionOnlyLogo", &Self::firstSessionOnlyLogo)
        .Field("disableLogoAfterPlay", &Self::disableLogoAfterPlay)
        .Field("disableScoreDisplay", &Self::disableScoreDisplay)
        .Field("autoStartGame", &Self::autoStartGame)
        .Field("autoRestartGame", &Self::autoRestartGame)
        .Field("allowBonus", &Self::allowBonus)
        .Field("disableReview", &Self::disableReview)
        .Field("showSettings", &Self::showSettings)
        .Field("enableSound", &Self::enableSound)
        .Field("enableMusic", &Self::enableMusic)
        .Field("showPlayerName", &Self::showPlayerName)
        .Field("showCrossPromotion", &Self::showCrossPromotion);
}

void RuntimeConfiguration::SingularConfiguration::Describe(Engine::Type<SingularConfiguration>& type) {
    // Registered as a type of its own, since RuntimeConfiguration holds it by value under the
    // single name "singular".
    type.Field("apiKey", &SingularConfiguration::apiKey)
        .Field("apiSecret", &SingularConfiguration::apiSecret);
}

void RuntimeConfiguration::Describe(Engine::Type<RuntimeConfiguration>& type) {
    using Self = RuntimeConfiguration;
    // The base type is named before the asset's own fields, so what EngineAsset describes belongs
    // to this type as well. The chain works because each call returns the description it was made
    // on.
    type.Base<EngineAsset>()
        .Field("discordUrl", &Self::discordUrl)
        .Field("facebookUrl", &Self::facebookUrl)
        .Field("instagramUrl", &Self::instagramUrl)
        .Field("twitterUrl", &Self::twitterUrl)
        .Field("supportEmail", &Self::supportEmail)
        .Field("supportUrl", &Self::supportUrl)
        .Field("surveyUrl", &Self::surveyUrl)
        .Field("surveyKey", &Self::surveyKey)
        .Field("facebookReferrerKey", &Self::facebookReferrerKey)
        .Field("experimentPhase", &Self::experimentPhase)
        .Field("advertServiceApiKey", &Self::advertServiceApiKey)
        .Field("mixpanelToken", &Self::mixpanelToken)
        .Field("deepLinkIdentifier", &Self::deepLinkIdentifier)
        .Field("deepLinkSchemePrefix", &Self::deepLinkSchemePrefix)
        .Field("applicationIdentfierPrefix", &Self::applicationIdentfierPrefix)
        .Field("deepLinkIdentifierWhitelist", &Self::deepLinkIdentifierWhitelist)
        .Field("googleAppId", &Self::googleAppId)
        .Field("googleLeaderboardId", &Self::googleLeaderboardId)
        .Field("bannerPosition", &Self::bannerPosition)
        .Field("bannerVisibility", &Self::bannerVisibility)
        .Field("continueBannerSettingSet", &Self::continueBannerSettingSet)
        .Field("launchBannerSettingSet", &Self::launchBannerSettingSet)
        .Field("orientation", &Self::orientation)
        .Field("loadEditorSaveGame", &Self::loadEditorSaveGame)
        .Field("launchBannerSetting", &Self::launchBannerSetting)
        .Field("menuBannerSetting", &Self::menuBannerSetting)
        .Field("gameBannerSetting", &Self::gameBannerSetting)
        .Field("continueBannerSetting", &Self::continueBannerSetting)
        .Field("logoSplashPrefab", &Self::logoSplashPrefab)
        .Field("tenjinApiKey", &Self::tenjinApiKey)
        .Field("serverHost", &Self::serverHost)
        .Field("advertConfiguration", &Self::advertConfiguration)
        .Field("singular", &Self::singular)
        .Field("experimentDefaults", &Self::experimentDefaults)
        .Field("gameSettings", &Self::gameSettings);
}

// Goes to the Resources service on each call and keeps no pointer here. The path is relative to
// the resources and has no file extension, so moving or renaming the asset means changing this
// string too.
Ref<RuntimeConfiguration> RuntimeConfiguration::GetInstance() {
    return Service<Engine::Resources>().Load<RuntimeConfiguration>("configuration/runtimeconfiguration");
}

// Lower-cases the joined text as a whole, because URI schemes are compared without regard to case
// and lower case is their usual form. A prefix of "Ab" and an identifier of "Game1" give
// "abgame1". No separator is put between the parts, and an empty part is not reported here;
// DeepLinkSchemeValid is the test for that.
std::string RuntimeConfiguration::DeepLinkScheme() const {
    return Engine::Strings::ToLower(deepLinkSchemePrefix + deepLinkIdentifier);
}

}  // namespace Halvix::Template
