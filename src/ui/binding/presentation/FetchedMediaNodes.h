#pragma once

#include "data/cache/CacheManager.h"
#include "data/cache/CacheUrl.h"
#include "engine/video/VideoPlayer.h"
#include "ui/binding/presentation/MediaNodes.h"

namespace Engine {
class HttpCall;
}

// The nodes whose picture or video has to be loaded or downloaded.
namespace Halvix {

class SpriteReference;

using VideoClipValue = DataValue<Ref<Engine::VideoClip>>;
class UiDataStorageNodeVideoClipValue : public UiDataStorageNodeValue<Ref<Engine::VideoClip>> {};

/// Every assignment counts as a change, since the same entry's file may have been downloaded in between.
class CacheUrlValue : public DataValue<CacheUrl> {
public:
    void SetValue(CacheUrl value) { Set(std::move(value), true); }
    void SetEmpty() { SetValue({}); }
};
class UiDataStorageNodeCacheUrlValue : public UiDataStorageNodeValue<CacheUrl> {};

/// A video, given as a URL, a cached download or a clip.
class UiDataStorageNodeVideoPlayer : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeVideoPlayer>& type);

    StringValue url;
    CacheUrlValue cacheUrl;
    VideoClipValue videoClip;

    Event<> VideoClipIsReady;
    Event<> VideoClipHasReachedEnd;

    void OnVideoClipReady() { VideoClipIsReady(); }
    void OnVideoEndReached() { VideoClipHasReachedEnd(); }
};

/// An image that loads its sprite by the name of a SpriteReference. A failure leaves it with no sprite.
class UiDataStorageNodeImageReference : public UiDataStorageNodeImage,
                                        public IAsynchronousOperation<Ref<SpriteReference>> {
public:
    static void Describe(Engine::Type<UiDataStorageNodeImageReference>& type);

    virtual void SetReference(const std::string& value);
    void Unset();

    void OnComplete(const Ref<SpriteReference>& holder) override;
    void OnFailed(const IError&) override { Forget(); }
    void OnException(std::exception_ptr) override { Forget(); }
    void OnCancel() override { handle = nullptr; }
    void OnShutdown() override;

private:
    void CancelLoad();
    void Forget();

    StringValue imageReference;
    Ref<IHandle> handle;
};

/// An image that downloads its texture, through the cache if it has a cache folder. A failure leaves the
/// texture and the cache as they were.
class UiDataStorageNodeImageUrl : public UiDataStorageNodeRawImage {
public:
    static void Describe(Engine::Type<UiDataStorageNodeImageUrl>& type);

    virtual void SetUrl(const std::string& value);
    void Unset();

    void OnShutdown() override;

private:
    void ReadFromCacheOrDownload(const std::string& url);
    Routine Fetch(std::string url);
    Ref<Engine::Texture> ReadCacheFile() const;
    void ReleaseCacheFile();
    void Cancel();

    StringValue imageUrl;
    StringValue cacheFolder;

    Ref<IHandle> handle;  ///< While it waits for the cache file.
    Ref<CacheManager::IFilePath> cacheFile;
    std::shared_ptr<Engine::HttpCall> download;
    RoutineHandle coroutine;
};

}  // namespace Halvix
