/*
 * Declares the data asset that holds one game's settings: service keys, links, banner choices,
 * switches and experiment defaults. The members are public and carry defaults, so a setting that
 * is not supplied keeps the value written here. GetInstance is the way to the loaded asset, and
 * the Describe functions must be kept in step with the members. The experiment defaults are handed
 * to the experiment manager when it creates its variables.
 */
#pragma once

#include "core/objects/EngineAsset.h"
#include "template/configuration/TemplateExperimentDefaults.h"

namespace Halvix::Template {

/// The advert SDK's application key, security token and advert units, for each platform.
struct AdvertConfiguration {
    static void Describe(Engine::Type<AdvertConfiguration>& type);

    // The two platforms mirror each other member for member. Nothing here chooses between them;
    // the reader of the structure does.
    std::string advertisingIdIos, advertisingSecretIos, bannerIdIos, interstitialIdIos, rewardedIdIos;
    std::string advertisingIdAndroid, advertisingSecretAndroid, bannerIdAndroid, interstitialIdAndroid,
        rewardedIdAndroid;
};

/// Switches that a game's own screens may consult.
struct GameSettingsConfiguration {
    static void Describe(Engine::Type<GameSettingsConfiguration>& type);

    // The switches differ in sense: for this one and the "disable" ones true takes something away,
    // while for the "show", "enable" and "allow" ones true adds it.
    bool neverDisplayLogo = false;
    bool firstSessionOnlyLogo = false;
    bool disableLogoAfterPlay = false;
    bool disableScoreDisplay = false;
    bool autoStartGame = false;
    bool autoRestartGame = false;
    bool allowBonus = false;
    bool disableReview = false;
    // One of three switches that start out true, with enableSound and showCrossPromotion.
    bool showSettings = true;
    bool enableSound = true;
    bool enableMusic = false;
    bool showPlayerName = false;
    bool showCrossPromotion = true;
};

/// The game's identity and its services' settings.
class RuntimeConfiguration : public EngineAsset {
public:
    // clang-format off
    enum class ExperimentPhase {
        // Values count up from 0, so Alpha is 0 and Zulu is 25. A name inserted in the middle
        // would shift the number of each one after it.
        Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf, Hotel, India, Juliett, Kilo, Lima, Mike,
        November, Oscar, Papa, Quebec, Romeo, Sierra, Tango, Uniform, Victor, Whiskey, XRay, Yankee, Zulu,
    };
    // clang-format on
    enum class BannerSetting { Default, Bottom, Top, Disabled };
    enum class BannerVisibility { Always, OnlyInMenu, Never, Deprecated };
    // Not interchangeable with BannerSetting by number: Bottom is 0 here but 1 there, where
    // Default comes first.
    enum class BannerPosition { Bottom, Top, Deprecated };
    enum class Orientation { Portrait, Landscape };

    /// The attribution SDK's credentials.
    struct SingularConfiguration {
        static void Describe(Engine::Type<SingularConfiguration>& type);

        std::string apiKey, apiSecret;
    };

    static void Describe(Engine::Type<RuntimeConfiguration>& type);
    static Ref<RuntimeConfiguration> GetInstance();

    std::string DeepLinkScheme() const;
    // Both parts are required, since DeepLinkScheme returns text even when one is missing: a
    // prefix of "ab" with no identifier still gives "ab".
    bool DeepLinkSchemeValid() const { return !deepLinkSchemePrefix.empty() && !deepLinkIdentifier.empty(); }
    // Refers into this asset, so the asset must outlive the reference.
    const AdvertConfiguration& GetAdvertConfiguration() const { return advertConfiguration; }

    std::string discordUrl, facebookUrl, instagramUrl, twitterUrl;
    std::string supportEmail;  ///< Where a crash report goes.
    std::string supportUrl, surveyUrl, surveyKey;
    std::string facebookReferrerKey;  ///< In hexadecimal digits.
    ExperimentPhase experimentPhase = ExperimentPhase::Alpha;
    std::string advertServiceApiKey;
    std::string mixpanelToken;
    std::string deepLinkIdentifier;  ///< The game's short id, in links and towards the server.
    std::string deepLinkSchemePrefix;
    std::string applicationIdentfierPrefix;
    std::vector<std::string> deepLinkIdentifierWhitelist;
    std::string googleAppId, googleLeaderboardId;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerVisibility bannerVisibility = BannerVisibility::Always;
    // This flag and the next are stored apart from the continue and launch settings themselves;
    // the menu and game settings have no such flag.
    bool continueBannerSettingSet = false;
    bool launchBannerSettingSet = false;
    Orientation orientation = Orientation::Portrait;
    bool loadEditorSaveGame = false;
    BannerSetting launchBannerSetting = BannerSetting::Default;
    BannerSetting menuBannerSetting = BannerSetting::Default;
    BannerSetting gameBannerSetting = BannerSetting::Default;
    BannerSetting continueBannerSetting = BannerSetting::Default;
    std::string logoSplashPrefab = "LogoSplash/prefab_logosplash";
    std::string tenjinApiKey;
    std::string serverHost;  ///< Of the maker's server. While it is empty, nothing is sent.
    AdvertConfiguration advertConfiguration;
    SingularConfiguration singular;
    // BaseTemplateExperimentManager::Initialise reads these once, as it creates its variables, so
    // a later change here does not reach variables that already exist.
    TemplateExperimentDefaults experimentDefaults;
    GameSettingsConfiguration gameSettings;
};

}  // namespace Halvix::Template
