#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/PreferenceChanges.h"
#include "engine/storage/PreferenceFile.h"

namespace Engine {

/// Writes the preferences on a thread of its own. Commits that arrive while it is busy share the next
/// transaction. After a failure it keeps the changes and tries again every second. After a write it renews
/// the last good copy when asked to, and every few minutes.
class PreferenceWriter {
public:
    explicit PreferenceWriter(std::unique_ptr<PreferenceFile> file);
    ~PreferenceWriter();

    PreferenceChanges& Uncommitted() { return uncommitted; }
    void Commit();
    bool Save();
    void RefreshCopy();

    /// Keeps the notice for TakeNotices, unless the player has been told of it already.
    void Tell(const SaveNotice& notice);
    std::vector<SaveNotice> TakeNotices();

private:
    void Work();
    bool Write(bool sync);
    bool CopyDue(std::chrono::steady_clock::time_point now) const;

    PreferenceChanges uncommitted;  // The main thread's.

    std::mutex mutex;
    std::condition_variable wake, saved;
    PreferenceChanges committed;
    bool saveWanted = false;
    bool saveSucceeded = true;
    bool stopping = false;
    bool copyWanted = false;
    std::vector<SaveNotice> notices;
    std::set<std::pair<SaveNotice::Kind, SaveNotice::Reason>> told;
    bool toldCannotSave = false;

    std::unique_ptr<PreferenceFile> file;  // The writer thread's, like the next three.
    PreferenceChanges unwritten;
    bool unsynced = false;
    bool failing = false;
    std::optional<SaveNotice::Reason> failure;
    std::chrono::steady_clock::time_point copiedAt = std::chrono::steady_clock::now();

    std::thread thread;
};

}  // namespace Engine
