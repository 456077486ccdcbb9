#include "data/files/FileOperation.h"

namespace Halvix {

bool FileWork::Record(Outcome result) {
    const std::lock_guard lock(mutex);
    if (outcome.state == State::Done || outcome.state == State::Cancelled) return false;
    outcome = std::move(result);
    return true;
}

bool FileWork::Complete(Engine::Bytes data) {
    return Record({State::Complete, std::move(data)});
}

void FileWork::Fail(State kind, std::exception_ptr exception) {
    Record({kind, {}, std::move(exception)});
}

bool FileWork::Cancel() {
    return Record({State::Cancelled});
}

FileWork::Outcome FileWork::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(outcome, {State::Done});
}

std::function<void()> FileOperation::MakeJob(std::function<void(FileWork&)> task,
                                             std::shared_ptr<ExecutionQueue> queue) {
    auto deliver = delivery.Arm(std::move(queue), Bind(this, &FileOperation::Execute));
    return [task = std::move(task), work = work, deliver = std::move(deliver)] {
        try {
            task(*work);
        } catch (...) {
            work->Fail(FileWork::State::Exception, std::current_exception());
        }
        deliver();
    };
}

void FileOperation::Execute() {
    const FileWork::Outcome outcome = work->Take();
    auto receiver = std::exchange(asynchronousOperation, {});
    GetManager()->ReleaseManagedObject(this);  // First, since the receiver may throw.
    switch (outcome.state) {
        case FileWork::State::Complete: return receiver.OnComplete(outcome.data);
        case FileWork::State::Failed: return receiver.OnFailed(ExceptionError(outcome.exception));
        case FileWork::State::Exception: return receiver.OnException(outcome.exception);
        default:
            throw InvalidOperationError("Operation is in an unexpected state: " + EnumName(outcome.state));
    }
}

bool FileOperation::Cancel() {
    if (!work->Cancel()) return false;
    delivery.Disarm();
    std::exchange(asynchronousOperation, {}).OnCancel();
    return true;
}

void FileOperation::OnShutdown() {
    Cancel();
    ManagedObject::OnShutdown();
}

}  // namespace Halvix
