#pragma once

#include "ui/binding/presentation/FetchedMediaNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class HttpCall;
class VideoPlayer;
}  // namespace Engine

namespace Halvix {

/// Plays the URL, cached download or clip that was last assigned to its node, and tells the node when the
/// video is ready and when it ends. What was assigned before the view's first frame is not played.
class UiVideoPlayerPopulator : public UiNodePopulator<UiDataStorageNodeVideoPlayer> {
public:
    static void Describe(Engine::Type<UiVideoPlayerPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override {}
    void Shutdown() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    void OnUrlChanged(const std::string& from, const std::string& to);
    void OnCacheUrlChanged(const CacheUrl& from, const CacheUrl& to);
    void OnVideoClipChanged(const Ref<Engine::VideoClip>& from, const Ref<Engine::VideoClip>& to);
    void OnVideoClipSet(const Ref<Engine::VideoClip>& value);
    void OnEndReached();
    void OnPrepareCompleted();

    Routine Download(CacheUrl entry);
    void PlayFromCache(const CacheUrl& entry);
    void AbortCache();

    Ref<Engine::VideoPlayer> videoPlayer;
    std::shared_ptr<Engine::HttpCall> webRequest;
};

}  // namespace Halvix
