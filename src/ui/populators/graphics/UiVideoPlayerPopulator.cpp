/*
 * Plays video from a node's URL, clip or cached download, whichever changed last. Each change
 * first drops a download in progress, then gives the player its new source. A cached entry plays
 * at once if it is complete, and otherwise after a coroutine has downloaded it. The player's own
 * events are relayed to the node.
 */
#include "ui/populators/graphics/UiVideoPlayerPopulator.h"

#include "engine/net/HttpClient.h"
#include "engine/video/VideoPlayer.h"

namespace Halvix {

void UiVideoPlayerPopulator::Describe(Engine::Type<UiVideoPlayerPopulator>& type) {
    type.Base<UiNodePopulator>().Field("videoPlayer", &UiVideoPlayerPopulator::videoPlayer);
}

bool UiVideoPlayerPopulator::Setup() {
    if (!node || !FindWidget(videoPlayer)) return false;
    videoPlayer->EndWasReached.Add(this, &UiVideoPlayerPopulator::OnEndReached);
    videoPlayer->PrepareHasCompleted.Add(this, &UiVideoPlayerPopulator::OnPrepareCompleted);
    return true;
}

void UiVideoPlayerPopulator::Shutdown() {
    if (!videoPlayer.Readable()) return;
    videoPlayer->EndWasReached.RemoveAll(this);
    videoPlayer->PrepareHasCompleted.RemoveAll(this);
}

void UiVideoPlayerPopulator::RegisterObservers() {
    node->url.onChanged.Add(this, &UiVideoPlayerPopulator::OnUrlChanged);
    node->cacheUrl.onChanged.Add(this, &UiVideoPlayerPopulator::OnCacheUrlChanged);
    node->videoClip.onChanged.Add(this, &UiVideoPlayerPopulator::OnVideoClipChanged);
    node->videoClip.onSet.Add(this, &UiVideoPlayerPopulator::OnVideoClipSet);
}

void UiVideoPlayerPopulator::UnregisterObservers() {
    if (!node.Readable()) return;
    node->videoClip.onSet.RemoveAll(this);
    node->videoClip.onChanged.RemoveAll(this);
    node->cacheUrl.onChanged.RemoveAll(this);
    node->url.onChanged.RemoveAll(this);
}

void UiVideoPlayerPopulator::OnUrlChanged(const std::string&, const std::string& to) {
    // Comes first, so that a download still under way cannot finish later and replace this video.
    AbortCache();
    videoPlayer->SetUrl(to);
    // An empty address is still handed to the player, to replace the old one, but is not played.
    if (!to.empty()) videoPlayer->Play();
}

void UiVideoPlayerPopulator::OnVideoClipChanged(const Ref<Engine::VideoClip>&,
                                                const Ref<Engine::VideoClip>& to) {
    AbortCache();
    videoPlayer->SetClip(to);
    if (to) videoPlayer->Play();
}

void UiVideoPlayerPopulator::OnVideoClipSet(const Ref<Engine::VideoClip>& value) {
    // A first clip of none is no change of the node's value, yet it still replaces what the player had.
    if (!value) OnVideoClipChanged(value, value);
}

void UiVideoPlayerPopulator::OnCacheUrlChanged(const CacheUrl&, const CacheUrl& to) {
    AbortCache();
    if (!CacheUrl::Valid(to)) {
        videoPlayer->Stop();
    } else if (to.Complete()) {
        PlayFromCache(to);
    } else if (to.ClearIncomplete()) {
        // Reached only if ClearIncomplete succeeds; when it fails, nothing is downloaded or
        // played.
        BeginRoutine(Download(to));
    }
}

// Takes the entry by value, because the coroutine goes on over later frames, when a reference from
// the change event may no longer hold.
Routine UiVideoPlayerPopulator::Download(CacheUrl entry) {
    Engine::HttpRequest request;
    request.url = entry.Url();
    request.downloadPath = entry.DownloadPath().Text();
    const std::shared_ptr<Engine::HttpCall> call = Service<Engine::HttpClient>().Send(std::move(request));
    // Serves both as the handle that AbortCache uses and as the mark of the current download,
    // which the check after the wait compares with its own call.
    webRequest = call;
    while (!call->Done()) co_await NextFrame();

    // A call that had just succeeded when it was superseded does not report the abort.
    if (webRequest != call) co_return;
    webRequest = nullptr;
    // The download is written to DownloadPath but played from Path, so the entry has to be marked
    // complete before it can play. If either step fails, the player is left as it is.
    if (call->Response().Succeeded() && entry.MarkComplete()) PlayFromCache(entry);
}

void UiVideoPlayerPopulator::PlayFromCache(const CacheUrl& entry) {
    videoPlayer->SetUrl(entry.Path().Text());
    videoPlayer->Play();
}

void UiVideoPlayerPopulator::AbortCache() {
    // The member is emptied before the abort, so the waiting coroutine finds that its call is no
    // longer the current one and ends without playing.
    if (const auto call = std::exchange(webRequest, nullptr)) call->Abort();
}

void UiVideoPlayerPopulator::OnEndReached() {
    if (node) node->OnVideoEndReached();
}

void UiVideoPlayerPopulator::OnPrepareCompleted() {
    if (node) node->OnVideoClipReady();
}

}  // namespace Halvix
