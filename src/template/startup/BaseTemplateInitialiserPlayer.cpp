// Who the player is, and the links that brought them.
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "engine/object/Clock.h"
#include "platform/device/DeviceInfo.h"
#include "services/device/Locale.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/configuration/RuntimeConfiguration.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/sheets/MetaDataStorageTemplate.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

// One clock reading serves both the time and its offset. At 1000000 with an offset of 3600 the
// result is 1003600.
double LocalEpochSeconds() {
    const auto& clock = Service<Engine::Clock>();
    const double utc = clock.Utc();
    return utc + clock.ZoneOffsetAt(utc);
}

// The first row for the region wins. A region without a row gives an empty tier, which
// CheckRequirements compares like any other.
std::string TierOf(const MetaDataStorageTemplate& sheets, const std::string& region) {
    for (const auto& row : sheets.GetDataStorage<MetaDataStorageTemplateSegmentTier>()) {
        if (row->region == region) return row->tier;
    }
    return {};
}

}  // namespace

// Reads the save, so it must not be called before OnInitialise has acquired saveGameManager.
double BaseTemplateInitialiser::FirstLaunchTime() const {
    const double now = LocalEpochSeconds();
    return saveGameManager->GetDoubleMoment(FirstLaunchTimeKey, now, now);
}

void BaseTemplateInitialiser::SetFirstLaunchTime(double value) {
    saveGameManager->SetDouble(FirstLaunchTimeKey, value);
}

int BaseTemplateInitialiser::DebugOffsetDays() const {
    return saveGameManager->GetInt(DebugOffsetDaysKey);
}

void BaseTemplateInitialiser::SetDebugOffsetDays(int value) {
    saveGameManager->SetInt(DebugOffsetDaysKey, value);
}

// The debug offset moves the day by whole days: 2 adds 172800 seconds. Segment does not use this
// method, so the offset leaves a player's segment as it is. The cast makes the product a double,
// which a large offset cannot overflow as it could an int.
double BaseTemplateInitialiser::LocalDayEpochSeconds() const {
    const Engine::DateTime today = Engine::DateTime::FromEpochSeconds(LocalEpochSeconds()).Date();
    return today.EpochSeconds() + static_cast<double>(DebugOffsetDays()) * Engine::TimeSpan::SecondsPerDay;
}

std::string BaseTemplateInitialiser::PlayerId() const {
    // DeviceId() is evaluated on each call, even when a stored id is returned.
    return saveGameManager->GetOrSetString(PlayerIdKey, DeviceId());
}

std::string BaseTemplateInitialiser::DeviceId() const {
    return Service<Platform::DeviceInfo>().DeviceId();
}

// Gathers the player's state once and tries the rows in sheet order. The first that fits wins, so
// a narrow row must stand above a broader one.
std::string BaseTemplateInitialiser::Segment() const {
    const std::string tier = TierOf(*templateMetaData, Locale::Region());
    const OrderedMap<int, int> advertCounts = advertManager->DailyVideoRewardCount();
    const bool hasPurchases = iapManager->HasPurchases();
    // A clock set back to before the first launch counts as age 0, and so as day 1.
    const double age = std::max(0.0, LocalEpochSeconds() - FirstLaunchTime());
    // Days are spans of 86400 seconds since the first launch, not calendar dates: an age of 90000
    // gives about 2.04, so day 2. Saturate is used because a plain cast of a double beyond the
    // range of int is undefined.
    const int day = Maths::Saturate<int>(age / Engine::TimeSpan::SecondsPerDay + 1);
    const int secondsSinceAdvert = Maths::Saturate<int>(advertManager->TimeSinceVideoRewardComplete());

    for (const auto& row : templateMetaData->GetDataStorage<MetaDataStorageTemplateSegment>()) {
        if (row->CheckRequirements(tier, day, hasPurchases, advertCounts, secondsSinceAdvert)) return row->id;
    }
    return "default";
}

// False means either that it is not installed or that the device could not tell.
bool BaseTemplateInitialiser::ApplicationInstalled(const std::string& applicationIdentifier) const {
    try {
        return Service<Platform::DeviceInfo>().ApplicationInstalled(applicationIdentifier);
    } catch (...) {
        return false;
    }
}

std::string BaseTemplateInitialiser::DeepLinkIdentifier() const {
    return runtimeConfiguration->deepLinkIdentifier;
}

// Receives the launch link as well, which may be empty when no link started the application.
void BaseTemplateInitialiser::RegisterDeviceDeepLink(const std::string& url) {
    if (!url.empty()) RegisterDeepLink(url);
}

// The link is stored before subscribers are called, so it stays available to later actions even if
// one of them throws.
void BaseTemplateInitialiser::RegisterDeepLink(const std::string& url) {
    const std::optional<Engine::Url> link = Engine::Url::TryParse(url);
    if (!link || link->Scheme() != runtimeConfiguration->DeepLinkScheme()) return;
    deepLinkList.push_back(*link);
    try {
        OnDeepLink(*link, firstSession);
    } catch (...) {
        // A link is outside text: whatever it does to a subscriber must not reach the game.
    }
}

void BaseTemplateInitialiser::RegisterDeepLinkAction(const Ref<Engine::Object>& owner,
                                                     DeepLinkAction action) {
    // Walks a copy, because an action may itself register a link, and growing deepLinkList would
    // invalidate the loop's iterators. The action is moved into the event only afterwards, since
    // the loop still calls it.
    for (const Engine::Url& link : std::vector(deepLinkList)) action(link, firstSession);
    OnDeepLink.Add(owner, std::move(action));
}

}  // namespace Halvix::Template
