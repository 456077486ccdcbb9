/*
 * Fetches pictures for nodes that are given a name or a URL instead of the picture itself. An
 * image reference asks the asset manager for a sprite holder and takes the sprite from it on
 * completion. An image URL waits for a cache path if it has a cache folder, then runs Fetch, which
 * tries the cached file and falls back to a download. In both, a different name or URL, Unset and
 * OnShutdown cancel what is still under way.
 */
#include "ui/binding/presentation/FetchedMediaNodes.h"

#include "data/assets/AssetManager.h"
#include "data/files/File.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "ui/binding/UiNodeHost.h"
#include "ui/binding/presentation/SpriteReference.h"

namespace Halvix {

void UiDataStorageNodeVideoPlayer::Describe(Engine::Type<UiDataStorageNodeVideoPlayer>& type) {
    type.Base<UiDataStorageNode>()
        .Field("url", &UiDataStorageNodeVideoPlayer::url)
        .Field("cacheUrl", &UiDataStorageNodeVideoPlayer::cacheUrl)
        .Field("videoClip", &UiDataStorageNodeVideoPlayer::videoClip);
}

void UiDataStorageNodeImageReference::Describe(Engine::Type<UiDataStorageNodeImageReference>& type) {
    type.Base<UiDataStorageNodeImage>().Field("imageReference",
                                              &UiDataStorageNodeImageReference::imageReference);
}

void UiDataStorageNodeImageReference::SetReference(const std::string& value) {
    if (imageReference.Assigned() && imageReference.Value() == value) return;
    imageReference.SetValue(value);
    CancelLoad();
    handle = GetManager()->GetAssetManager()->LoadAsset<SpriteReference>(value, Ref(this));
}

void UiDataStorageNodeImageReference::CancelLoad() {
    // The member is emptied before Cancel runs, so a callback from it finds no handle left.
    if (const Ref<IHandle> running = std::exchange(handle, nullptr)) running->Cancel();
}

void UiDataStorageNodeImageReference::Unset() {
    CancelLoad();
    Forget();
}

void UiDataStorageNodeImageReference::OnComplete(const Ref<SpriteReference>& holder) {
    handle = nullptr;
    sprite.SetValue(holder->sprite);
}

void UiDataStorageNodeImageReference::Forget() {
    handle = nullptr;
    // If the name were kept, SetReference would take the same name for one already requested and
    // return early.
    imageReference.Unset();
    sprite.Unset();
}

void UiDataStorageNodeImageReference::OnShutdown() {
    CancelLoad();
    UiDataStorageNodeImage::OnShutdown();
}

void UiDataStorageNodeImageUrl::Describe(Engine::Type<UiDataStorageNodeImageUrl>& type) {
    type.Base<UiDataStorageNodeRawImage>()
        .Field("imageUrl", &UiDataStorageNodeImageUrl::imageUrl)
        .Field("cacheFolder", &UiDataStorageNodeImageUrl::cacheFolder);
}

void UiDataStorageNodeImageUrl::SetUrl(const std::string& value) {
    if (imageUrl.Assigned() && imageUrl.Value() == value) return;
    imageUrl.SetValue(value);
    Cancel();
    ReadFromCacheOrDownload(value);
}

void UiDataStorageNodeImageUrl::Unset() {
    Cancel();
    texture.Unset();
    imageUrl.Unset();
}

void UiDataStorageNodeImageUrl::OnShutdown() {
    Cancel();
    UiDataStorageNodeRawImage::OnShutdown();
}

void UiDataStorageNodeImageUrl::Cancel() {
    if (const Ref<IHandle> waiting = std::exchange(handle, nullptr)) waiting->Cancel();
    // The routine stops before download is emptied, since Fetch dereferences download after each
    // frame it waits.
    coroutine.Stop();
    if (const auto running = std::exchange(download, nullptr)) running->Abort();
    ReleaseCacheFile();
}

void UiDataStorageNodeImageUrl::ReleaseCacheFile() {
    if (const auto file = std::exchange(cacheFile, nullptr)) file->Dispose();
}

void UiDataStorageNodeImageUrl::ReadFromCacheOrDownload(const std::string& url) {
    // Runs once the cache path is known, or at once with no file when there is no folder. The URL
    // is captured by value because the caller's string may be gone by then.
    const auto start = Bind(this, [this, url](const Ref<CacheManager::IFilePath>& file) {
        handle = nullptr;
        cacheFile = file;
        coroutine = GetManager()->BeginRoutine(Fetch(url));
    });
    if (cacheFolder.Assigned()) {
        handle = GetManager()->GetCacheManager()->GetPath(cacheFolder.Value(), url, start);
    } else {
        start(nullptr);
    }
}

Ref<Engine::Texture> UiDataStorageNodeImageUrl::ReadCacheFile() const {
    try {
        return Engine::Texture::Decode(Engine::AsText(File::ReadAllBytes(cacheFile->Path())));
    } catch (const Engine::IoError&) {
        // Null sends Fetch on to the download, just as a file that does not exist does.
        return nullptr;
    }
}

// Takes the URL by value, so that the coroutine keeps its own copy across its waits.
Routine UiDataStorageNodeImageUrl::Fetch(std::string url) {
    Ref<Engine::Texture> picture;
    if (cacheFile && cacheFile->Exists()) {
        co_await NextFrame();  // So that nodes that wait for one file do not all decode it in one frame.
        picture = ReadCacheFile();
    }

    if (!picture) {
        Engine::HttpRequest request;
        request.url = std::move(url);
        download = Service<Engine::HttpClient>().Send(std::move(request));
        do {
            co_await NextFrame();
        } while (!download->Done());

        // The local pointer keeps the response alive while the member is already empty, so a later
        // Cancel finds nothing to abort.
        const std::shared_ptr<Engine::HttpCall> call = std::exchange(download, nullptr);
        const Engine::HttpResponse& response = call->Response();
        if (response.Succeeded()) picture = Engine::Texture::Decode(response.body);
        // Only a body that decoded is stored. The member is emptied as the file is handed over, so
        // ReleaseCacheFile below does not dispose of it a second time.
        if (picture && cacheFile)
            std::exchange(cacheFile, nullptr)->WriteAndDispose(Engine::ToBytes(response.body));
    }

    ReleaseCacheFile();
    if (picture) texture.SetValue(picture);
}

}  // namespace Halvix
