#include "engine/storage/PreferenceWriter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

// So that a save that turns out unreadable costs minutes of play at most.
constexpr std::chrono::minutes CopyInterval(5);

}  // namespace

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file, const SavePacing& pacing)
    : pacing(pacing), file(std::move(file)), thread([this] { Work(); }) {}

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
    notices.push_back(notice);
}

std::vector<SaveNotice> PreferenceWriter::TakeNotices() {
    const std::lock_guard lock(mutex);
    return std::exchange(notices, {});
}

bool PreferenceWriter::CopyDue(Clock::time_point now) const {
    return !failing && (copyWanted || now - copiedAt >= CopyInterval);
}

std::optional<PreferenceWriter::Clock::time_point> PreferenceWriter::HoldEnds() const {
    if (!heldSince) return std::nullopt;
    // Each time saving fails again after the player heard that it works, it must hold twice as long.
    auto hold = pacing.hold;
    for (int relapse = 0; relapse < recoveries && hold < pacing.longestHold; ++relapse) hold *= 2;
    return *heldSince + std::min(hold, pacing.longestHold);
}

void PreferenceWriter::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        const auto busy = [this] { return stopping || saveWanted || copyWanted || !committed.Empty(); };
        if (failing) {
            wake.wait_for(lock, pacing.retry, [this] { return stopping || saveWanted; });
        } else if (const auto holdEnds = HoldEnds()) {
            wake.wait_until(lock, *holdEnds, busy);
        } else {
            wake.wait(lock, busy);
        }
        if (stopping) return;

        const bool saving = saveWanted;
        committed.MoveOnto(unwritten);
        lock.unlock();
        const bool succeeded = Write(saving || failing);
        if (succeeded) ConfirmWhenHeld();
        lock.lock();
        if (saving) {
            saveWanted = false;
            saveSucceeded = succeeded;
            saved.notify_one();
        }
        // After the answer to Save, since the copy may take a while and nobody need wait for it.
        if (const auto now = Clock::now(); CopyDue(now)) {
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
        if (std::exchange(failing, false) && toldFailing) heldSince = Clock::now();
    } catch (const std::exception& error) {
        if (!failing) {
            std::fprintf(stderr,
                         "Cannot save to %s (%s). Progress is kept in memory, and saving will be retried.\n",
                         file->Path().c_str(), error.what());
        }
        failing = true;
        heldSince.reset();
        // Once the player has heard that saving works, a failure is news again, whatever its reason.
        if (!std::exchange(toldFailing, true)) toldReasons.clear();
        if (const SaveNotice::Reason reason = file->ReasonFor(error); toldReasons.insert(reason).second)
            Tell({.kind = SaveNotice::Kind::CannotSave, .reason = reason});
    }
    return !failing;
}

void PreferenceWriter::ConfirmWhenHeld() {
    const auto holdEnds = HoldEnds();
    if (!holdEnds || Clock::now() < *holdEnds) return;
    // What was kept while saving failed is written by now. A write that reaches the disk, even with nothing
    // left to write, shows that saving works at this moment, and makes sure that the rest is there too.
    unsynced = true;
    if (!Write(true)) return;
    toldFailing = false;
    heldSince.reset();
    ++recoveries;
    Tell({.kind = SaveNotice::Kind::SavingAgain});
}

}  // namespace Engine
