#pragma once

#include <cerrno>
#include <vector>

// The errors that the tests fail the reads of the save and of the store's ledger with, by the rule that tells
// a moment's trouble from a verdict on the file.
namespace Testing {

/// The errors that the rule lets pass, as trouble that says nothing of the file. They mirror the rule's own
/// list (`Engine::ReadTrouble::Passing`) rather than read it, so that an error dropped from the rule fails a
/// test.
inline constexpr int PassingErrors[] = {EIO,   ENXIO,  ERANGE,    EMFILE, ENFILE,   ENOMEM,   ENOBUFS,
                                        EINTR, EAGAIN, ETIMEDOUT, ESTALE, ENOTCONN, EREMOTEIO};

/// An error that the rule names neither way: it is not among those that pass, nor one that a look at what
/// stands in the file's place can bear out (a file gone, a folder, a link, no leave to read). An open, read
/// or look gives it for nothing that stands there (it refuses a rename or a link from one disk to another),
/// and neither the save nor the ledger gives it a meaning of its own, so the rule's default alone decides it:
/// a verdict on the file, which is set aside with its bytes.
inline constexpr int UnnamedError = EXDEV;

/// An error that a read may fail with, as the tests fail one.
struct ReadError {
    int error;
    bool passes;  ///< A moment's trouble; otherwise a verdict on the file.
    /// Every call of its kind may go on failing so. An interrupted call is made again at once by whoever made
    /// it, so one that always failed would never return.
    bool mayLast;
};

/// Each error that the rule lets pass, and the one that it names neither way.
inline std::vector<ReadError> ReadErrors() {
    std::vector<ReadError> errors;
    for (const int error : PassingErrors) errors.push_back({error, true, error != EINTR});
    errors.push_back({UnnamedError, false, true});
    return errors;
}

}  // namespace Testing
