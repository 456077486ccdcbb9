#include "data/files/FileManager.h"

#include "core/execution/ExecutionManager.h"
#include "data/files/Directory.h"
#include "data/files/FileOperation.h"
#include "engine/storage/ThreadPool.h"

namespace Halvix {
namespace {

using Engine::Bytes;

void WriteByWayOfTemporary(FileWork& work, const SystemPath& path, const Bytes& data) {
    const SystemPath temporary = path.CreateTemporary();
    Directory::CreateDirectory(temporary.GetDirectory());
    try {
        File::WriteAllBytes(temporary, data);
        if (work.Complete()) return File::MoveOver(temporary, path);
    } catch (...) {
        File::Delete(temporary);
        throw;
    }
    File::Delete(temporary);
}

void Read(FileWork& work, const SystemPath& path) {
    try {
        work.Complete(File::ReadAllBytes(path));
    } catch (const FileNotFoundException&) {
        work.Fail(FileWork::State::Failed, std::current_exception());
    }
}

DefaultAsynchronousOperation<Bytes> IgnoringData(const DefaultAsynchronousOperation<>& operation) {
    return {[completion = operation.completionAction] { completion(); }, operation};
}

}  // namespace

void FileManager::OnRegister() {
    Manager::OnRegister();
    executionManger = GetInitialiser()->AcquireManager<ExecutionManager>();
}

Ref<IHandle> FileManager::WriteFile(const SystemPath& path, Bytes data,
                                    DefaultAsynchronousOperation<> operation, bool persistDeactivate) {
    auto write = [path, data = std::move(data)](FileWork& work) { WriteByWayOfTemporary(work, path, data); };
    return Start(std::move(write), IgnoringData(operation), persistDeactivate);
}

Ref<IHandle> FileManager::ReadFile(const SystemPath& path, DefaultAsynchronousOperation<Bytes> operation,
                                   bool persistDeactivate) {
    return Start([path](FileWork& work) { Read(work, path); }, std::move(operation), persistDeactivate);
}

Ref<IHandle> FileManager::WriteJsonFile(const SystemPath& path, ValueSource jsonObject,
                                        DefaultAsynchronousOperation<> operation) {
    // The text is made here, since the object may hold Refs, but a failure still arrives later like any
    // other.
    std::string text;
    try {
        text = JsonHelper::SerialiseObject(jsonObject);
    } catch (...) {
        const auto fail = [error = std::current_exception()](FileWork& work) {
            work.Fail(FileWork::State::Exception, error);
        };
        return Start(fail, IgnoringData(operation), true);
    }
    return WriteFile(path, Engine::ToBytes(text), std::move(operation), true);
}

Ref<IHandle> FileManager::Start(std::function<void(FileWork&)> task,
                                DefaultAsynchronousOperation<Bytes> operation, bool persistDeactivate) {
    const auto request = CreateManagedObject<FileOperation>(std::move(operation));
    if (persistDeactivate) PersistManagedObject(request);
    Service<Engine::ThreadPool>().Run(request->MakeJob(std::move(task), executionManger->Queue()));
    return request;
}

}  // namespace Halvix
