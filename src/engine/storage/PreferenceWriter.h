#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/storage/PreferenceChanges.h"
#include "engine/storage/PreferenceFile.h"

namespace Engine {

/// Writes the preferences on a thread of its own. Commits that arrive while it is busy share the next
/// transaction. After a failure it keeps the changes and tries again every second.
class PreferenceWriter {
public:
    explicit PreferenceWriter(std::unique_ptr<PreferenceFile> file);
    ~PreferenceWriter();

    PreferenceChanges& Uncommitted() { return uncommitted; }
    void Commit();
    bool Save();

private:
    void Work();
    bool Write(bool sync);

    PreferenceChanges uncommitted;  // The main thread's.

    std::mutex mutex;
    std::condition_variable wake, saved;
    PreferenceChanges committed;
    bool saveWanted = false;
    bool saveSucceeded = true;
    bool stopping = false;

    std::unique_ptr<PreferenceFile> file;  // The writer thread's, like the next three.
    PreferenceChanges unwritten;
    bool unsynced = false;
    bool failing = false;

    std::thread thread;
};

}  // namespace Engine
