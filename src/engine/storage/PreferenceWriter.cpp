#include "engine/storage/PreferenceWriter.h"

#include <chrono>
#include <cstdio>

namespace Engine {
namespace {

constexpr std::chrono::seconds RetryInterval(1);
// So that a save that turns out unreadable costs minutes of play at most.
constexpr std::chrono::minutes CopyInterval(5);

}  // namespace

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file)
    : file(std::move(file)), thread([this] { Work(); }) {}

PreferenceWriter::~PreferenceWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void PreferenceWriter::Commit() {
    if (uncommitted.Empty()) return;
    {
        const std::lock_guard lock(mutex);
        uncommitted.MoveOnto(committed);
    }
    wake.notify_one();
}

bool PreferenceWriter::Save() {
    std::unique_lock lock(mutex);
    uncommitted.MoveOnto(committed);
    saveWanted = true;
    wake.notify_one();
    saved.wait(lock, [this] { return !saveWanted; });
    return saveSucceeded;
}

void PreferenceWriter::RefreshCopy() {
    {
        const std::lock_guard lock(mutex);
        copyWanted = true;
    }
    wake.notify_one();
}

void PreferenceWriter::Tell(const SaveNotice& notice) {
    const std::lock_guard lock(mutex);
    if (notice.kind == SaveNotice::Kind::SavingAgain) {
        if (!std::exchange(toldCannotSave, false)) return;
    } else if (told.emplace(notice.kind, notice.reason).second) {
        if (notice.kind == SaveNotice::Kind::CannotSave) toldCannotSave = true;
    } else {
        return;
    }
    notices.push_back(notice);
}

std::vector<SaveNotice> PreferenceWriter::TakeNotices() {
    const std::lock_guard lock(mutex);
    return std::exchange(notices, {});
}

bool PreferenceWriter::CopyDue(std::chrono::steady_clock::time_point now) const {
    return !failing && (copyWanted || now - copiedAt >= CopyInterval);
}

void PreferenceWriter::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        if (failing) {
            wake.wait_for(lock, RetryInterval, [this] { return stopping || saveWanted; });
        } else {
            wake.wait(lock, [this] { return stopping || saveWanted || copyWanted || !committed.Empty(); });
        }
        if (stopping) return;

        const bool saving = saveWanted;
        committed.MoveOnto(unwritten);
        lock.unlock();
        const bool succeeded = Write(saving || failing);
        lock.lock();
        if (saving) {
            saveWanted = false;
            saveSucceeded = succeeded;
            saved.notify_one();
        }
        // After the answer to Save, since the copy may take a while and nobody need wait for it.
        if (const auto now = std::chrono::steady_clock::now(); CopyDue(now)) {
            copyWanted = false;
            copiedAt = now;
            lock.unlock();
            file->RefreshCopy();
            lock.lock();
        }
    }
}

bool PreferenceWriter::Write(bool sync) {
    if (unwritten.Empty() && !unsynced) return true;
    try {
        file->Write(unwritten, sync);
        unwritten.Clear();
        unsynced = !sync;
        failing = false;
        if (std::exchange(failure, std::nullopt)) Tell({.kind = SaveNotice::Kind::SavingAgain});
    } catch (const std::exception& error) {
        if (!failing) {
            std::fprintf(stderr,
                         "Cannot save to %s (%s). Progress is kept in memory, and saving will be retried.\n",
                         file->Path().c_str(), error.what());
        }
        failing = true;
        if (const SaveNotice::Reason reason = file->ReasonFor(error); reason != failure) {
            failure = reason;
            Tell({.kind = SaveNotice::Kind::CannotSave, .reason = reason});
        }
    }
    return !failing;
}

}  // namespace Engine
