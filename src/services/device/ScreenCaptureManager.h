#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/execution/IHandle.h"
#include "core/managers/Manager.h"
#include "data/files/SystemPath.h"

namespace Halvix {

class FileManager;

/// Saves pictures of the screen in the data folder, one after another in the order asked for.
class ScreenCaptureManager final : public Manager {
public:
    static constexpr const char* DirectoryName = "Screenshot";

    /// One queued picture.
    class CaptureOperation : public Engine::Object {
    public:
        CaptureOperation(SystemPath path, std::function<void(const SystemPath&)> action,
                         std::function<void()> errorAction)
            : path(std::move(path)), action(std::move(action)), errorAction(std::move(errorAction)) {}

        /// Only a write that has started can be cancelled.
        bool Cancel() { return handle && handle->Cancel(); }

    private:
        friend class ScreenCaptureManager;

        SystemPath path;
        std::function<void(const SystemPath&)> action;
        std::function<void()> errorAction;
        Ref<IHandle> handle;
    };

    /// The file is called name + ".png" although it holds a JPEG. `onFailure` may be empty.
    Ref<CaptureOperation> CaptureScreenshot(const std::string& name,
                                            std::function<void(const SystemPath&)> onComplete,
                                            std::function<void()> onFailure);

protected:
    void OnInitialise() override;
    void OnRegister() override;

private:
    Routine Execute(Ref<CaptureOperation> capture);
    void Finish(bool written);

    Ref<FileManager> fileManager;
    std::deque<Ref<CaptureOperation>> writeQueue;  ///< Its head is in progress.
};

}  // namespace Halvix
