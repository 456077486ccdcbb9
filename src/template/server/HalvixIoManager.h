#pragma once

#include "core/managers/Manager.h"
#include "template/server/ServerRecords.h"

namespace Engine {
class Url;
}

namespace Halvix {
class RestClient;
class RestManager;
class SaveGameManager;
}  // namespace Halvix

namespace Halvix::Template {

class BaseTemplateInitialiser;

/// The client of the maker's server. It reports installs that another of the maker's games brought, fetches
/// the day's cross-promotion videos, rotates through them and uploads their metrics. Whatever is not
/// acknowledged stays stored, and goes again in the next session.
class HalvixIoManager : public Manager {
public:
    using Install = InstallRecord;
    using Metrics = CrossPromotionMetrics;
    using Video = CrossPromotionVideo;

    static constexpr const char* PlatformCode = "G";

    Event<const Ref<Video>&> CrossPromotionIsAvailable;
    Event<const Ref<Video>&> CrossPromotionHasFinished;

    const Ref<Video>& CurrentVideo() const { return currentVideo; }
    /// When the current video was shown, in epoch seconds.
    double DisplayTime() const { return displayTime; }
    /// It is too soon after the last promotion, or the last advert.
    bool Blocked() const;
    /// Empty when blocked, and when it is the turn of a video that is unusable or whose game is installed.
    Ref<Video> GetNextCrossPromotion();
    void ShowCrossPromotion(const Ref<Video>& video);
    void HideCrossPromotion();

protected:
    /// When the last advert was shown, in seconds since the application started.
    virtual double AdvertShownTime() const = 0;
    virtual bool CrossPromotionEnabled() const = 0;
    virtual void OnSessionStart();
    /// Empty when no host is configured.
    virtual std::string BaseAddress() const;

    void OnInitialise() override;
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnPause(bool paused) override;

    Ref<BaseTemplateInitialiser> TemplateInitialiser() const;

private:
    void FetchVideoList();
    void OnDeepLink(const Engine::Url& uri, bool firstSession);
    void PushInstall(const std::string& body, std::function<void()> onFailed);
    void PushMetrics();
    void StoreMetrics();
    void SetCurrentVideo(const Ref<Video>& video);
    bool Installed(const Ref<Video>& video);

    Ref<SaveGameManager> saveGameManager;  ///< Kept for the outcomes that arrive after a shutdown.
    Ref<RestManager> restManager;
    Ref<RestClient> client;  ///< Empty while there is no server to talk to.
    bool pushingInstall = false;
    bool pushingMetrics = false;
    bool fetchingList = false;
    std::vector<Ref<Video>> videoList;
    Metrics metrics;
    OrderedMap<Ref<Video>, bool> installedCache;
    Ref<Video> currentVideo;
    double displayTime = 0;
    double blockStartTime = 0;
};

}  // namespace Halvix::Template
