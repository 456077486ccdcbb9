#pragma once

#include <deque>

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "data/files/SystemPath.h"
#include "engine/net/Bytes.h"

namespace Halvix {

class FileManager;

/// Hands out leases on cache files, so that one holder at a time reads or writes a file while the others wait
/// in order. A cached file is valid for as long as it exists.
class CacheManager : public Manager {
public:
    /// A lease. Its holder ends it with one of the last two operations.
    class IFilePath {
    public:
        virtual ~IFilePath() = default;

        virtual const SystemPath& Path() const = 0;
        virtual bool Exists() const = 0;
        /// Ends the lease when the write ends, however it ends, and then reports.
        virtual void WriteAndDispose(Engine::Bytes data, DefaultAsynchronousOperation<> operation = {}) = 0;
        /// A second call is an InvalidOperationError.
        virtual void Dispose() = 0;
    };

    using LeaseAction = std::function<void(const Ref<IFilePath>&)>;

    /// When the file is free, `onComplete` runs at once and there is no handle.
    Ref<IHandle> GetPath(const std::string& folder, std::string_view url, LeaseAction onComplete,
                         std::string_view extension = {});

    static SystemPath GetPath(const std::string& folder, std::string_view url,
                              std::string_view extension = {});
    /// The URL's digest, and the extension after a dot. One that holds a separator is an ArgumentError.
    static std::string GetFilename(std::string_view url, std::string_view extension = {});

    /// Copies the text assets of a content folder into a cache folder, skipping those that are there.
    void ExtractAssets(const std::string& folder, std::string_view assetPath);

    /// Outcomes for work that is done under a lease. Any failure ends the lease; success ends it when
    /// `dispose` is set.
    template <class T = void, class SuccessAction>
    static DefaultAsynchronousOperation<T> FilePathAsynchronousOperation(const Ref<IFilePath>& filePath,
                                                                         SuccessAction successAction,
                                                                         std::function<void()> failureAction,
                                                                         bool dispose);

protected:
    void OnRegister() override;
    void OnShutdown() override;

private:
    class FilePath;

    Ref<IHandle> Lease(const SystemPath& path, LeaseAction onComplete);
    void PassOn(const SystemPath& path);
    bool Withdraw(const Ref<FilePath>& request);

    Ref<FileManager> fileManager;
    /// For each leased file its holder, and then its waiters.
    OrderedMap<SystemPath, std::deque<Ref<FilePath>>> activeFilePathMap;
};

template <class T, class SuccessAction>
DefaultAsynchronousOperation<T> CacheManager::FilePathAsynchronousOperation(
    const Ref<IFilePath>& filePath, SuccessAction successAction, std::function<void()> failureAction,
    bool dispose) {
    const auto fail = [filePath, failureAction] {
        filePath->Dispose();
        if (failureAction) failureAction();
    };
    DefaultAsynchronousOperation<T> operation;
    if (dispose) operation.completionAction.Add([filePath] { filePath->Dispose(); });
    operation.completionAction.Add(std::move(successAction));
    operation.failedAction.Add(fail);
    operation.exceptionAction.Add(fail);
    operation.cancelAction.Add(fail);
    return operation;
}

}  // namespace Halvix
