#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "data/files/SystemPath.h"
#include "data/json/JsonHelper.h"
#include "engine/format/ByteOrderMark.h"
#include "engine/net/Bytes.h"

namespace Halvix {

class FileWork;

/// Reads and writes whole files off the main thread. Each request ends in exactly one outcome, on the main
/// thread and, unless it is cancelled, on a later frame. A write never leaves its target half written.
/// Requests are not ordered.
class FileManager : public Manager {
public:
    /// Makes the missing folders. Any error is an exception outcome. With `persistDeactivate` a request
    /// survives a change of scene; without it, it is then cancelled.
    Ref<IHandle> WriteFile(const SystemPath& path, Engine::Bytes data,
                           DefaultAsynchronousOperation<> operation, bool persistDeactivate = false);
    /// A missing file is a failed outcome, and any other error an exception outcome.
    Ref<IHandle> ReadFile(const SystemPath& path, DefaultAsynchronousOperation<Engine::Bytes> operation,
                          bool persistDeactivate = false);

    /// These two always survive a change of scene.
    Ref<IHandle> WriteJsonFile(const SystemPath& path, ValueSource jsonObject,
                               DefaultAsynchronousOperation<> operation);
    template <class T>
    Ref<IHandle> ReadJsonFile(const SystemPath& path, DefaultAsynchronousOperation<T> operation);

protected:
    void OnRegister() override;

private:
    Ref<IHandle> Start(std::function<void(FileWork&)> task,
                       DefaultAsynchronousOperation<Engine::Bytes> operation, bool persistDeactivate);

    Ref<ExecutionManager> executionManger;
};

template <class T>
Ref<IHandle> FileManager::ReadJsonFile(const SystemPath& path, DefaultAsynchronousOperation<T> operation) {
    const auto receiver = std::make_shared<DefaultAsynchronousOperation<T>>(std::move(operation));
    const auto parse = [receiver](const Engine::Bytes& bytes) {
        T jsonObject{};
        try {
            JsonHelper::DeserialiseInto(ValueTarget::Of(jsonObject),
                                        Engine::DecodeByByteOrderMark(Engine::AsText(bytes)));
        } catch (...) {
            return receiver->OnException(std::current_exception());
        }
        receiver->OnComplete(jsonObject);
    };
    return ReadFile(path, {parse, receiver}, true);
}

}  // namespace Halvix
