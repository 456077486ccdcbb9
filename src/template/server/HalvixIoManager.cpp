/*
 * Runs the exchange with the server and the rotation of promotion videos. A session start restarts
 * the block time and the rotation, then fetches the list and sends the stored install and metrics;
 * each kind of request has a flag that keeps a second one from starting meanwhile.
 * GetNextCrossPromotion picks a video, ShowCrossPromotion makes it current and gives it its
 * counting actions, and HideCrossPromotion takes them away and starts a new block time. Counts are
 * stored at once, and a click also uploads them.
 */
#include "template/server/HalvixIoManager.h"

#include "core/utilities/UriExtensions.h"
#include "data/save/SaveGameManager.h"
#include "engine/format/NumberParse.h"
#include "engine/format/Strings.h"
#include "engine/format/TimeSpan.h"
#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "services/rest/RestClient.h"
#include "template/configuration/RuntimeConfiguration.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

/// A stored value is written under `key`, and read from `legacyKey` too.
struct StoredValue {
    const char* key;
    const char* legacyKey;
};

constexpr StoredValue Index{"HalvixIoManager_Index", "CrossPromotionManager_Index"};
constexpr StoredValue FetchDay{"HalvixIoManager_FetchDay", "CrossPromotionManager_FetchDay"};
constexpr StoredValue StoredVideoList{"HalvixIoManager_StoredVideoList",
                                      "CrossPromotionManager_StoredVideoList"};
constexpr StoredValue StoredMetrics{"HalvixIoManager_StoredMetricsDataList",
                                    "CrossPromotionManager_StoredMetricsDataList"};
constexpr StoredValue StoredInstall{"HalvixIoManager_StoredInstall", "CrossPromotionManager_StoredInstall"};

/// A damaged list is an empty one, or it would fail every start.
template <class T>
std::vector<T> ReadList(SaveGameManager& saveGame, StoredValue list) {
    try {
        // A value that was never stored reads as `[]`, which is an empty list too.
        return JsonHelper::DeserialiseObject<std::vector<T>>(
            saveGame.GetStringLegacy(list.key, list.legacyKey, "[]"));
    } catch (const JsonError&) {
        return {};
    }
}

double LocalSeconds() {
    const auto& clock = Service<Engine::Clock>();
    // At 23:30 UTC an offset of one hour gives 00:30 of the next day.
    return clock.Utc() + clock.ZoneOffsetAt(clock.Utc());
}

/// It changes at local midnight.
int DayNumber() {
    return Maths::Saturate<int>(LocalSeconds() / Engine::TimeSpan::SecondsPerDay);
}

/// A day that begins later than now was written by a clock that ran fast, and the list is fetched again.
bool FetchedToday(int fetchDay) {
    const double now = LocalSeconds();
    // A later day also passes the first test, and the second one then decides whether it can be
    // believed.
    return fetchDay >= DayNumber() &&
           !SaveGameManager::MomentAhead(static_cast<double>(fetchDay) * Engine::TimeSpan::SecondsPerDay,
                                         now);
}

// Another status code, even 201 or 204, counts as a failure, so what was sent is kept for another
// try.
bool Succeeded(const RestResponse<>& response) {
    return response.Status() == RestResponseStatus::Completed && response.StatusCode() == 200;
}

/// The install body that a link stands for, or empty.
std::string DecodeInstall(const Engine::Url& uri, const std::string& ownIdentifier) {
    const std::string host = Engine::Strings::ToUpper(uri.Host());
    if (host.empty()) return {};
    // This kind of link carries the whole body in `_p`. The others name the source game by their
    // host.
    if (host == "SLINK") return Engine::UnescapeUrl(UriExtensions::GetQuery(uri, "_p").value_or(""));

    const std::vector<std::string> segments = Engine::Strings::Split(uri.Path(), '/');
    // The path `/42` splits into an empty text and `42`, so the number is the second segment. With
    // the host `abc` the record gets the source ABC and the creative 42. A path without a readable
    // number gives an empty body, which PushInstall ignores.
    const std::optional<int> creative = segments.size() >= 2 ? Engine::ParseInt(segments[1]) : std::nullopt;
    return creative ? JsonHelper::SerialiseObject(InstallRecord{ownIdentifier, host, *creative}) : "";
}

}  // namespace

Ref<BaseTemplateInitialiser> HalvixIoManager::TemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

std::string HalvixIoManager::BaseAddress() const {
    const std::string& host = TemplateInitialiser()->GetRuntimeConfiguration()->serverHost;
    // With an empty address OnActivate creates no client, and then the fetch and both uploads
    // return at once.
    return host.empty() ? "" : "https://" + host + ":8080";
}

void HalvixIoManager::OnInitialise() {
    Manager::OnInitialise();
    saveGameManager = TemplateInitialiser()->GetSaveGameManager();
    // The stored list serves until a fetch replaces it, which may not be before tomorrow.
    videoList = ReadList<Ref<Video>>(*saveGameManager, StoredVideoList);
}

void HalvixIoManager::OnRegister() {
    Manager::OnRegister();
    restManager = GetInitialiser()->AcquireManager<RestManager>();
}

void HalvixIoManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    if (const std::string address = BaseAddress(); !address.empty())
        client = restManager->CreateClient(address, RestManager::SubSystem::Http, true);
    // The client and the metrics have to be ready before OnSessionStart, which sends requests
    // through the one and uploads the other.
    metrics = {TemplateInitialiser()->DeepLinkIdentifier(), PlatformCode,
               ReadList<Metrics::Data>(*saveGameManager, StoredMetrics)};
    OnSessionStart();
    TemplateInitialiser()->RegisterDeepLinkAction(this, Bind(this, &HalvixIoManager::OnDeepLink));
}

void HalvixIoManager::OnDeactivate() {
    Manager::OnDeactivate();
    // The member is emptied first, so that nothing here can start a request on a released client.
    if (client) std::exchange(client, nullptr)->Release();
    TemplateInitialiser()->UnregisterDeepLinkAction(this);
}

void HalvixIoManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // A game can be installed or removed while the application is away, so the answers are asked
    // for again.
    installedCache.clear();
}

void HalvixIoManager::OnSessionStart() {
    blockStartTime = RealEpochSeconds();
    // The first video of the list comes first again in each session.
    saveGameManager->SetInt(Index.key, 0);
    FetchVideoList();
    // This body is in storage already, so a failure needs no action: it stays there for the next
    // session.
    PushInstall(saveGameManager->GetStringLegacy(StoredInstall.key, StoredInstall.legacyKey, ""), {});
    PushMetrics();
}

void HalvixIoManager::FetchVideoList() {
    if (!client || fetchingList ||
        FetchedToday(saveGameManager->GetIntLegacy(FetchDay.key, FetchDay.legacyKey, 0)))
        return;

    using Answer = std::optional<std::vector<Ref<Video>>>;
    const auto onResponse = [this](const RestResponse<Answer>& response) {
        fetchingList = false;
        // A failure keeps the old list and leaves the day unwritten, so the next session start
        // tries again.
        if (!Succeeded(response) || !response.Data()) return;
        videoList = *response.Data();
        saveGameManager->SetString(StoredVideoList.key, JsonHelper::SerialiseObject(videoList));
        saveGameManager->SetInt(FetchDay.key, DayNumber());
    };

    const auto request = client->CreateRequest("waterfall/{id}", RestRequestMethod::Get);
    request->AddUrlSegmentParameter("id", TemplateInitialiser()->DeepLinkIdentifier());
    // The flag is set before Send, or a callback that ran inside it would clear the flag too early
    // and leave it set for good.
    fetchingList = true;
    request->Send<Answer>(Bind(this, onResponse), Bind(this, [this] { fetchingList = false; }));
}

void HalvixIoManager::OnDeepLink(const Engine::Url& uri, bool firstSession) {
    if (!firstSession) return;
    const std::string body = DecodeInstall(uri, TemplateInitialiser()->DeepLinkIdentifier());
    // The body is stored just when its delivery fails. The action holds its own reference to the
    // save game, as it may outlive this manager.
    PushInstall(body, [saveGame = saveGameManager, body] { saveGame->SetString(StoredInstall.key, body); });
}

void HalvixIoManager::PushInstall(const std::string& body, std::function<void()> onFailed) {
    if (!client || pushingInstall || body.empty()) return;

    // The outcome is stored even when a restart has freed this manager meanwhile.
    const auto finish = [saveGame = saveGameManager, onFailed,
                         done = Bind(this, [this] { pushingInstall = false; })](bool delivered) {
        // Only the flag belongs to the manager, so only its clearing goes through Bind.
        done();
        if (delivered) {
            saveGame->DeleteKey(StoredInstall.key);
            // The stored install is read from both keys, so one left under the old key would be
            // sent again.
            saveGame->DeleteKey(StoredInstall.legacyKey);
        } else if (onFailed) {
            onFailed();
        }
    };

    const auto request = client->CreateRequest("v2/install", RestRequestMethod::Post);
    request->AddQueryParameter("platform", PlatformCode);
    request->AddJsonBody(body);
    pushingInstall = true;
    request->Send([finish](const RestResponse<>& response) { finish(Succeeded(response)); },
                  [finish] { finish(false); });
}

void HalvixIoManager::PushMetrics() {
    // Impressions alone wait in storage until there is a click to send with them.
    if (!client || pushingMetrics || !metrics.HasClick()) return;

    // `upload` is a copy of what is sent. Counts that arrive before the answer are not in it, so
    // Resolve leaves them for a later upload.
    const auto finish = Bind(this, [this, upload = metrics](bool delivered) {
        pushingMetrics = false;
        if (delivered) metrics.Resolve(upload);
        StoreMetrics();
    });

    const auto request = client->CreateRequest("metrics", RestRequestMethod::Post);
    request->AddBody(metrics);
    pushingMetrics = true;
    request->Send([finish](const RestResponse<>& response) { finish(Succeeded(response)); },
                  [finish] { finish(false); });
}

void HalvixIoManager::StoreMetrics() {
    saveGameManager->SetString(StoredMetrics.key, JsonHelper::SerialiseObject(metrics.dataList));
}

// The two times run on different clocks: the block start is in epoch seconds, the advert time in
// seconds since the start. With a block time of 60, a start at 1000 blocks up to 1060, and no
// longer at 1060 itself.
bool HalvixIoManager::Blocked() const {
    const auto experiments = TemplateInitialiser()->BaseExperimentManager();
    return RealEpochSeconds() < blockStartTime + experiments->CrossPromotionBlockTime()->Value() ||
           Service<Engine::Time>().RealTimeSinceStart() <
               AdvertShownTime() + experiments->CrossPromotionAdvertBlockTime()->Value();
}

Ref<HalvixIoManager::Video> HalvixIoManager::GetNextCrossPromotion() {
    if (videoList.empty() || Blocked()) return nullptr;

    int index = saveGameManager->GetIntLegacy(Index.key, Index.legacyKey, 0);
    // With three videos the index after the last is 3, which wraps to 0 here. So does an index
    // left over from a longer list.
    if (index < 0 || index >= std::ssize(videoList)) index = 0;
    // The turn is used up before the video is checked, so an unusable one is passed over at the
    // next call instead of holding up the rotation. A blocked call uses no turn.
    saveGameManager->SetInt(Index.key, index + 1);
    const Ref<Video> video = videoList[index];
    return video && video->Valid() && !Installed(video) ? video : nullptr;
}

bool HalvixIoManager::Installed(const Ref<Video>& video) {
    // The platform is asked once per video between two pauses. `video` must not be null.
    if (!installedCache.contains(video))
        installedCache[video] = TemplateInitialiser()->ApplicationInstalled(video->applicationIdentifier);
    return installedCache[video];
}

// The event comes last, so its listeners find the current video, its actions and the display time
// in place.
void HalvixIoManager::ShowCrossPromotion(const Ref<Video>& video) {
    SetCurrentVideo(video);
    displayTime = RealEpochSeconds();
    CrossPromotionIsAvailable(video);
}

void HalvixIoManager::HideCrossPromotion() {
    // The reference is kept because the next line empties `currentVideo`, and the event still has
    // to name the video. It is null if none was shown.
    const Ref<Video> shown = currentVideo;
    SetCurrentVideo(nullptr);
    blockStartTime = RealEpochSeconds();
    CrossPromotionHasFinished(shown);
}

void HalvixIoManager::SetCurrentVideo(const Ref<Video>& video) {
    // This has to come before Activate: when the same video is shown again, the other order would
    // wipe its new actions.
    if (currentVideo) currentVideo->Deactivate();
    currentVideo = video;
    if (!video) return;

    // The identifiers are copied, so counting does not depend on the video object. `counter`
    // selects the field to raise.
    const auto count = [this, creative = video->creativeId,
                        destination = video->destinationId](int Metrics::Data::*counter) {
        ++(metrics.GetData(creative, destination).*counter);
        StoreMetrics();
    };
    const auto onImpression = [count] { count(&Metrics::Data::impressions); };
    const auto onClicked = [this, count] {
        // Counted first, so that the upload includes this click.
        count(&Metrics::Data::clicks);
        PushMetrics();
    };
    video->Activate(Bind(this, onImpression), Bind(this, onClicked));
}

}  // namespace Halvix::Template
