#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/storage/PreferenceChanges.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/SaveNotice.h"

namespace Engine {

/// Writes the preferences on a thread of its own. Commits that arrive while it is busy share the next
/// transaction. After a failure it keeps the changes and tries again, and it says that saving works again
/// only once saves have held for a while. After a write it renews the last good copy when asked to, and every
/// few minutes.
class PreferenceWriter {
public:
    PreferenceWriter(std::unique_ptr<PreferenceFile> file, const SavePacing& pacing);
    ~PreferenceWriter();

    PreferenceChanges& Uncommitted() { return uncommitted; }
    void Commit();
    bool Save();
    void RefreshCopy();

    /// Keeps the notice for TakeNotices.
    void Tell(const SaveNotice& notice);
    std::vector<SaveNotice> TakeNotices();

private:
    using Clock = std::chrono::steady_clock;

    void Work();
    bool Write(bool sync);
    bool CopyDue(Clock::time_point now) const;
    /// When the player may be told that saving works again, if saves go on holding until then.
    std::optional<Clock::time_point> HoldEnds() const;
    /// Tells that saving works again once saves have held long enough, and all that was kept is on disk.
    void ConfirmWhenHeld();

    const SavePacing pacing;
    PreferenceChanges uncommitted;  // The main thread's.

    std::mutex mutex;
    std::condition_variable wake, saved;
    PreferenceChanges committed;
    bool saveWanted = false;
    bool saveSucceeded = true;
    bool stopping = false;
    bool copyWanted = false;
    std::vector<SaveNotice> notices;

    std::unique_ptr<PreferenceFile> file;  // The writer thread's, like the rest.
    PreferenceChanges unwritten;
    bool unsynced = false;
    bool failing = false;
    bool toldFailing = false;                    ///< The player's last word of saving is that it fails.
    std::set<SaveNotice::Reason> toldReasons;    ///< Since saving last began to fail.
    std::optional<Clock::time_point> heldSince;  ///< While toldFailing: since when saves have succeeded.
    int recoveries = 0;  ///< How often the player has been told that saving works again.
    Clock::time_point copiedAt = Clock::now();

    std::thread thread;
};

}  // namespace Engine
