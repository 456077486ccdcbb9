#include "engine/storage/PreferenceWriter.h"

#include <chrono>
#include <cstdio>

namespace Engine {
namespace {

constexpr std::chrono::seconds RetryInterval(1);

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

void PreferenceWriter::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        if (failing) {
            wake.wait_for(lock, RetryInterval, [this] { return stopping || saveWanted; });
        } else {
            wake.wait(lock, [this] { return stopping || saveWanted || !committed.Empty(); });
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
    }
}

bool PreferenceWriter::Write(bool sync) {
    if (unwritten.Empty() && !unsynced) return true;
    try {
        file->Write(unwritten, sync);
        unwritten.Clear();
        unsynced = !sync;
        failing = false;
    } catch (const std::exception& error) {
        if (!failing) {
            std::fprintf(stderr,
                         "Cannot save to %s (%s). Progress is kept in memory, and saving will be retried.\n",
                         file->Path().c_str(), error.what());
        }
        failing = true;
    }
    return !failing;
}

}  // namespace Engine
