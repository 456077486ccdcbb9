/*
 * Queues requests by file path, with the holder at the front of each queue. Lease appends a
 * request and grants it at once if it is alone. Dispose, called by the holder or by the outcomes
 * of its write, leads to PassOn, which removes the front and grants the next. A waiter can leave
 * early through Cancel, which uses Withdraw.
 */
#include "data/cache/CacheManager.h"

#include "data/cache/CacheUrl.h"
#include "data/files/File.h"
#include "data/files/FileManager.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"

namespace Halvix {
namespace {

SystemPath CacheFile(const std::string& folder, const std::string& filename) {
    return SystemPath::PersistentDataPath().AppendRelativePath(folder).AppendRelativePath(filename);
}

}  // namespace

/// One request for a lease: waiting, then holding, then disposed. While it waits it is also its own handle.
class CacheManager::FilePath : public Engine::Object, public IFilePath, public IHandle {
public:
    FilePath(Ref<CacheManager> manager, SystemPath path, LeaseAction action)
        : manager(std::move(manager)), path(std::move(path)), action(std::move(action)) {}

    const SystemPath& Path() const override { return path; }
    bool Exists() const override { return File::Exists(path); }

    void WriteAndDispose(Engine::Bytes data, DefaultAsynchronousOperation<> operation) override {
        // The handle stays set after the write has ended, so a lease allows one write.
        if (handle) throw InvalidOperationError("File is already being written");
        RequireLease();
        // Shared because success and failures both report to it. On success the lease is disposed
        // first, so the next waiter may already hold the file when the caller hears of it.
        const auto receiver = std::make_shared<DefaultAsynchronousOperation<>>(std::move(operation));
        auto outcomes = FilePathAsynchronousOperation(
            this, [receiver] { receiver->OnComplete(); }, {}, true);
        outcomes.ForwardFailuresTo(receiver);
        handle = manager->fileManager->WriteFile(path, std::move(data), std::move(outcomes), true);
    }

    void Dispose() override {
        RequireLease();
        // Set before PassOn, which may run the next holder's action at once.
        disposed = true;
        if (manager) manager->PassOn(path);
    }

    bool Cancel() override {
        if (!manager || !manager->Withdraw(this)) return false;
        Forget();
        return true;
    }

    // The action is taken out before it runs, so it runs once and its captures are released
    // afterwards.
    void Grant() { std::exchange(action, nullptr)(this); }
    /// The action may hold whoever holds this request.
    void Forget() { action = nullptr; }

    void CancelWrite() {
        if (handle) handle->Cancel();
    }

private:
    void RequireLease() const {
        if (disposed) throw InvalidOperationError("FilePath has already been disposed");
    }

    Ref<CacheManager> manager;
    SystemPath path;
    LeaseAction action;
    Ref<IHandle> handle;
    bool disposed = false;
};

void CacheManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<FileManager>();
}

void CacheManager::OnShutdown() {
    // Each cancel ends a lease, and so changes the map.
    for (const auto leases = activeFilePathMap; const auto& [path, requests] : leases)
        requests.front()->CancelWrite();
    // Requests still queued are dropped without being granted. A holder that disposes later finds
    // no entry, and PassOn returns quietly.
    for (const auto& [path, requests] : activeFilePathMap) {
        for (const Ref<FilePath>& request : requests) request->Forget();
    }
    activeFilePathMap.clear();
    Manager::OnShutdown();
}

std::string CacheManager::GetFilename(std::string_view url, std::string_view extension) {
    if (extension.find_first_of("/\\") != extension.npos) {
        throw ArgumentError("The extension of a cache file cannot hold a directory separator");
    }
    // The extension comes without its dot: "png" gives the id followed by ".png", and an empty one
    // gives the bare id.
    return CacheUrl::GetId(url) + (extension.empty() ? "" : ".") + std::string(extension);
}

SystemPath CacheManager::GetPath(const std::string& folder, std::string_view url,
                                 std::string_view extension) {
    return CacheFile(folder, GetFilename(url, extension));
}

Ref<IHandle> CacheManager::GetPath(const std::string& folder, std::string_view url, LeaseAction onComplete,
                                   std::string_view extension) {
    return Lease(GetPath(folder, url, extension), std::move(onComplete));
}

void CacheManager::ExtractAssets(const std::string& folder, std::string_view assetPath) {
    for (const auto& asset : Service<Engine::Resources>().LoadAll<Engine::TextAsset>(assetPath)) {
        // The text is copied into the action, which may run later if the file is busy. Existence
        // is tested under the lease, and either branch ends it.
        Lease(CacheFile(folder, asset->Name()), [text = asset->Text()](const Ref<IFilePath>& file) {
            file->Exists() ? file->Dispose() : file->WriteAndDispose(Engine::ToBytes(text));
        });
    }
}

Ref<IHandle> CacheManager::Lease(const SystemPath& path, LeaseAction onComplete) {
    const auto request = New<FilePath>(this, path, std::move(onComplete));
    std::deque<Ref<FilePath>>& requests = activeFilePathMap[path];
    // Queued before the grant, because an action that disposes at once makes PassOn pop the front.
    // That may also erase the map entry, so the reference must not be used after Grant.
    requests.push_back(request);
    if (requests.size() > 1) return request;
    request->Grant();
    return nullptr;
}

void CacheManager::PassOn(const SystemPath& path) {
    const auto lease = activeFilePathMap.find(path);
    if (lease == activeFilePathMap.end()) return;
    lease->second.pop_front();
    if (lease->second.empty()) {
        activeFilePathMap.erase(path);
    } else {
        // Grant can re-enter PassOn and erase this entry, so the iterator must not be used after
        // it.
        lease->second.front()->Grant();
    }
}

bool CacheManager::Withdraw(const Ref<FilePath>& request) {
    const auto lease = activeFilePathMap.find(request->Path());
    // The holder is refused: taking it out here would leave the waiters behind it without a grant.
    // It has to dispose instead.
    return lease != activeFilePathMap.end() && lease->second.front() != request &&
           std::erase(lease->second, request) > 0;
}

}  // namespace Halvix
