/*
 * Shares the result of one load among several callers, each with its own type and operation.
 * AddEntry collects them until the load ends, then Finish reports to them in the order they were
 * added. Deliver fits a loaded asset to the type each one asked for, while failures, exceptions
 * and cancellation are passed on as they are. A caller's handle cancels its own entry and no
 * other.
 */
#include "data/bundles/AssetBundleLoadRequest.h"

#include "data/bundles/AssetBundleManager.h"

namespace Halvix {

class AssetBundleLoadRequest::Entry final : public Engine::Object, public IHandle {
public:
    Entry(const Engine::TypeInfo& type, Operation operation) : type(type), operation(std::move(operation)) {}

    bool Cancel() override {
        if (!waiting) return false;
        waiting = false;
        Take().OnCancel();
        return true;
    }

    void Deliver(const Ref<Engine::Object>& asset) {
        // The object itself is tried first, so a request for SceneObject gets the template and not
        // a component of it. The asset must not be empty, since it is dereferenced here.
        if (type.IsInstance(*asset)) return Take().OnComplete(asset);
        const Ref<SceneObject> sceneObject = asset.As<SceneObject>();
        if (!sceneObject) {
            return Fail("Cannot convert requested object type: Requested type: " + type.Name() +
                        ": Recieved type: " + asset->TypeName());
        }
        if (const Ref<Engine::Component> component = sceneObject->GetComponent(type)) {
            return Take().OnComplete(component);
        }
        Fail("Cannot find component of type: " + type.Name() + " on the scene object");
    }

    /// The operation can be had once, so there is one outcome and no cycle through its callbacks afterwards.
    Operation Take() { return std::exchange(operation, {}); }

    bool waiting = true;

private:
    void Fail(std::string message) {
        Take().OnFailed(LogError(AssetBundleManager::LogCategory, std::move(message)));
    }

    // Held by reference, so the type information must outlive the entry.
    const Engine::TypeInfo& type;
    Operation operation;
};

Ref<IHandle> AssetBundleLoadRequest::AddEntry(const Engine::TypeInfo& type, Operation operation) {
    if (finished)
        throw InvalidOperationError("It's not possible to load an asset during its own operation actions");
    return loadEntryList.emplace_back(New<Entry>(type, std::move(operation)));
}

void AssetBundleLoadRequest::OnComplete(const Ref<Engine::Object>& asset) {
    Finish([&](Entry& entry) { entry.Deliver(asset); });
}

void AssetBundleLoadRequest::OnFailed(const IError& error) {
    Finish([&](Entry& entry) { entry.Take().OnFailed(error); });
}

void AssetBundleLoadRequest::OnException(std::exception_ptr exception) {
    Finish([&](Entry& entry) { entry.Take().OnException(exception); });
}

bool AssetBundleLoadRequest::OnCancel() {
    if (finished) return false;
    Finish([](Entry& entry) { entry.Take().OnCancel(); });
    return true;
}

void AssetBundleLoadRequest::Finish(Engine::FunctionRef<void(Entry&)> report) {
    // Set before the reports, so that an action that calls AddEntry gets an exception instead of
    // an entry that would never be served.
    finished = true;
    const std::vector<Ref<Entry>> entries = std::exchange(loadEntryList, {});
    // Cleared for the whole list before the first report. Otherwise one caller's action could
    // cancel an entry further on, which would then be reported to a second time.
    for (const Ref<Entry>& entry : entries) entry->waiting = false;
    for (const Ref<Entry>& entry : entries) Engine::Runtime::Current().Guard([&] { report(*entry); });
}

}  // namespace Halvix
