#pragma once

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "engine/object/Errors.h"

namespace Engine {

/// The error that stops a start whose file still cannot be read for a moment's trouble: until it is read,
/// nothing may change that it could tell of. A start that must wait fails with no other.
class ReadMustWait : public IoError {
public:
    ReadMustWait(const std::string& file, const std::string& reason);
};

/// The one rule by which every reader of the game's own files tells a moment's trouble from a verdict on the
/// file. A failure whose errno is listed here says nothing of what stands in the file's place, and may not
/// come again; any other (nothing there, a folder, a link, a file that the player may not read, a name that
/// the file system can never hold) tells of it, or is taken to.
namespace ReadTrouble {

/// How often a file is read while its reads fail for such trouble, and the pause between two attempts.
inline constexpr int Attempts = 3;
inline constexpr std::chrono::milliseconds Pause{100};

/// An I/O error, a device or disk that has gone for a moment, a want of descriptors or memory, an interrupted
/// or timed-out call.
inline constexpr int Passing[] = {EIO,   ENXIO,  ERANGE,    EMFILE, ENFILE,   ENOMEM,   ENOBUFS,
                                  EINTR, EAGAIN, ETIMEDOUT, ESTALE, ENOTCONN, EREMOTEIO};

/// Whether a failure with that errno is a moment's trouble.
bool Passes(int error);

/// Whether such trouble is the game's own want of descriptors or memory, which says nothing of where it read.
bool OwnWant(int error);

/// Makes the attempt until it is done, at most Attempts times, with a Pause between two. The attempt is false
/// where it failed for a moment's trouble, and true where it read, or failed for a verdict on the file. False
/// when every attempt failed so.
template <class Attempt>
bool Retry(const Attempt& attempt) {
    for (int made = 1;; ++made) {
        if (attempt()) return true;
        if (made == Attempts) return false;
        std::this_thread::sleep_for(Pause);
    }
}

}  // namespace ReadTrouble
}  // namespace Engine
