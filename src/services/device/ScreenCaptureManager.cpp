/*
 * Saves screenshots through a queue whose head is the capture being worked on. CaptureScreenshot
 * adds to the queue, Execute reads the screen and starts the write, and Finish reports the result,
 * removes the head and starts the next one.
 */
#include "services/device/ScreenCaptureManager.h"

#include "data/files/Directory.h"
#include "data/files/FileManager.h"
#include "engine/render/RenderSystem.h"

namespace Halvix {
namespace {

SystemPath Folder() {
    return SystemPath::PersistentDataPath().AppendRelativePath(ScreenCaptureManager::DirectoryName);
}

}  // namespace

void ScreenCaptureManager::OnInitialise() {
    Manager::OnInitialise();
    try {
        Directory::CreateDirectory(Folder());
    } catch (const Engine::IoError&) {
        // The game can be played on a disk that is full or read-only. A capture will report its own failure.
    }
}

void ScreenCaptureManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<FileManager>();
}

Ref<ScreenCaptureManager::CaptureOperation> ScreenCaptureManager::CaptureScreenshot(
    const std::string& name, std::function<void(const SystemPath&)> onComplete,
    std::function<void()> onFailure) {
    const auto capture = New<CaptureOperation>(Folder().AppendRelativePath(name + ".png"),
                                               std::move(onComplete), std::move(onFailure));
    writeQueue.push_back(capture);
    // A size of 1 means that nothing else was in progress; otherwise Finish starts this capture
    // when its turn comes.
    if (writeQueue.size() == 1) BeginRoutine(Execute(capture));
    return capture;
}

Routine ScreenCaptureManager::Execute(Ref<CaptureOperation> capture) {
    // The screen is read at the end of the frame in which this capture's turn comes, which can be
    // later than the request.
    co_await EndOfFrame();
    DefaultAsynchronousOperation<> write(this, [this] { Finish(true); });
    // Failure, exception and cancellation all end in Finish, so the queue moves on in each case.
    const auto fail = [this] { Finish(false); };
    write.failedAction.Add(this, fail);
    write.exceptionAction.Add(this, fail);
    write.cancelAction.Add(this, fail);
    capture->handle = fileManager->WriteFile(
        capture->path, Service<Engine::RenderSystem>().ReadScreen().EncodeJpeg(), std::move(write), true);
}

void ScreenCaptureManager::Finish(bool written) {
    const Ref<CaptureOperation> capture = writeQueue.front();
    capture->handle = {};
    // Guarded, or a callback that throws would hold up every later capture.
    Engine::Runtime::Current().Guard([&] {
        if (written) capture->action(capture->path);
        if (!written && capture->errorAction) capture->errorAction();
    });
    // Removed only after the callback. A capture requested inside the callback then makes the size
    // at least 2, does not start a second routine, and is started from here.
    writeQueue.pop_front();
    if (!writeQueue.empty()) BeginRoutine(Execute(writeQueue.front()));
}

}  // namespace Halvix
