#pragma once

#include "core/Vocabulary.h"
#include "core/execution/AsynchronousOperation.h"
#include "engine/content/Resources.h"

namespace Halvix {

/// The load of one named asset from a bundle, shared by everyone who asks for that name meanwhile.
class AssetBundleLoadRequest final : public Engine::Object {
public:
    using Operation = DefaultAsynchronousOperation<Ref<Engine::Object>>;

    /// Cancelling the handle withdraws only this caller.
    Ref<IHandle> AddEntry(const Engine::TypeInfo& type, Operation operation);
    bool Finished() const { return finished; }

    /// Each of these finishes the request and tells every caller, even when one of them throws.
    void OnComplete(const Ref<Engine::Object>& asset);
    void OnFailed(const IError& error);
    void OnException(std::exception_ptr exception);
    bool OnCancel();

    /// The engine's load, once the bundle is there.
    Ref<Engine::ResourceLoad> request;

private:
    class Entry;

    void Finish(Engine::FunctionRef<void(Entry&)> report);

    std::vector<Ref<Entry>> loadEntryList;
    bool finished = false;
};

}  // namespace Halvix
